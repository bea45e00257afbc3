// The current store behind Prefs.
#include "platform/store/Prefs.h"

#include "platform/engine/ProcessState.h"
#include "platform/store/MemoryStore.h"

namespace ls {
namespace {

// Resolves the current store on each access: a borrowed pointer when one is set, else a memory
// store built on first use.
MemoryStore& Fallback() {
  static MemoryStore store;
  return store;
}

KeyValueStore* current = nullptr;

const ProcessState::Part kResetStore{[] {
  current = nullptr;
  // Assigns into the same object, so references to the fallback stay valid while its entries go.
  Fallback() = MemoryStore();
}};

}  // namespace

void Prefs::SetStore(KeyValueStore* store) { current = store; }

KeyValueStore& Prefs::Store() { return current ? *current : Fallback(); }

}  // namespace ls

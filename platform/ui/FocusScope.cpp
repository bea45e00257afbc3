// Setting up a navigation scope in one call.
#include "platform/ui/FocusScope.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace ls {
namespace {
// Keeps a running count that moves whenever a scope marked modal is enabled or disabled, so a
// caller looks for a difference between two readings, not for how many are open.
unsigned modalChanges = 0;
}  // namespace

unsigned FocusScope::ModalChanges() { return modalChanges; }

void FocusScope::OnEnable() {
  if (modal) ++modalChanges;
}

void FocusScope::OnDisable() {
  if (modal) ++modalChanges;
}

FocusScope* FocusScope::On(GameObject* object, bool modal, Button* cancel, Component* initial) {
  if (!object) return nullptr;
  // An existing scope is reused, and its onBack stays as it was.
  FocusScope* s = object->GetComponent<FocusScope>();
  if (!s) s = object->AddComponent<FocusScope>();
  s->modal = modal;
  s->cancelButton = cancel;
  s->initial = initial;
  return s;
}

}  // namespace ls

// The registered resets of process-wide state.
#include "platform/engine/ProcessState.h"

#include <vector>

namespace ls {
namespace {
// Built on first use, so parts registered from any file's static initialisation find it.
std::vector<ProcessState::Reset>& Parts() {
  static std::vector<ProcessState::Reset> parts;
  return parts;
}
// Counts the resets; a Once remembers the count it ran in.
unsigned long generation = 1;
}  // namespace

ProcessState::Part::Part(Reset reset) { Parts().push_back(reset); }

void ProcessState::ResetAll() {
  for (Reset r : Parts()) r();
  ++generation;
}

bool ProcessState::Once::First() {
  if (ranIn_ == generation) return false;
  ranIn_ = generation;
  return true;
}

}  // namespace ls

// Touch buttons.
#include "platform/input/TouchButton.h"

#include <cstdint>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"

namespace ls {

namespace {
// Each on-screen button holds its virtual button in its own name, so a key let go meanwhile does not
// release what a finger still holds.
std::string HolderOf(const TouchButton* b) {
  return "touch " + std::to_string(reinterpret_cast<uintptr_t>(b));
}
}  // namespace

void TouchButton::Press() {
  if (!isActiveAndEnabled()) return;
  if (presses_++ == 0) Input::HoldButton(button, HolderOf(this), true);
}

void TouchButton::Release() {
  if (presses_ == 0) return;
  if (--presses_ == 0) Input::HoldButton(button, HolderOf(this), false);
}

void TouchButton::OnDisable() {
  if (presses_ > 0) Input::HoldButton(button, HolderOf(this), false);
  presses_ = 0;
}

}  // namespace ls

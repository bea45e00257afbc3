// Touch buttons.
#include "platform/input/TouchButton.h"

#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"

namespace ls {

void TouchButton::Press() {
  if (!isActiveAndEnabled()) return;
  if (presses_++ == 0) Input::SetButton(button, true);
}

void TouchButton::Release() {
  if (presses_ == 0) return;
  if (--presses_ == 0) Input::SetButton(button, false);
}

void TouchButton::OnDisable() {
  if (presses_ > 0) Input::SetButton(button, false);
  presses_ = 0;
}

}  // namespace ls

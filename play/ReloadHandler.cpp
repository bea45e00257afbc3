// The magazine animation on the weapon's first frame.
#include "play/ReloadHandler.h"

#include "platform/anim/ValueTween.h"
#include "platform/engine/Runtime.h"

namespace ls {

void ReloadHandler::Start() {
  if (GameObject* m = mag.get()) ValueTween::PlayForwardById(m, "1");
}

}  // namespace ls

// A camera that keeps a front view of the scene's target, for the briefing's picture of it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class GameObject;

class TargetCamScript : public Component {
 public:
  // Found by the tag "Target" while unset.
  Handle<GameObject> Target;
  // When set, the camera draws only while this object is active (the briefing that shows it).
  Handle<GameObject> visibleWhile;
  // When set, the camera draws inside this widget's rectangle, wherever the window's shape puts it.
  Handle<GameObject> frame;

  // Every frame: sits 1 up and 2.3 ahead of the target, facing it, and fits its viewport to `frame`.
  void Update() override;

 private:
  void FitToFrame(GameObject* f);
};

}  // namespace ls

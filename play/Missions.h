// One mission's set-up in a mission scene: its root, where the player starts, how many kills win it,
// and whether the briefing flies a camera to a point of interest.
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace ls {

class GameObject;

struct Missions {
  std::string name;
  Handle<GameObject> missionObject;
  Handle<GameObject> startPos;
  int totalTarget = 1;
  bool showLerpCam = false;
  Handle<GameObject> lerpCamTarget;
};

}  // namespace ls

// The parts of a bullet object: its model and the cameras that follow it; data only.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Camera;
class GameObject;

class BulletScript : public Component {
 public:
  Handle<GameObject> bulletModel;
  Handle<Camera> bulletFollowCam;
  Handle<Camera> bulletWeaponCam;
};

}  // namespace ls

// The shared pieces of every mission scene: registering a scene's plan and builder, and the popups,
// the bullet and the pictures every mission scene uses. A mission scene gives its look, its scenery
// and its plan; MissionSceneBuilder builds the rest.
#pragma once

#include <functional>

#include "play/MissionSceneLayout.h"
#include "scenes/DifficultyCurve.h"
#include "scenes/MissionLook.h"

namespace ls {

class Transform;

class MissionSceneKit {
 public:
  // The popups, the bullet and the pictures; once per process.
  static void RegisterTemplates();
  // Registers the scene: the plan goes to the catalogue, the builder to the engine.
  static void RegisterScene(const MissionSceneLayout& plan, const MissionLook& look,
                            std::function<void(Transform* world)> scenery);
};

}  // namespace ls

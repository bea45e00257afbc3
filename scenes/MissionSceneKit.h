// The shared pieces of every mission scene: registering a scene's builder, its plan from the content,
// and the popups, the bullet and the pictures every mission scene uses. A mission scene gives its look
// and its scenery; resources/mission-setups.json its missions; MissionSceneBuilder builds the rest.
#pragma once

#include <functional>
#include <string>

#include "scenes/MissionLook.h"

namespace ls {

class Transform;

class MissionSceneKit {
 public:
  // The popups, the bullet and the pictures; once per process.
  static void RegisterTemplates();
  // Registers the scene's builder with the engine and the scene, with no set-ups yet, in the catalogue.
  static void RegisterScene(const std::string& scene, const MissionLook& look,
                            std::function<void(Transform* world)> scenery);
  // Puts the plans of the mission set-ups file in `resourcesDir` into the catalogue, for the scenes
  // registered before; problems are left to the content check, which stops a start on them.
  static void LoadPlans(const std::string& resourcesDir);
};

}  // namespace ls

// The shared pieces of every mission scene: registering a scene's builder, its plan from the content,
// and the popups, the bullet and the pictures every mission scene uses. A mission scene gives its look
// and its scenery; resources/mission-setups.json its missions; MissionSceneBuilder builds the rest.
#pragma once

#include <functional>
#include <string>

#include "play/MissionSceneLayout.h"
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
  // Puts the plans of the mission set-ups file in `resourcesDir` into the catalogue, one for each scene
  // registered before (none for a scene the file does not set up); problems are left to the content
  // check, which stops a start on them.
  static void LoadPlans(const std::string& resourcesDir);
  // The plan of `scene` as the current resources folder sets it up: read again when the folder has
  // changed since the last read. Null for a scene never registered.
  static const MissionSceneLayout* CurrentPlan(const std::string& scene);
};

}  // namespace ls

// Registers the mission scenes and what they share.
#include "scenes/MissionSceneKit.h"

#include <string>

#include "platform/engine/Runtime.h"
#include "scenes/MissionPictures.h"
#include "scenes/MissionSceneBuilder.h"
#include "scenes/MissionTemplates.h"

namespace ls {

void MissionSceneKit::RegisterTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  MissionPictures::Register();
  MissionTemplates::Register();
}

void MissionSceneKit::RegisterScene(const MissionSceneLayout& plan, const MissionLook& look,
                                    std::function<void(Transform* world)> scenery) {
  RegisterTemplates();
  MissionSceneCatalog::Add(plan);
  std::string name = plan.scene;
  Engine::RegisterScene(name, [name, look, scenery] {
    if (const MissionSceneLayout* s = MissionSceneCatalog::Find(name))
      MissionSceneBuilder::Build(*s, look, scenery);
  });
}

}  // namespace ls

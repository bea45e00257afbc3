// Registers the mission scenes and what they share.
#include "scenes/MissionSceneKit.h"

#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "play/MissionSceneLayout.h"
#include "play/MissionSetupFile.h"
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

void MissionSceneKit::RegisterScene(const std::string& scene, const MissionLook& look,
                                    std::function<void(Transform* world)> scenery) {
  RegisterTemplates();
  MissionSceneLayout empty;
  empty.scene = scene;
  MissionSceneCatalog::Add(empty);
  Engine::RegisterScene(scene, [scene, look, scenery] {
    if (const MissionSceneLayout* s = MissionSceneCatalog::Find(scene))
      MissionSceneBuilder::Build(*s, look, scenery);
  });
}

void MissionSceneKit::LoadPlans(const std::string& resourcesDir) {
  std::vector<std::string> problems;
  MissionSetupFile file = MissionSetupFile::Load(resourcesDir, problems);
  for (const MissionSceneLayout& plan : file.Plans())
    if (MissionSceneCatalog::Find(plan.scene)) MissionSceneCatalog::Add(plan);
}

}  // namespace ls

// Registers the mission scenes and what they share.
#include "scenes/MissionSceneKit.h"

#include <map>
#include <string>
#include <vector>

#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Templates.h"
#include "play/MissionSceneLayout.h"
#include "play/MissionSetupFile.h"
#include "scenes/MissionPictures.h"
#include "scenes/MissionSceneBuilder.h"
#include "scenes/MissionTemplates.h"

namespace ls {

namespace {
// The resources folder the catalogue's plans were read from.
std::string& PlansRoot() {
  static std::string root;
  return root;
}
}  // namespace

void MissionSceneKit::RegisterTemplates() {
  static ProcessState::Once once;  // again after a reset has cleared the tables
  if (!once.First()) return;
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
    if (const MissionSceneLayout* s = CurrentPlan(scene)) MissionSceneBuilder::Build(*s, look, scenery);
  });
}

void MissionSceneKit::LoadPlans(const std::string& resourcesDir) {
  PlansRoot() = resourcesDir;
  std::vector<std::string> problems;
  std::map<std::string, MissionSceneLayout> plans;
  for (MissionSceneLayout& plan : MissionSetupFile::Load(resourcesDir, problems).Plans())
    plans.emplace(plan.scene, std::move(plan));
  std::vector<std::string> scenes;
  for (const auto& [name, plan] : MissionSceneCatalog::All()) scenes.push_back(name);
  // Exactly the folder's set-ups: a scene it does not set up has none, rather than another folder's.
  for (const std::string& name : scenes) {
    auto found = plans.find(name);
    MissionSceneLayout plan = found != plans.end() ? found->second : MissionSceneLayout{};
    plan.scene = name;
    MissionSceneCatalog::Add(plan);
  }
}

const MissionSceneLayout* MissionSceneKit::CurrentPlan(const std::string& scene) {
  if (PlansRoot() != Resources::Root()) LoadPlans(Resources::Root());
  return MissionSceneCatalog::Find(scene);
}

}  // namespace ls

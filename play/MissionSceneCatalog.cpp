// The registry of mission scene plans.
#include "play/MissionSceneLayout.h"

#include "platform/engine/ProcessState.h"

namespace ls {

namespace {
std::map<std::string, MissionSceneLayout>& Plans() {
  static std::map<std::string, MissionSceneLayout> plans;
  return plans;
}
// Registered with their scenes, so they go with the scene table.
const ProcessState::Part kResetPlans{[] { Plans().clear(); }};
}  // namespace

void MissionSceneCatalog::Add(const MissionSceneLayout& plan) { Plans()[plan.scene] = plan; }

const MissionSceneLayout* MissionSceneCatalog::Find(const std::string& scene) {
  auto it = Plans().find(scene);
  return it == Plans().end() ? nullptr : &it->second;
}

const std::map<std::string, MissionSceneLayout>& MissionSceneCatalog::All() { return Plans(); }

}  // namespace ls

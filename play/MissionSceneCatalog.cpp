// The registry of mission scene specs.
#include "play/MissionSceneSpec.h"

namespace ls {

namespace {
std::map<std::string, MissionSceneSpec>& Specs() {
  static std::map<std::string, MissionSceneSpec> specs;
  return specs;
}
}  // namespace

void MissionSceneCatalog::Add(const MissionSceneSpec& spec) { Specs()[spec.scene] = spec; }

const MissionSceneSpec* MissionSceneCatalog::Find(const std::string& scene) {
  auto it = Specs().find(scene);
  return it == Specs().end() ? nullptr : &it->second;
}

const std::map<std::string, MissionSceneSpec>& MissionSceneCatalog::All() { return Specs(); }

}  // namespace ls

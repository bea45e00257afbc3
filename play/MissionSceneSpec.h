// A mission scene as data: its look, its bonuses, and one set-up per mission Id of its group. The
// catalogue keeps every scene's spec so the content check can read them without building a scene.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play/MissionSetupSpec.h"

namespace ls {

class Transform;

struct MissionSceneSpec {
  std::string scene;
  int headShotScore = 0;
  int bodyShotScore = 0;
  std::vector<MissionSetupSpec> setups;
};

class MissionSceneCatalog {
 public:
  static void Add(const MissionSceneSpec& spec);
  static const MissionSceneSpec* Find(const std::string& scene);
  static const std::map<std::string, MissionSceneSpec>& All();
};

}  // namespace ls

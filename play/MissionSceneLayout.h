// A mission scene as data: its bonuses, its enemies' tuning, and one set-up per mission Id of its
// group. The catalogue keeps every registered mission scene with its plan as the content in use sets
// it up, so the content check knows the mission scenes without building one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play/EnemyTuning.h"
#include "play/MissionSetupLayout.h"

namespace ls {

class Transform;

struct MissionSceneLayout {
  std::string scene;
  int headShotScore = 0;
  int bodyShotScore = 0;
  EnemyTuning enemyTuning;  // how the alertness of its enemies turns into their numbers
  std::vector<MissionSetupLayout> setups;
};

class MissionSceneCatalog {
 public:
  static void Add(const MissionSceneLayout& plan);
  static const MissionSceneLayout* Find(const std::string& scene);
  static const std::map<std::string, MissionSceneLayout>& All();
};

}  // namespace ls

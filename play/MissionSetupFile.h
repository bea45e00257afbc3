// The mission set-ups as content, resources/mission-setups.json: the difficulty curve every group
// grows along, how alertness turns into an enemy's numbers, and each mission scene's places, targets
// and bonuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/DifficultyCurve.h"
#include "play/EnemyTuning.h"
#include "play/MissionSceneLayout.h"

namespace ls {

struct MissionSetupFile {
  static constexpr const char* kFileName = "mission-setups.json";

  struct Group {
    std::string scene;
    int headShotScore = 0;
    int bodyShotScore = 0;
    GroupLayout layout;
  };

  DifficultyCurve curve;
  EnemyTuning enemy;
  std::vector<Group> groups;

  // Reads the document. Every broken rule appends one problem naming the element and the rule
  // ("Curve: Patrol: EveryEnemies is 0, below the least 1"); what is broken reads as a neutral value
  // so the rest can still be checked. Never throws.
  static MissionSetupFile Read(std::string_view text, std::vector<std::string>& problems);
  // Reads kFileName in `dir`; its problems begin with the file's name, and a missing file is one.
  static MissionSetupFile Load(const std::string& dir, std::vector<std::string>& problems);

  // One plan per group: its bonuses, the enemy tuning, and its set-ups grown along the curve.
  std::vector<MissionSceneLayout> Plans() const;
};

}  // namespace ls

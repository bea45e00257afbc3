// A mission scene as data: its look, its bonuses, and one set-up per mission Id of its group. The
// catalogue keeps every scene's plan so the content check can read them without building a scene.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play/MissionSetupLayout.h"

namespace ls {

class Transform;

struct MissionSceneLayout {
  std::string scene;
  int headShotScore = 0;
  int bodyShotScore = 0;
  std::vector<MissionSetupLayout> setups;
};

class MissionSceneCatalog {
 public:
  static void Add(const MissionSceneLayout& plan);
  static const MissionSceneLayout* Find(const std::string& scene);
  static const std::map<std::string, MissionSceneLayout>& All();
};

}  // namespace ls

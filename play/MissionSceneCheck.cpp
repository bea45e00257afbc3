// Mission scene checks.
#include "play/MissionSceneCheck.h"

#include <algorithm>
#include <set>

#include "missions/LevelsManager.h"
#include "platform/engine/TextFile.h"
#include "play/MissionSetupFile.h"

namespace ls {

// Tests mission set-ups against the level file and gathers readable messages. Check loads the
// set-ups, indexes them by scene and compares them with the catalogue in both directions;
// CheckCities then pairs each mission group with its scene's plan, and CheckScene applies the
// rules mission by mission. All three append to the caller's list and carry on after a problem, so
// one run reports as much as it can.
void MissionSceneCheck::CheckScene(const MissionSceneLayout& plan, int missionCount,
                                   std::vector<std::string>& problems) {
  auto say = [&](int id, const std::string& rule) {
    problems.push_back("mission scene \"" + plan.scene + "\": mission " + std::to_string(id) + ": " + rule);
  };
  // The mission id is the index into setups. With 3 missions and 2 set-ups, mission 2 is reported;
  // set-ups past the mission count are not looked at.
  for (int id = 0; id < missionCount; ++id) {
    if (id >= static_cast<int>(plan.setups.size())) {
      say(id, "has no set-up");
      continue;
    }
    const MissionSetupLayout& s = plan.setups[id];
    if (!s.start) say(id, "has no start point");
    if (s.showLerpCam && !s.lerpCamTarget) say(id, "flies the intro camera but has no fly-over target");
    int enemies = static_cast<int>(s.enemies.size());
    // An enemy, or a place it walks or runs to, beyond reach of the start is a target nobody can take.
    if (s.start)
      for (int k = 0; k < enemies; ++k) {
        const EnemySpot& e = s.enemies[k];
        // A straight-line distance in three dimensions, so height counts too; exactly kReach still
        // passes.
        auto far = [&](Vec3 p) { return glm::length(p - *s.start) > kReach; };
        std::string who = "enemy " + std::to_string(k);
        // At most one message per enemy: patrol and cover points are tested only when the standing
        // place is within reach.
        if (far(e.position))
          say(id, who + " stands beyond " + std::to_string(static_cast<int>(kReach)) + " m of the start");
        else if (std::any_of(e.patrol.begin(), e.patrol.end(), far) ||
                 std::any_of(e.cover.begin(), e.cover.end(), far))
          say(id, who + " moves beyond " + std::to_string(static_cast<int>(kReach)) + " m of the start");
      }
    // With 4 enemies, targets 1 to 4 pass, 0 gets the first message and 5 the second.
    if (s.totalTarget < 1)
      say(id, "target count " + std::to_string(s.totalTarget) + " must be at least 1");
    else if (s.totalTarget > enemies)
      say(id, "target count " + std::to_string(s.totalTarget) + " is more than its " +
                  std::to_string(enemies) + " enemies: it cannot be won");
  }
}

void MissionSceneCheck::CheckCities(const std::vector<CityPtr>& cities,
                                    const std::map<std::string, MissionSceneLayout>& plans,
                                    std::vector<std::string>& problems) {
  std::set<std::string> seen;
  for (const CityPtr& city : cities)
    for (const MissionGroupPtr& group : city->MissionGroups) {
      auto plan = plans.find(group->SceneToLoad);
      // Scenes that are not mission scenes (stand-ins, menus) are the level file check's business.
      if (plan == plans.end()) continue;
      // The key joins scene and mission count, so modes equal in both are checked once. The same
      // scene with 5 and with 8 missions is checked twice, because the larger count reaches
      // further set-ups.
      if (!seen.insert(group->SceneToLoad + "#" + std::to_string(group->Missions.size())).second) continue;
      CheckScene(plan->second, static_cast<int>(group->Missions.size()), problems);
    }
}

void MissionSceneCheck::Check(const std::string& resourcesDir, std::vector<std::string>& problems) {
  const std::string prefix = std::string(MissionSetupFile::kFileName) + ": ";
  MissionSetupFile file = MissionSetupFile::Load(resourcesDir, problems);
  std::map<std::string, MissionSceneLayout> plans;
  for (MissionSceneLayout& plan : file.Plans()) {
    if (!plan.scene.empty() && !MissionSceneCatalog::Find(plan.scene))
      problems.push_back(prefix + "scene \"" + plan.scene + "\" is not a mission scene of the game");
    // emplace keeps the first plan for a scene name, and a later duplicate is dropped. The key is
    // copied before the plan is moved from, since a pair builds its first member first. The loop
    // must not use plan after this.
    plans.emplace(plan.scene, std::move(plan));
  }
  // An unreadable file has said so already; one message per scene would only repeat it.
  if (!file.groups.empty())
    for (const auto& [name, plan] : MissionSceneCatalog::All())
      if (!plans.count(name)) problems.push_back(prefix + "the mission scene \"" + name + "\" is not set up");

  // The level file check reports a missing or refused file.
  auto text = TextFile::Read(resourcesDir + "/" + LevelsManager::kLevelResource + ".json");
  if (!text) return;
  // The modes are checked against the plans just read from the file, not those in the catalogue.
  CheckCities(LevelsManager::ReadLevelText(*text), plans, problems);
}

}  // namespace ls

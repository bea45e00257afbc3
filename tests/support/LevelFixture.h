// Test helpers for the mission model: small level files written to a temporary resources folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Templates.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"

namespace ls::test {

// One group of a test level file: the file's group flag and each mission's flag.
struct GroupPlan {
  std::vector<bool> missions;
  bool completed = false;
  std::string scene = "MissionScreen";
};
using CityPlan = std::vector<GroupPlan>;

// A level file with cities "City0".., groups "Group0".. and missions "Mission<c>-<g>-<m>"; first
// rewards grow 100 per mission and replay rewards are a tenth of them.
inline nlohmann::json LevelJson(const std::vector<CityPlan>& cities) {
  nlohmann::json doc;
  doc["Cities"] = nlohmann::json::array();
  for (size_t c = 0; c < cities.size(); ++c) {
    nlohmann::json city{
        {"Name", "City" + std::to_string(c)}, {"Id", c}, {"MissionGroups", nlohmann::json::array()}};
    for (size_t g = 0; g < cities[c].size(); ++g) {
      const GroupPlan& plan = cities[c][g];
      nlohmann::json group{{"Name", "Group" + std::to_string(g)}, {"Id", g},
                           {"Completed", plan.completed},         {"ShowTarget", false},
                           {"SceneToLoad", plan.scene},           {"Missions", nlohmann::json::array()}};
      for (size_t m = 0; m < plan.missions.size(); ++m) {
        std::string tag = std::to_string(c) + "-" + std::to_string(g) + "-" + std::to_string(m);
        int coin = 100 * static_cast<int>(m + 1);
        group["Missions"].push_back({{"Name", "Mission" + tag},
                                     {"Description", "About " + tag},
                                     {"Goal", "Goal " + tag},
                                     {"EnergyConsume", 1 + static_cast<int>(m)},
                                     {"Id", m},
                                     {"Completed", static_cast<bool>(plan.missions[m])},
                                     {"Rewards",
                                      {{"First", {{"Coin", coin}, {"Energy", 1}}},
                                       {"Replay", {{"Coin", coin / 10}, {"Energy", 0}}}}}});
      }
      city["MissionGroups"].push_back(group);
    }
    doc["Cities"].push_back(city);
  }
  return doc;
}

// A temporary resources folder holding a level file, made the resources root while it lives; a fresh
// memory store is the game's store meanwhile.
class LevelResources {
 public:
  LevelResources() : previousRoot_(Resources::Root()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "longshot-levels-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    Resources::SetRoot(dir_.string());
    Prefs::SetStore(&store_);
  }
  ~LevelResources() {
    Prefs::SetStore(nullptr);
    Resources::SetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LevelResources(const LevelResources&) = delete;
  LevelResources& operator=(const LevelResources&) = delete;

  void Write(const std::string& text, const std::string& name = "levels-en") const {
    std::ofstream(dir_ / (name + ".json"), std::ios::binary) << text;
  }
  void Write(const std::vector<CityPlan>& cities) const { Write(LevelJson(cities).dump(1)); }
  const std::filesystem::path& dir() const { return dir_; }
  MemoryStore& store() { return store_; }

 private:
  std::string previousRoot_;
  std::filesystem::path dir_;
  MemoryStore store_;
};

}  // namespace ls::test

// The mission set-ups as content: the shipped file grows every mission of every mode exactly as tuned,
// each rule of the curve is honoured, and each broken rule of the file is one message naming the
// element.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Templates.h"
#include "play/MissionSceneCheck.h"
#include "play/MissionSetupFile.h"
#include "scenes/GameContent.h"
#include "scenes/MissionSceneKit.h"

namespace ls {
namespace {

using json = nlohmann::json;

std::string ShippedText() {
  std::ifstream in(std::string(LONGSHOT_SOURCE_RESOURCES) + "/" + MissionSetupFile::kFileName);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Alertness(const MissionSetupLayout& s) {
  std::string out;
  for (const EnemySpot& e : s.enemies) {
    char v[16];
    std::snprintf(v, sizeof v, "%s%.3f", out.empty() ? "" : " ", e.alertness);
    out += v;
  }
  return out;
}

std::string Rides(const MissionSetupLayout& s) {
  std::string out;
  for (size_t k = 0; k < s.enemies.size(); ++k)
    if (int ride = s.enemies[k].ride)
      out.append(out.empty() ? "" : " ").append(ride == 1 ? "lift " : "turntable ").append(std::to_string(k));
  return out;
}

// Every grown set-up as text: targets, and each enemy's place, alertness and movements.
std::string Grown(const MissionSetupFile& file) {
  std::ostringstream out;
  for (const MissionSceneLayout& plan : file.Plans())
    for (const MissionSetupLayout& s : plan.setups) {
      out << plan.scene << " " << s.name << " " << s.totalTarget << " " << s.showLerpCam << ":";
      for (const EnemySpot& e : s.enemies)
        out << " (" << e.position.x << "," << e.position.y << "," << e.position.z << " a" << e.alertness
            << " p" << e.patrol.size() << " c" << e.cover.size() << " r" << e.ride << ")";
      out << "\n";
    }
  return out.str();
}

struct Row {
  const char* scene;
  int id;
  int targets;
  int enemies;
  const char* alertness;  // each enemy's, in order
  int patrols;
  int covers;
  const char* rides;  // "lift K" / "turntable K" for the enemy at position K
  bool flyOver;
};

// The difficulty curve as it plays: taken from the set-ups the game built before they became content.
const Row kRows[] = {
    // clang-format off
    {"PortsideDocks", 0, 1, 1, "0.000", 0, 0, "", true},
    {"PortsideDocks", 1, 2, 2, "0.120 0.220", 1, 0, "", false},
    {"PortsideDocks", 2, 2, 3, "0.240 0.340 0.240", 1, 3, "", false},
    {"PortsideDocks", 3, 3, 4, "0.360 0.460 0.360 0.460", 1, 4, "turntable 3", true},
    {"PortsideDocks", 4, 3, 5, "0.480 0.580 0.480 0.580 0.480", 2, 5, "", false},
    {"PortsideDocks", 5, 4, 6, "0.600 0.700 0.600 0.700 0.600 0.700", 2, 6, "turntable 5", false},
    {"PortsideNight", 0, 2, 2, "0.000 0.100", 0, 0, "", true},
    {"PortsideNight", 1, 3, 3, "0.150 0.250 0.150", 1, 0, "", false},
    {"PortsideNight", 2, 3, 4, "0.300 0.400 0.300 0.400", 1, 4, "", false},
    {"PortsideNight", 3, 4, 5, "0.450 0.550 0.450 0.550 0.450", 2, 5, "", true},
    {"PortsideNight", 4, 5, 7, "0.600 0.700 0.600 0.700 0.600 0.700 0.600", 2, 7, "lift 6", false},
    {"PortsideConvoy", 0, 2, 2, "0.000 0.100", 0, 0, "", true},
    {"PortsideConvoy", 1, 3, 3, "0.100 0.200 0.100", 1, 0, "", false},
    {"PortsideConvoy", 2, 3, 4, "0.200 0.300 0.200 0.300", 1, 4, "", false},
    {"PortsideConvoy", 3, 4, 5, "0.300 0.400 0.300 0.400 0.300", 2, 5, "", true},
    {"PortsideConvoy", 4, 4, 6, "0.400 0.500 0.400 0.500 0.400 0.500", 2, 6, "lift 5", false},
    {"PortsideConvoy", 5, 5, 7, "0.500 0.600 0.500 0.600 0.500 0.600 0.500", 2, 7, "turntable 6", false},
    {"PortsideConvoy", 6, 6, 8, "0.600 0.700 0.600 0.700 0.600 0.700 0.600 0.700", 3, 8, "", true},
    {"DustvaleMarket", 0, 1, 1, "0.000", 0, 0, "", true},
    {"DustvaleMarket", 1, 2, 2, "0.100 0.200", 1, 0, "", false},
    {"DustvaleMarket", 2, 3, 4, "0.200 0.300 0.200 0.300", 1, 4, "", false},
    {"DustvaleMarket", 3, 3, 4, "0.300 0.400 0.300 0.400", 1, 4, "turntable 3", true},
    {"DustvaleMarket", 4, 4, 6, "0.400 0.500 0.400 0.500 0.400 0.500", 2, 6, "lift 5", false},
    {"DustvaleMarket", 5, 4, 6, "0.500 0.600 0.500 0.600 0.500 0.600", 2, 6, "turntable 5", false},
    {"DustvaleMarket", 6, 5, 7, "0.600 0.700 0.600 0.700 0.600 0.700 0.600", 2, 7, "lift 6", true},
    {"DustvaleCanyon", 0, 2, 2, "0.000 0.100", 0, 0, "", true},
    {"DustvaleCanyon", 1, 3, 3, "0.120 0.220 0.120", 1, 0, "", false},
    {"DustvaleCanyon", 2, 3, 4, "0.240 0.340 0.240 0.340", 1, 4, "", false},
    {"DustvaleCanyon", 3, 4, 5, "0.360 0.460 0.360 0.460 0.360", 2, 5, "", true},
    {"DustvaleCanyon", 4, 4, 6, "0.480 0.580 0.480 0.580 0.480 0.580", 2, 6, "lift 5", false},
    {"DustvaleCanyon", 5, 6, 8, "0.600 0.700 0.600 0.700 0.600 0.700 0.600 0.700", 3, 8, "", false},
    {"FrostholmPass", 0, 2, 2, "0.000 0.100", 0, 0, "", true},
    {"FrostholmPass", 1, 2, 2, "0.150 0.250", 1, 0, "", false},
    {"FrostholmPass", 2, 3, 4, "0.300 0.400 0.300 0.400", 1, 4, "", false},
    {"FrostholmPass", 3, 4, 5, "0.450 0.550 0.450 0.550 0.450", 2, 5, "", true},
    {"FrostholmPass", 4, 5, 7, "0.600 0.700 0.600 0.700 0.600 0.700 0.600", 2, 7, "lift 6", false},
    {"FrostholmDam", 0, 2, 2, "0.000 0.100", 0, 0, "", true},
    {"FrostholmDam", 1, 3, 3, "0.120 0.220 0.120", 1, 0, "", false},
    {"FrostholmDam", 2, 3, 4, "0.240 0.340 0.240 0.340", 1, 4, "", false},
    {"FrostholmDam", 3, 4, 5, "0.360 0.460 0.360 0.460 0.360", 2, 5, "", true},
    {"FrostholmDam", 4, 4, 6, "0.480 0.580 0.480 0.580 0.480 0.580", 2, 6, "lift 5", false},
    {"FrostholmDam", 5, 5, 7, "0.600 0.700 0.600 0.700 0.600 0.700 0.600", 2, 7, "turntable 6", false},
    {"FrostholmSummit", 0, 2, 2, "0.000 0.100", 0, 0, "", true},
    {"FrostholmSummit", 1, 3, 3, "0.086 0.186 0.086", 1, 0, "", false},
    {"FrostholmSummit", 2, 3, 4, "0.171 0.271 0.171 0.271", 1, 4, "", false},
    {"FrostholmSummit", 3, 4, 5, "0.257 0.357 0.257 0.357 0.257", 2, 5, "", true},
    {"FrostholmSummit", 4, 4, 6, "0.343 0.443 0.343 0.443 0.343 0.443", 2, 6, "lift 5", false},
    {"FrostholmSummit", 5, 5, 7, "0.429 0.529 0.429 0.529 0.429 0.529 0.429", 2, 7, "turntable 6", false},
    {"FrostholmSummit", 6, 5, 7, "0.514 0.614 0.514 0.614 0.514 0.614 0.514", 2, 7, "lift 6", true},
    {"FrostholmSummit", 7, 6, 8, "0.600 0.700 0.600 0.700 0.600 0.700 0.600 0.700", 3, 8, "", false},
    // clang-format on
};

TEST(MissionSetups, EveryMissionOfEveryModeIsSetUpAsTuned) {
  std::vector<std::string> problems;
  MissionSetupFile file = MissionSetupFile::Read(ShippedText(), problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::map<std::pair<std::string, int>, const MissionSetupLayout*> setups;
  std::vector<MissionSceneLayout> plans = file.Plans();
  for (const MissionSceneLayout& plan : plans)
    for (size_t id = 0; id < plan.setups.size(); ++id)
      setups[{plan.scene, static_cast<int>(id)}] = &plan.setups[id];
  EXPECT_EQ(setups.size(), std::size(kRows)) << "a mission without a row, or a row without a mission";
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.scene) + " mission " + std::to_string(row.id));
    auto found = setups.find({row.scene, row.id});
    ASSERT_NE(found, setups.end());
    const MissionSetupLayout& s = *found->second;
    EXPECT_EQ(s.totalTarget, row.targets);
    EXPECT_EQ(static_cast<int>(s.enemies.size()), row.enemies);
    EXPECT_EQ(Alertness(s), row.alertness);
    int patrols = 0, covers = 0;
    for (const EnemySpot& e : s.enemies) {
      patrols += e.patrol.empty() ? 0 : 1;
      covers += e.cover.empty() ? 0 : 1;
    }
    EXPECT_EQ(patrols, row.patrols);
    EXPECT_EQ(covers, row.covers);
    EXPECT_EQ(Rides(s), row.rides);
    EXPECT_EQ(s.showLerpCam, row.flyOver);
    EXPECT_EQ(s.lerpCamTarget.has_value(), row.flyOver);
  }
}

// A group of five places in a row before the start, grown along a curve whose every number differs
// from the shipped one, so a rule that ignores its number shows.
TEST(MissionSetups, TheCurveGrowsAGroupByItsOwnNumbers) {
  GroupLayout g;
  g.starts = {Vec3(0, 10, 0), Vec3(5, 10, 0)};
  g.startYaws = {0, 30};
  for (int i = 0; i < 5; ++i) {
    EnemySpot spot;
    spot.position = Vec3(-20.0f + 10 * i, 0, 40);
    spot.yaw = 180;
    g.spots.push_back(spot);
  }
  g.targets = {1, 1, 2, 2, 3};
  DifficultyCurve c;
  c.spotStep = 1;
  c.spareEvery = 1;
  c.spareMost = 1;
  c.lastAlertness = 0.8f;
  c.oddEnemyExtra = 0.05f;
  c.fullDamageEnemies = 2;
  c.patrolFrom = 2;
  c.patrolEvery = 2;
  c.patrolFirst = 0;
  c.patrolLength = 6;
  c.coverFrom = 4;
  c.coverAcross = 2;
  c.rideFrom = 1;
  c.ridePlatforms = {2, 1};
  c.flyOverEvery = 2;
  c.flyOverOffset = Vec3(1, 2, 3);
  c.flyOverLookHeight = 2;
  std::vector<MissionSetupLayout> s = c.GrowSetups(g);
  ASSERT_EQ(s.size(), 5u);

  // One spare from the second mission on; the places start one further along each mission.
  EXPECT_EQ(s[0].enemies.size(), 1u);
  EXPECT_EQ(s[1].enemies.size(), 2u);
  EXPECT_EQ(s[4].enemies.size(), 4u);
  EXPECT_EQ(s[3].enemies[0].position, g.spots[3].position);
  EXPECT_EQ(s[3].enemies[2].position, g.spots[0].position);  // round past the last place
  // Starts and facings in turn.
  EXPECT_EQ(*s[3].start, g.starts[1]);
  EXPECT_EQ(s[3].startYaw, 30);
  // Alertness from none to the last mission's, odd enemies a little sharper; two enemies' firepower.
  EXPECT_FLOAT_EQ(s[0].enemies[0].alertness, 0);
  EXPECT_FLOAT_EQ(s[2].enemies[0].alertness, 0.4f);
  EXPECT_FLOAT_EQ(s[2].enemies[1].alertness, 0.45f);
  EXPECT_FLOAT_EQ(s[4].enemies[0].alertness, 0.8f);
  EXPECT_FLOAT_EQ(s[1].enemies[0].damageShare, 1);
  EXPECT_FLOAT_EQ(s[4].enemies[0].damageShare, 0.5f);
  // Patrols from the third mission, on every second enemy from the first, 6 m long across the view
  // (the places are straight ahead of the start, so across is along x).
  EXPECT_TRUE(s[1].enemies[0].patrol.empty());
  ASSERT_EQ(s[2].enemies[0].patrol.size(), 2u);
  EXPECT_NEAR(glm::length(s[2].enemies[0].patrol[1] - s[2].enemies[0].patrol[0]), 6, 1e-4);
  EXPECT_TRUE(s[2].enemies[1].patrol.empty());
  ASSERT_EQ(s[4].enemies[2].patrol.size(), 2u);
  // Cover only in the last mission, 2 m to the side.
  EXPECT_TRUE(s[3].enemies[0].cover.empty());
  ASSERT_EQ(s[4].enemies[1].cover.size(), 1u);
  EXPECT_NEAR(glm::length(s[4].enemies[1].cover[0] - s[4].enemies[1].position), 2, 1e-4);
  // From the second mission the last enemy rides, unless it patrols; the kinds go round by mission.
  EXPECT_EQ(s[0].enemies.back().ride, 0);
  EXPECT_EQ(s[1].enemies.back().ride, 1);  // mission 1: platforms[1 % 2]
  EXPECT_EQ(s[2].enemies.back().ride, 0);  // its last enemy (position 2) patrols
  EXPECT_EQ(s[3].enemies.back().ride, 0);  // so does mission 3's
  EXPECT_EQ(s[4].enemies.back().ride, 2);  // mission 4: platforms[4 % 2]
  // A fly-over every second mission, ending at the offset from the target and looking at its height.
  for (int id = 0; id < 5; ++id) EXPECT_EQ(s[id].showLerpCam, id % 2 == 0) << id;
  const EnemySpot& target = s[2].enemies[0];
  ASSERT_TRUE(s[2].lerpCamTarget.has_value());
  EXPECT_EQ(*s[2].lerpCamTarget, target.position + Vec3(1, 2, 3));
  EXPECT_NEAR(s[2].lerpCamEuler.x, 0, 1e-3);  // the look height equals the offset's: level
}

// Each case changes one value of the shipped file (or removes it, when `value` is null-less "erase").
TEST(MissionSetups, EachBrokenRuleOfTheFileIsOneMessageNamingTheElement) {
  struct Case {
    const char* pointer;
    json value;           // a discarded value removes the field
    const char* message;  // empty when the file stays sound
  };
  const json erase = json::value_t::discarded;
  const std::vector<Case> cases = {
      {"/Curve", erase, R"(needs a "Curve" object)"},
      {"/Curve/SpotStep", -1, "Curve: SpotStep is -1, below the least 0"},
      {"/Curve/SpotStep", "2", ""},  // numbers written as text read as their values
      {"/Scenes/0/Spots/4/Position", json::array({"0", 0, " 52 "}), ""},
      {"/Scenes/0/Targets/5", "4", ""},
      {"/Curve/SpotStep", 1001, "Curve: SpotStep is 1001, above the most 1000"},
      {"/Curve/SpareEnemies/EveryMissions", 0, "Curve: SpareEnemies: EveryMissions is 0, below the least 1"},
      {"/Curve/Alertness/LastMission", 1.5, "Curve: Alertness: LastMission is 1.5, above the most 1"},
      {"/Curve/FullDamageEnemies", "three", "Curve: FullDamageEnemies must be a number"},
      {"/Curve/Patrol/FirstEnemy", 3, "Curve: Patrol: FirstEnemy is 3, above the most 2"},
      {"/Curve/Cover/Across", erase, "Curve: Cover: Across is missing"},
      {"/Curve/Ride", erase, "Curve: Ride is missing"},
      {"/Curve/Ride/Platforms", json::array({"lift", "boat"}),
       R"(Curve: Ride: Platforms: "boat" is no platform ("lift" or "turntable"))"},
      {"/Curve/FlyOver/EveryMissions", 1.5, "Curve: FlyOver: EveryMissions 1.5 must be a whole number"},
      {"/Curve/FlyOver/Offset", json::array({0, 6}),
       "Curve: FlyOver: Offset must be three numbers [x, y, z]"},
      {"/Enemy", erase, R"(needs an "Enemy" object)"},
      {"/Enemy/Accuracy/PerAlertness", 1, "Enemy: Accuracy: at alertness 1 it is 1.12, above the most 1"},
      {"/Enemy/ReactionTime/PerAlertness", -3,
       "Enemy: ReactionTime: at alertness 1 it is -0.8, below the least 0"},
      {"/Enemy/FireInterval/Relaxed", 0, "Enemy: FireInterval: Relaxed is 0, below the least 0.05"},
      {"/Enemy/ViewAngle", erase, "Enemy: ViewAngle is missing"},
      {"/Scenes", json::array(), R"(needs a "Scenes" array with at least one scene)"},
      {"/Scenes/0/Scene", erase, "scene 0: needs a Scene, the name of the mission scene it sets up"},
      {"/Scenes/1/Scene", "PortsideDocks", R"(scene 1 "PortsideDocks": Scene is set up by an earlier entry)"},
      {"/Scenes/3/HeadShotScore", -5, R"(scene 3 "DustvaleMarket": HeadShotScore is -5, below the least 0)"},
      {"/Scenes/0/Starts", json::array(),
       R"(scene 0 "PortsideDocks": Starts must be an array with at least one element)"},
      {"/Scenes/0/Spots/0", 7, R"(scene 0 "PortsideDocks": Spots: place 0: must be an object)"},
      {"/Scenes/0/Spots/4/Position", json::array({1, 2, "x"}),
       R"(scene 0 "PortsideDocks": Spots: place 4: Position must be three numbers [x, y, z])"},
      {"/Scenes/1/Starts/2/Yaw", erase, R"(scene 1 "PortsideNight": Starts: start 2: Yaw is missing)"},
      {"/Scenes/2/Targets/3", 0,
       R"(scene 2 "PortsideConvoy": Targets: mission 3 has 0, not a whole number of at least 1)"},
      {"/Scenes/5", "FrostholmPass", "scene 5: must be an object"},
  };
  const json shipped = json::parse(ShippedText());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    json doc = shipped;
    json::json_pointer at(c.pointer);
    if (c.value.is_discarded())
      doc.at(at.parent_pointer()).erase(at.back());
    else
      doc[at] = c.value;
    std::vector<std::string> problems;
    MissionSetupFile read = MissionSetupFile::Read(doc.dump(), problems);
    if (std::string(c.message).empty()) {
      EXPECT_EQ(problems, std::vector<std::string>{});
      // The same values written as text grow the same set-ups.
      EXPECT_EQ(Grown(read), Grown(MissionSetupFile::Read(shipped.dump(), problems)));
    } else {
      EXPECT_EQ(problems, std::vector<std::string>{c.message});
    }
  }
  for (const char* text : {"", "[1]", "{\"Curve\":", "7"}) {
    std::vector<std::string> problems;
    MissionSetupFile::Read(text, problems);
    EXPECT_EQ(problems, std::vector<std::string>{"not a readable JSON object"}) << text;
  }
}

// Through the content check: the file's name leads every message, the file must set up exactly the
// game's mission scenes, and its set-ups are checked against the level file beside it.
TEST(MissionSetups, TheContentCheckReadsTheFileOfTheFolderItIsGiven) {
  GameContent::Register();
  const std::string data = std::string(LONGSHOT_TEST_DATA) + "/missionsetups/";
  std::vector<std::string> problems;
  MissionSceneCheck::Check(data + "broken", problems);
  EXPECT_EQ(
      problems,
      (std::vector<std::string>{
          "mission-setups.json: Curve: Cover: FromMission is -2, below the least 0",
          R"(mission-setups.json: scene 7 "Harbour": Targets must be an array with at least one element)",
          R"(mission-setups.json: scene "Harbour" is not a mission scene of the game)",
          R"(mission-setups.json: the mission scene "FrostholmSummit" is not set up)",
          R"(mission scene "PortsideDocks": mission 1: target count 9 is more than its 8 enemies: it cannot be won)",
      }));
  problems.clear();
  MissionSceneCheck::Check(data + "nowhere", problems);
  EXPECT_EQ(problems, std::vector<std::string>{"mission-setups.json: missing from " + data + "nowhere"});
}

// The scenes build from the set-ups of the resources folder in use, even when the process read another
// folder first (tests do; the game reads one folder for its life).
TEST(MissionSetups, AMissionSceneBuildsFromTheFolderInUse) {
  GameContent::Register();
  const std::string shipped = Resources::Root();
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("longshot-setups-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  json doc = json::parse(ShippedText());
  doc["Scenes"][0]["Targets"] = json::array({4, 4});
  std::ofstream(dir / MissionSetupFile::kFileName) << doc.dump();

  Resources::SetRoot(dir.string());
  const MissionSceneLayout* docks = MissionSceneKit::CurrentPlan("PortsideDocks");
  ASSERT_NE(docks, nullptr);
  ASSERT_EQ(docks->setups.size(), 2u);
  EXPECT_EQ(docks->setups[1].totalTarget, 4);
  // A scene the folder's file leaves out has no set-ups rather than another folder's.
  doc["Scenes"].erase(1);
  std::ofstream(dir / MissionSetupFile::kFileName) << doc.dump();
  Resources::SetRoot(shipped);
  EXPECT_EQ(MissionSceneKit::CurrentPlan("PortsideNight")->setups.size(), 5u);
  Resources::SetRoot(dir.string());
  EXPECT_TRUE(MissionSceneKit::CurrentPlan("PortsideNight")->setups.empty());

  Resources::SetRoot(shipped);
  EXPECT_EQ(MissionSceneKit::CurrentPlan("PortsideDocks")->setups.size(), 6u);
  EXPECT_EQ(MissionSceneKit::CurrentPlan("NoSuchScene"), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ls

// The mission scene check: each broken set-up is one message naming the scene and the mission, and
// every scene the game registers passes against the game's own level file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/MissionSceneCheck.h"
#include "scenes/GameContent.h"
#include "scenes/MissionSceneKit.h"

namespace ls {
namespace {

// Builds small mission scene plans by hand, passes them to the scene check and compares the
// problem texts it appends to a vector, then runs the check on the game's registered scenes. The
// hand-made plans start from this sound set-up, whose enemies keep their default positions, and a
// broken case spoils one thing in it, so its single message has one possible cause. Distances are
// measured from the start point at (0, 1, 0), which the far cases rely on.
MissionSetupLayout Good(int enemies, int target) {
  MissionSetupLayout s;
  s.start = Vec3(0, 1, 0);
  s.totalTarget = target;
  s.enemies.resize(enemies);
  return s;
}

TEST(MissionSceneCheckTest, EachBrokenSetUpIsOneMessageNamingSceneAndMission) {
  struct Case {
    const char* name;
    MissionSetupLayout setup;
    const char* message;  // empty when the set-up is sound
  };
  MissionSetupLayout noStart = Good(2, 1);
  noStart.start.reset();
  MissionSetupLayout flyNoTarget = Good(2, 1);
  flyNoTarget.showLerpCam = true;
  // Copied after the fly-over flag is set, so the target is the only difference between the two
  // cases.
  MissionSetupLayout flyWithTarget = flyNoTarget;
  flyWithTarget.lerpCamTarget = Vec3(0, 5, 5);
  MissionSetupLayout farEnemy = Good(2, 1);
  farEnemy.enemies[1].position = Vec3(0, 1, 201);
  MissionSetupLayout farCover = Good(2, 1);
  // The enemy itself is in reach at 190 m and only its cover at 205 m is not, so the message must
  // say "moves" rather than "stands".
  farCover.enemies[0].position = Vec3(0, 1, 190);
  farCover.enemies[0].cover = {Vec3(0, 1, 205)};
  MissionSetupLayout farPatrol = Good(2, 1);
  // Neither axis exceeds 200, but the second point is about 212 m from the start, so a per-axis
  // test would miss it.
  farPatrol.enemies[1].patrol = {Vec3(0, 0, 0), Vec3(150, 0, 150)};
  MissionSetupLayout atReach = Good(2, 1);
  // Exactly 200 m still passes: the limit is inclusive.
  atReach.enemies[0].position = Vec3(0, 1, 200);
  atReach.enemies[0].cover = {Vec3(0, 1, 199)};
  std::vector<Case> cases = {
      {"sound", Good(3, 3), ""},
      {"enemy beyond reach", farEnemy,
       "mission scene \"Yard\": mission 1: enemy 1 stands beyond 200 m of the start"},
      {"cover beyond reach", farCover,
       "mission scene \"Yard\": mission 1: enemy 0 moves beyond 200 m of the start"},
      {"patrol beyond reach", farPatrol,
       "mission scene \"Yard\": mission 1: enemy 1 moves beyond 200 m of the start"},
      {"enemy and cover at reach", atReach, ""},
      {"no start", noStart, "mission scene \"Yard\": mission 1: has no start point"},
      {"fly-over without target", flyNoTarget,
       "mission scene \"Yard\": mission 1: flies the intro camera but has no fly-over target"},
      {"fly-over with target", flyWithTarget, ""},
      {"target of zero", Good(2, 0), "mission scene \"Yard\": mission 1: target count 0 must be at least 1"},
      {"more targets than enemies", Good(2, 3),
       "mission scene \"Yard\": mission 1: target count 3 is more than its 2 enemies: it cannot be won"},
  };
  for (const Case& c : cases) {
    MissionSceneLayout plan;
    plan.scene = "Yard";
    // The case sits behind a sound set-up, so "mission 1" in the messages shows that missions
    // count from zero.
    plan.setups = {Good(1, 1), c.setup};
    std::vector<std::string> problems;
    MissionSceneCheck::CheckScene(plan, 2, problems);
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
    } else {
      // Stops the test here on a wrong count, since the next line would index an empty vector.
      ASSERT_EQ(problems.size(), 1u) << c.name;
      EXPECT_EQ(problems[0], c.message) << c.name;
    }
  }
}

TEST(MissionSceneCheckTest, AMissionWithoutASetUpIsReported) {
  MissionSceneLayout plan;
  plan.scene = "Yard";
  plan.setups = {Good(1, 1)};
  std::vector<std::string> problems;
  // Three missions with one set-up leave indexes 1 and 2 uncovered, reported in that order.
  MissionSceneCheck::CheckScene(plan, 3, problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "mission scene \"Yard\": mission 1: has no set-up");
  EXPECT_EQ(problems[1], "mission scene \"Yard\": mission 2: has no set-up");
}

TEST(MissionSceneCheckTest, TheGamesScenesFitTheGamesLevelFile) {
  GameContent::Register();
  std::vector<std::string> problems;
  MissionSceneCheck::Check(LONGSHOT_SOURCE_RESOURCES, problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  // Every group's scene is a mission scene with a fly-over somewhere in it.
  ASSERT_EQ(MissionSceneCatalog::All().size(), 8u);
  for (const auto& [name, registered] : MissionSceneCatalog::All()) {
    const MissionSceneLayout& plan = *MissionSceneKit::CurrentPlan(name);
    bool fly = false;
    // One set-up with the fly-over is enough for the whole scene.
    for (const MissionSetupLayout& s : plan.setups) fly = fly || s.showLerpCam;
    EXPECT_TRUE(fly) << name;
    EXPECT_GT(plan.headShotScore, 0) << name;
    EXPECT_GT(plan.bodyShotScore, 0) << name;
  }
}

}  // namespace
}  // namespace ls

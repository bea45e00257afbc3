// The mission controller and its popups over a small hand-built mission: briefing, fly-over, kill
// counting, the two endings, the rating question, the auto-fire switch, pause and the pay-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/LevelsManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/sdk/AdControls.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AppServices.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GameManager.h"
#include "play/PopupGameplay.h"
#include "play/ShootBullet.h"
#include "scenes/GameContent.h"
#include "services/AdmobManager.h"
#include "services/ServiceSettings.h"
#include "state/CoinManager.h"
#include "state/EnergyManager.h"
#include "state/GlobalValue.h"
#include "tests/support/LevelFixture.h"

namespace ls {
namespace {

using test::CityPlan;
using test::GroupPlan;
using test::LevelResources;

// What a test may vary about its mission; the defaults give a three-kill mission that begins at
// once, without the film. Tests fill it with designated initialisers, which must follow the order
// of declaration, so moving a field breaks the calls that name several.
struct MissionSetup {
  bool flyOver = false;
  int target = 3;
  bool lastBullet = false;
  std::string description{};  // replaces the level file's when set
};

// A headless game holding the managers over a group of four missions and one mission's controller.
class MissionWorld {
 public:
  // This state is static and outlives a world, so a win or failure left by one test would
  // otherwise end the next one's mission. Tests that loop over cases build a new world per case
  // and get the same reset.
  MissionWorld() {
    GameContent::Register();
    Log::Clear();
    Input::Reset();
    AdControls::Reset();
    AdmobManager::ResetFlags();
    AnalyticsSdk::Reset();
    GameManager::isMissionFailed = false;
    GameManager::isMissionCompleted = false;
    GameManager::isStartLerpCam = false;
  }

  // The managers over a group of four missions, then the controller of mission `id`.
  void Open(int id, const MissionSetup& setup) {
    res.store().SetInt("UserEnergy", 2);
    res.Write({CityPlan{GroupPlan{{false, false, false, false}, false, "MissionScreen"}}});
    GameObject* m = Instantiate("MainParent");
    levels = m->GetComponent<LevelsManager>();
    coins = m->GetComponent<CoinManager>();
    energy = m->GetComponent<EnergyManager>();
    Frames(1);
    // The group written above has four missions and is indexed directly, so id must be 0 to 3. The
    // description is replaced before the mission is made active and before the controller exists.
    MissionPtr mission = levels->ActiveMissionGroup()->Missions[id];
    if (!setup.description.empty()) mission->Description = setup.description;
    levels->SetActiveMission(mission);
    {
      // Components are added before their fields are filled. The guard holds their Awake back to
      // the end of this block, so the controller wakes with its set-ups, labels and cameras in
      // place instead of an empty list and null pointers.
      Engine::DeferAwake defer(engine);
      auto text = [](const char* name) { return GameObject::Create(name)->AddComponent<Text>(); };
      GameObject* shooterGo = GameObject::Create("ShootBullet");
      shooterGo->AddComponent<ShootBullet>()->isActivateLastBullet = setup.lastBullet;
      GameObject* go = GameObject::Create("GameManager");
      game = go->AddComponent<GameManager>();
      // One set-up per mission of the group, all with the same target and fly-over setting, so a
      // test can open any id. The start points differ in x, which makes the player's position show
      // whose start was used: (0, 2, 0) for id 0, (3, 2, 0) for id 3.
      for (int i = 0; i < 4; ++i) {
        Missions entry;
        entry.name = "Mission" + std::to_string(i);
        entry.missionObject = GameObject::Create(entry.name);
        entry.startPos = GameObject::Create("Start", entry.missionObject->transform());
        entry.startPos->transform()->localPosition = Vec3(i, 2, 0);
        entry.totalTarget = setup.target;
        entry.showLerpCam = setup.flyOver;
        entry.lerpCamTarget = GameObject::Create("FlyTo", entry.missionObject->transform());
        entry.lerpCamTarget->transform()->localPosition = Vec3(0, 10, 30);
        game->missions.push_back(entry);
      }
      game->player = GameObject::Create("Player");
      // Off at first, so that a test finding it on knows the controller did it; the same goes for
      // the rating window and the fly-over camera below.
      game->player->SetActive(false);
      game->winControls = GameObject::Create("Controls");
      game->winInstruction = GameObject::Create("Briefing");
      game->winRateUs = GameObject::Create("RateUs");
      game->winRateUs->SetActive(false);
      game->lerpCam = GameObject::Create("LerpCam");
      game->lerpCam->AddComponent<Camera>();
      game->lerpCam->SetActive(false);
      game->txtTarget = text("Counter");
      game->missionNoText = text("No");
      game->missionTitleText = text("Title");
      game->missionDetailText = text("Detail");
      game->imgAutoFire = GameObject::Create("AutoFireIcon")->AddComponent<Image>();
      game->headShotScore = 50;
      game->bodyShotScore = 25;
    }
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame(1.0 / 60);
      Input::BeginFrame();
    }
  }
  // Counts real time in frames of 1/60 s, so it moves on even while the game's time scale is 0.
  // Adding 0.5 rounds to the nearest frame: 4.1 * 60 comes out just under 246 as a double, and
  // plain truncation would run 245.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  int Count(const std::string& name) {
    int n = 0;
    for (auto& o : engine.objects())
      if (o->name == name && !o->destroyRequested()) ++n;
    return n;
  }
  std::string Counter() { return game->txtTarget->text; }

  // Declared before the engine, so it is built first and destroyed last: the objects go down while
  // the store and level files are still there.
  LevelResources res;
  Engine engine;
  LevelsManager* levels = nullptr;
  CoinManager* coins = nullptr;
  EnergyManager* energy = nullptr;
  GameManager* game = nullptr;
};

// The fixture is a world itself. In tests that build a local one, calls must go through that one,
// since the fixture's own pointers are still null there.
class MissionControllerTest : public ::testing::Test, public MissionWorld {};

TEST_F(MissionControllerTest, WithoutAFlyOverPlayStartsAtOnce) {
  Open(0, {.flyOver = false, .target = 3});
  EXPECT_FALSE(game->winInstruction->activeSelf());
  EXPECT_TRUE(game->winControls->activeSelf());
  EXPECT_EQ(Counter(), "0/3");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(game->missionNoText->text, "Mission 01");
  EXPECT_EQ(game->missionTitleText->text, "Goal 0-0-0");
  // Only the active set-up is on, and the player stands at its start.
  EXPECT_TRUE(game->missions[0].missionObject->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(game->missions[i].missionObject->activeSelf());
  EXPECT_TRUE(game->player->activeSelf());
  EXPECT_EQ(game->player->transform()->position(), Vec3(0, 2, 0));
  EXPECT_EQ(AnalyticsSdk::SessionCount("mode_selected_Group0_level_started_0"), 1);
}

TEST_F(MissionControllerTest, MissionNumbersHaveAtLeastTwoDigits) {
  // Two digits are a minimum, not a width to cut to: id 8 becomes 09, id 9 needs no padding, and
  // id 99 keeps all three digits of 100.
  struct Case {
    int id;
    const char* text;
  } cases[] = {{0, "Mission 01"}, {8, "Mission 09"}, {9, "Mission 10"}, {99, "Mission 100"}};
  for (const Case& c : cases) EXPECT_EQ(GameManager::MissionNumberText(c.id), c.text) << c.id;
}

TEST_F(MissionControllerTest, TheFlyOverFreezesOnArrivalAndTheBriefingTypesToItsEnd) {
  // Long enough that the flight ends well before the typing does.
  std::string description;
  // Twenty sentences of 23 or 24 characters make 470, which take 23.5 s at 0.05 s each. The 11 s
  // run below type about 220 of them, so text is left when the flight ends.
  for (int i = 0; i < 20; ++i) description += "Word" + std::to_string(i) + " of the briefing. ";
  Open(0, {.flyOver = true, .target = 1, .description = description});
  EXPECT_TRUE(GameManager::isStartLerpCam);
  EXPECT_TRUE(game->lerpCam->activeSelf());
  EXPECT_FALSE(game->winControls->activeSelf());
  // Typing goes on during the flight, one character every 0.05 s.
  Seconds(1);
  size_t typedInFlight = game->missionDetailText->text.size();
  EXPECT_GT(typedInFlight, 15u);
  Seconds(10);
  ASSERT_FALSE(GameManager::isStartLerpCam);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_LE(glm::length(game->lerpCam->transform()->position() - Vec3(0, 10, 30)), 0.1f);
  // Frozen on the target view, the briefing types on to its end at the same pace.
  size_t atArrival = game->missionDetailText->text.size();
  ASSERT_LT(atArrival, description.size());
  Seconds(1);
  // One second at 0.05 s a character is 20, give or take one that falls on either side of the
  // count. The time scale is 0 here, so the typing has to run on real time.
  EXPECT_NEAR(static_cast<double>(game->missionDetailText->text.size() - atArrival), 20, 1);
  Seconds(description.size() * 0.05);
  EXPECT_EQ(game->missionDetailText->text, description);
  EXPECT_FALSE(game->typing());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the typing does not start the game";
}

TEST_F(MissionControllerTest, StartEndsTheTypingAndTheBriefing) {
  Open(0, {.flyOver = true, .target = 1, .description = std::string(400, 'x')});
  Seconds(2);
  size_t typed = game->missionDetailText->text.size();
  game->StartTheGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(game->lerpCam->activeSelf());
  EXPECT_FALSE(game->winInstruction->activeSelf());
  // The typing does not go on behind the hidden briefing.
  Seconds(2);
  EXPECT_EQ(game->missionDetailText->text.size(), typed);
  EXPECT_FALSE(game->typing());
}

TEST_F(MissionControllerTest, TheKillThatReachesTheTargetWinsAndLaterKillsOnlyCount) {
  Open(0, {.target = 3});
  game->OnDieEnemy();
  game->OnDieEnemy();
  EXPECT_EQ(Counter(), "2/3");
  EXPECT_FALSE(GameManager::isMissionCompleted);
  game->OnDieEnemy();
  EXPECT_EQ(Counter(), "3/3");
  EXPECT_TRUE(GameManager::isMissionCompleted);
  // The flag is a signal from OnDieEnemy() to the controller's next frame, which clears it. A
  // fourth kill must not raise it again, or a second ending would begin.
  Frames(1);
  EXPECT_FALSE(GameManager::isMissionCompleted);  // consumed by the controller
  game->OnDieEnemy();
  EXPECT_EQ(Counter(), "4/3");
  EXPECT_FALSE(GameManager::isMissionCompleted);
  // Id 0, never rated: the rating question comes first, 4 s after the win.
  Seconds(3.9);
  EXPECT_FALSE(game->winRateUs->activeSelf());
  // The win was taken up on a frame of its own; 234 more bring the count to 235, still short of
  // the 240 in 4 s, and these 12 bring it to 247.
  Seconds(0.2);
  EXPECT_TRUE(game->winRateUs->activeSelf());
  EXPECT_EQ(Count("PopupLevelComplete"), 0);
  game->RateNo();
  Frames(1);
  EXPECT_EQ(Count("PopupLevelComplete"), 1);
  Seconds(5);
  EXPECT_EQ(Count("PopupLevelComplete"), 1);
}

TEST_F(MissionControllerTest, WithTheFinalKillFilmedOnlyTheFilmCompletesTheMission) {
  Open(1, {.target = 2, .lastBullet = true});
  game->OnDieEnemy();
  EXPECT_FALSE(ShootBullet::lastEnemy);
  game->OnDieEnemy();
  EXPECT_TRUE(ShootBullet::lastEnemy);
  // No weapon to film from in this small scene: the mission completes at once instead of hanging.
  EXPECT_TRUE(GameManager::isMissionCompleted);
  Seconds(4.1);
  EXPECT_EQ(Count("PopupLevelComplete"), 1);
}

TEST_F(MissionControllerTest, DyingAfterTheLastKillStillEndsInSuccess) {
  Open(1, {.target = 1});
  game->OnDieEnemy();
  // Two seconds in, the win is still waiting out its 4 s. The 6 s after the failure flag are
  // enough for either ending to appear, so the missing failure popup is a real result and not one
  // checked too early.
  Seconds(2);
  GameManager::isMissionFailed = true;
  Seconds(6);
  EXPECT_EQ(Count("PopupLevelComplete"), 1);
  EXPECT_EQ(Count("PopupLevelFail"), 0);
  EXPECT_TRUE(game->isFinished);
}

TEST_F(MissionControllerTest, DyingBringsTheFailurePopupAndPaysNothing) {
  Open(0, {.target = 2});
  int before = coins->Coin();
  GameManager::isMissionFailed = true;
  Seconds(4.1);
  EXPECT_EQ(Count("PopupLevelFail"), 1);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(Time::timeScale(), PopupGameplay::kSlowScale);
  EXPECT_EQ(coins->Coin(), before);
  EXPECT_FALSE(levels->ActiveMission()->Completed);
  EXPECT_EQ(AnalyticsSdk::SessionCount("mode_selected_Group0_level_failed_0"), 1);
}

TEST_F(MissionControllerTest, TheRatingQuestionComesAfterEvenMissionsUntilAnsweredYes) {
  struct Case {
    int id;
    int rated;
    bool asks;
  } cases[] = {{0, 0, true}, {1, 0, false}, {2, 0, true}, {3, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.id) + " rated " + std::to_string(c.rated));
    MissionWorld w;
    w.res.store().SetInt("GameRated", c.rated);
    int noBefore = AnalyticsSdk::SessionCount("Rate_No_button_GamePlayScreen");
    w.Open(c.id, {.target = 1});
    w.game->OnDieEnemy();
    w.Seconds(4.1);
    EXPECT_EQ(w.game->winRateUs->activeSelf(), c.asks);
    EXPECT_EQ(w.Count("PopupLevelComplete"), c.asks ? 0 : 1);
    // A skipped question still logs the No event once on the way to the success popup; while the
    // question is open, neither the event nor the popup has come. The count is taken as a
    // difference from before the mission.
    EXPECT_EQ(AnalyticsSdk::SessionCount("Rate_No_button_GamePlayScreen") - noBefore, c.asks ? 0 : 1);
  }
}

TEST_F(MissionControllerTest, RateYesRemembersTheAnswerAndStillShowsTheSuccessPopup) {
  Open(0, {.target = 1});
  game->OnDieEnemy();
  Seconds(4.1);
  ASSERT_TRUE(game->winRateUs->activeSelf());
  game->RateYes();
  Frames(1);
  EXPECT_EQ(GlobalValue::GameRated(), 1);
  EXPECT_EQ(Count("PopupLevelComplete"), 1);
  EXPECT_EQ(AnalyticsSdk::SessionCount("Rate_Yes_button_GamePlayScreen"), 1);
  // The No event is expected next to the Yes: as with a skipped question, it goes with opening the
  // success popup and not with the answer given.
  EXPECT_EQ(AnalyticsSdk::SessionCount("Rate_No_button_GamePlayScreen"), 1);
}

TEST_F(MissionControllerTest, InMissionRateAndShareOpenTheLinksOfTheServiceSettings) {
  res.Write(R"({"packageId": "org.fixture.Sniper", "rateLinkPrefix": "https://rate.fixture.test/app?id=",
                "shareLinkPrefix": "https://share.fixture.test/web?id="})",
            "services");
  ServiceSettings::Reload();
  AppServices::Reset();
  ShareSheet::Reset();
  Open(0, {.target = 1});
  game->OnDieEnemy();
  Seconds(4.1);
  ASSERT_TRUE(game->winRateUs->activeSelf());
  game->RateYes();
  Frames(1);
  auto popups = FindObjectsOfType<PopupGameplay>();
  ASSERT_EQ(popups.size(), 1u);
  popups[0]->BtnRate();
  popups[0]->Share();
  const std::string rate = "https://rate.fixture.test/app?id=org.fixture.Sniper";
  // RateYes() and the popup's own button each open a link, hence two equal entries, each the rate
  // prefix followed by the package id. Sharing joins the same id to its own prefix.
  EXPECT_EQ(AppServices::openedLinks(), (std::vector<std::string>{rate, rate}));
  EXPECT_EQ(ShareSheet::Last().text, "https://share.fixture.test/web?id=org.fixture.Sniper");
  ServiceSettings::Reload();
}

TEST_F(MissionControllerTest, TheAutoFireSwitchInvertsTheStoredValue) {
  res.store().SetInt("AutoFire", 1);
  Open(0, {});
  EXPECT_EQ(game->imgAutoFire->sprite, game->spriteAutoFireOn);
  game->SetAutoFire();
  EXPECT_FALSE(GlobalValue::AutoFire());
  EXPECT_FALSE(GameManager::isAutoFire);
  EXPECT_EQ(game->imgAutoFire->sprite, game->spriteAutoFireOff);
  EXPECT_TRUE(Log::Contains("Auto Fire: False"));
  game->SetAutoFire();
  EXPECT_TRUE(GlobalValue::AutoFire());
  EXPECT_EQ(game->imgAutoFire->sprite, game->spriteAutoFireOn);
}

TEST_F(MissionControllerTest, EveryPausePressMakesAPopupThatSlowsTheGameAndResumeRestoresIt) {
  Open(0, {});
  game->BtnPause();
  // No frame passes between the presses, and still both make a popup: an open one does not block
  // the next.
  game->BtnPause();
  Frames(1);
  EXPECT_EQ(Count("PopupPause"), 2);
  Seconds(0.9);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // One frame and 54 more are short of a second; these 12 pass it, and the slow-down sets in.
  Seconds(0.2);
  EXPECT_FLOAT_EQ(Time::timeScale(), PopupGameplay::kSlowScale);
  auto popups = FindObjectsOfType<PopupGameplay>();
  ASSERT_EQ(popups.size(), 2u);
  // Closing one popup restores full speed at once, before another frame, although the other one is
  // still open.
  popups.back()->BtnResume();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  Frames(1);
  EXPECT_EQ(Count("PopupPause"), 1);
  EXPECT_EQ(AnalyticsSdk::SessionCount("Pause_button_GamePlayScreen"), 2);
}

TEST_F(MissionControllerTest, TheSuccessPopupPaysTheRewardAndBothBonusesAndSaves) {
  // First rewards are 100 per mission position; energy comes with missions 0, 3, 6, ...
  struct Case {
    int id;
    int total;
    int energy;
  } cases[] = {{0, 175, 1}, {1, 275, 0}, {2, 375, 0}, {3, 475, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.id));
    MissionWorld w;
    // Already rated, so missions 0 and 2 go straight to the success popup instead of stopping at
    // the question.
    w.res.store().SetInt("GameRated", 1);
    w.res.store().SetInt("TotalGold", 1000);
    w.Open(c.id, {.target = 1});
    int energyBefore = w.energy->Energy();
    w.game->OnDieEnemy();
    w.Seconds(4.1);
    ASSERT_EQ(w.Count("PopupLevelComplete"), 1);
    GameObject* popup = GameObject::Find("PopupLevelComplete");
    auto value = [&](const char* name) {
      return popup->transform()->Find(std::string("Panel/") + name)->gameObject()->GetComponent<Text>()->text;
    };
    EXPECT_EQ(value("MissionScore"), "1");
    // This label shows the mission's reward, 100 for id 0 and 400 for id 3. The total adds both
    // bonuses in full even after a single kill: 400 + 50 + 25 = 475 for id 3.
    EXPECT_EQ(value("HeadshotScore"), std::to_string((c.id + 1) * 100));
    EXPECT_EQ(value("BodyScore"), "25");
    EXPECT_EQ(value("TotalScore"), std::to_string(c.total));
    EXPECT_EQ(w.coins->Coin(), 1000 + c.total);
    EXPECT_EQ(w.energy->Energy(), energyBefore + c.energy);
    EXPECT_TRUE(w.levels->ActiveMission()->Completed);
    EXPECT_NE(w.res.store().GetString(LevelsManager::kSaveKey, "").find("\"true\""), std::string::npos);
    EXPECT_EQ(AnalyticsSdk::SessionCount("mode_selected_Group0_level_completed_" + std::to_string(c.id)), 1);
  }
}

TEST_F(MissionControllerTest, NextGoesToTheFollowingMissionOrHomeAfterTheLast) {
  struct Case {
    int id;
    const char* scene;
    int nextId;
  } cases[] = {{0, "Loading", 1}, {2, "Loading", 3}, {3, "MainMenu", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.id));
    MissionWorld w;
    w.res.store().SetInt("GameRated", 1);
    w.Open(c.id, {.target = 1});
    w.game->OnDieEnemy();
    w.Seconds(4.1);
    auto popups = FindObjectsOfType<PopupGameplay>();
    ASSERT_EQ(popups.size(), 1u);
    popups[0]->BtnNext();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    w.Frames(1);
    EXPECT_EQ(w.engine.activeSceneName(), c.scene);
    // The managers are read after the scene has changed, so they have to survive the change. After
    // the last mission the active one stays as it was.
    EXPECT_EQ(w.levels->ActiveMission()->Id, c.nextId);
  }
}

TEST_F(MissionControllerTest, TheVideoFromThePopupPays500CoinsOnlyWhenWatched) {
  struct Case {
    VideoOutcome outcome;
    int paid;
  } cases[] = {{VideoOutcome::Finish, 500}, {VideoOutcome::Skip, 0}};
  for (const Case& c : cases) {
    MissionWorld w;
    AdmobManager::ResetFlags();
    w.Open(0, {});
    w.Seconds(2);  // the rewarded video loads
    GameManager::isMissionFailed = true;
    w.Seconds(4.1);
    auto popups = FindObjectsOfType<PopupGameplay>();
    ASSERT_EQ(popups.size(), 1u);
    // Taken once the failure popup is open, so the difference holds the video's pay alone.
    int before = w.coins->Coin();
    AdControls::nextVideo = c.outcome;
    popups[0]->WatchVideo();
    w.Seconds(10);
    EXPECT_EQ(w.coins->Coin(), before + c.paid) << static_cast<int>(c.outcome);
    EXPECT_EQ(w.Count("PopupLevelFail"), 1);  // the popup stays open
  }
}

}  // namespace
}  // namespace ls

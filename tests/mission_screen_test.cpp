// The mission screen over small level files: level buttons, the map slide, mode buttons, start and the
// next-level video.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menus/DamageAlertPopupScript.h"
#include "missions/LevelsManager.h"
#include "missions/MapController.h"
#include "missions/MissionScreenController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdControls.h"
#include "scenes/GameContent.h"
#include "services/AdmobManager.h"
#include "state/EnergyManager.h"
#include "state/ScreenManager.h"
#include "tests/support/LevelFixture.h"

namespace ls {
namespace {

using test::CityPlan;
using test::GroupPlan;
using test::LevelResources;

class MissionScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameContent::Register();
    Log::Clear();
    // The other screens reached from here read the game's own content files.
    for (const auto& f : std::filesystem::directory_iterator(LONGSHOT_SOURCE_RESOURCES))
      if (f.path().filename() != "levels-en.json")
        std::filesystem::copy(f.path(), res.dir() / f.path().filename(),
                              std::filesystem::copy_options::recursive);
  }

  // The managers object over `cities`, then the mission screen after its first frame.
  void Open(const std::vector<CityPlan>& cities) {
    res.Write(cities);
    GameObject* m = Instantiate("MainParent");
    m->name = "MainParent";
    levels = m->GetComponent<LevelsManager>();
    energy = m->GetComponent<EnergyManager>();
    screens = m->GetComponent<ScreenManager>();
    Frames(1);  // its first frame marks it to survive the scene change
    engine.LoadScene("MissionScreen");
    Frames(2);
    screen = MissionScreenController::Instance();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }
  GameObject* Path(const std::string& path) { return GameObject::Find(path); }
  Button* ButtonAt(const std::string& path) {
    GameObject* go = Path(path);
    return go ? go->GetComponent<Button>() : nullptr;
  }
  std::string TextAt(const std::string& path) {
    GameObject* go = Path(path);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Maps in the map layer that are not on their way out.
  std::vector<GameObject*> Maps() {
    std::vector<GameObject*> out;
    for (Transform* t : screen->MapLayer->transform()->children())
      if (!t->gameObject()->destroyRequested()) out.push_back(t->gameObject());
    return out;
  }

  LevelResources res;
  Engine engine;
  LevelsManager* levels = nullptr;
  EnergyManager* energy = nullptr;
  ScreenManager* screens = nullptr;
  MissionScreenController* screen = nullptr;
};

TEST_F(MissionScreenTest, OpensOnTheFirstIncompleteMission) {
  Time::SetTimeScale(0);
  Open({{{{true, false, false}}}, {{{false}}}});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(screens->ActiveScreen, Screen::Mission);
  EXPECT_EQ(levels->ActiveMission()->Id, 1);
  EXPECT_EQ(TextAt("Canvas/CityPlate/CitySelect"), "City0");
  EXPECT_EQ(TextAt("Canvas/MissionDetail/LevelHeader"), "Mission0-0-1");
  EXPECT_EQ(TextAt("Canvas/MissionDetail/LevelNumberText"), "2/3");
  EXPECT_EQ(TextAt("Canvas/MissionDetail/EnergyConsumeText"), "2");
  EXPECT_EQ(TextAt("Canvas/MissionDetail/RewardCoinText"), "200");
  EXPECT_FALSE(Path("Canvas/MissionDetail/CompletedText"));  // shown only for a completed mission
  EXPECT_FALSE(ButtonAt("Canvas/CityBack")->interactable);
  EXPECT_TRUE(ButtonAt("Canvas/CityNext")->interactable);
  ASSERT_EQ(Maps().size(), 1u);
  EXPECT_EQ(Maps()[0]->name, "Map_City0");
}

TEST_F(MissionScreenTest, BrowsingShowsTheSelectedMissionAndItsButtons) {
  Open({{{{true, false, false}}}, {{{false}}}});
  EXPECT_EQ(GameObject::Find("SoundClick"), nullptr);
  ButtonAt("Canvas/MissionDetail/LevelBack")->Click();
  EXPECT_NE(GameObject::Find("SoundClick"), nullptr);  // the screen's buttons click
  EXPECT_EQ(TextAt("Canvas/MissionDetail/LevelHeader"), "Mission0-0-0");
  EXPECT_EQ(TextAt("Canvas/MissionDetail/LevelNumberText"), "1/3");
  EXPECT_EQ(TextAt("Canvas/MissionDetail/RewardCoinText"), "10");  // completed: the replay coins
  EXPECT_TRUE(Path("Canvas/MissionDetail/CompletedText"));
  EXPECT_FALSE(ButtonAt("Canvas/MissionDetail/LevelBack")->interactable);
  ButtonAt("Canvas/MissionDetail/LevelNext")->Click();
  ButtonAt("Canvas/MissionDetail/LevelNext")->Click();
  EXPECT_EQ(TextAt("Canvas/MissionDetail/LevelHeader"), "Mission0-0-2");
  EXPECT_FALSE(ButtonAt("Canvas/MissionDetail/LevelNext")->interactable);
  // Mission 2 is locked (mission 1 is not won): it can be looked at but not played.
  EXPECT_FALSE(ButtonAt("Canvas/MissionDetail/StartButton")->interactable);
  ButtonAt("Canvas/CityNext")->Click();
  EXPECT_EQ(TextAt("Canvas/CityPlate/CitySelect"), "City1");
  EXPECT_FALSE(ButtonAt("Canvas/CityNext")->interactable);
  // The city with Id 1 shows no detail panel; its texts still follow the selection.
  EXPECT_FALSE(screen->MissionDetail->activeSelf());
  EXPECT_EQ(screen->LevelHeader->text, "Mission1-0-0");
  EXPECT_TRUE(screen->startButtons.at(0)->interactable);
  ButtonAt("Canvas/CityBack")->Click();
  EXPECT_TRUE(screen->MissionDetail->activeSelf());
  EXPECT_EQ(TextAt("Canvas/MissionDetail/LevelHeader"), "Mission0-0-1");
}

struct UnlockCase {
  const char* name;
  std::vector<bool> won;
  bool withStartButton;
  std::vector<bool> unlocked;  // lock hidden
  std::vector<bool> clickable;
};

TEST_F(MissionScreenTest, LevelButtonsUnlockOneAfterAnother) {
  const std::vector<UnlockCase> cases = {
      {"nothing won", {false, false, false, false, false}, true, {1, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
      {"missions 0 and 1 won", {true, true, false, false, false}, true, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 1}},
      {"a gap", {true, false, true, false, false}, true, {1, 1, 0, 1, 0}, {1, 1, 1, 1, 1}},
      {"no start button: locked levels are shut",
       {true, true, false, false, false},
       false,
       {1, 1, 1, 0, 0},
       {1, 1, 1, 0, 0}},
  };
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    res.store().DeleteKey("LevelSaveData");
    Open({{{c.won}}});
    ModesDetail& panel = screen->modesDetails.at(0);
    if (!c.withStartButton) {
      panel.startBtn = nullptr;
      screen->UpdateMissionInfo(levels->ActiveMission());
    }
    for (size_t i = 0; i < c.won.size(); ++i) {
      SCOPED_TRACE("level " + std::to_string(i));
      Levels& level = panel.levels.at(i);
      EXPECT_EQ(!level.lockImg->activeSelf(), c.unlocked[i]);
      EXPECT_EQ(level.lockImg->GetComponentInParent<Button>()->interactable, c.clickable[i]);
      // A won mission's button shows its replay coins, the others their first-win coins.
      int first = 100 * static_cast<int>(i + 1);
      EXPECT_EQ(level.txtRewardCredits->text, std::to_string(c.won[i] ? first / 10 : first));
      EXPECT_EQ(level.txtLevelHeader->text, "Mission0-0-" + std::to_string(i));
    }
    levels->Cities.clear();  // nothing to save over the next case
    Destroy(levels->gameObject());
    Frames(1);
  }
}

TEST_F(MissionScreenTest, PickingALevelDecidesWhetherThePanelCanStart) {
  Open({{{{true, true, false, false, false}}}});
  Button* start = screen->modesDetails.at(0).startBtn.get();
  const std::vector<std::pair<int, bool>> picks = {{3, false}, {2, true}, {0, true}, {4, false}, {1, true}};
  for (auto [id, usable] : picks) {
    SCOPED_TRACE(id);
    screen->ClickOnLevelButton(id);
    EXPECT_EQ(levels->ActiveMission()->Id, id);
    EXPECT_EQ(start->interactable, usable);
  }
  // A level past the mode's end leaves the selection and the start button as they were.
  screen->ClickOnLevelButton(5);
  EXPECT_EQ(levels->ActiveMission()->Id, 1);
  EXPECT_TRUE(start->interactable);
}

// A locked mission shuts both PLAY buttons and says which win opens it; an open one says nothing.
TEST_F(MissionScreenTest, ALockedMissionSaysWhyBothPlayButtonsAreShut) {
  Open({{{{true, true, false, false, false}}}});
  Button* panelStart = screen->modesDetails.at(0).startBtn.get();
  Button* detailStart = ButtonAt("Canvas/MissionDetail/StartButton");
  ASSERT_NE(detailStart, nullptr);
  struct Pick {
    int id;
    bool usable;
    const char* reason;
  } picks[] = {
      {3, false, "Win Mission 3 first"}, {2, true, ""}, {0, true, ""}, {4, false, "Win Mission 4 first"}};
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.id);
    screen->ClickOnLevelButton(p.id);
    Frames(1);
    EXPECT_EQ(panelStart->interactable, p.usable);
    EXPECT_EQ(detailStart->interactable, p.usable);
    ASSERT_TRUE(screen->modesDetails.at(0).lockReason && screen->LockReasonText);
    EXPECT_EQ(screen->modesDetails.at(0).lockReason->text, p.reason);
    EXPECT_EQ(screen->LockReasonText->text, p.reason);
    EXPECT_EQ(screen->LockReasonText->gameObject()->activeSelf(), !p.usable);
    // The tile keeps its name readable beside the padlock.
    Levels& tile = screen->modesDetails.at(0).levels.at(static_cast<size_t>(p.id));
    EXPECT_EQ(tile.lockImg->activeSelf(), !p.usable);
    EXPECT_FALSE(tile.txtLevelHeader->text.empty());
    RectTransform* lock = tile.lockImg->GetComponent<RectTransform>();
    Rect header = tile.txtLevelHeader->GetComponent<RectTransform>()->WorldRect();
    EXPECT_LE(lock->WorldRect().Intersect(header).w * lock->WorldRect().Intersect(header).h,
              0.1f * header.w * header.h);
    // A shut PLAY does nothing when pressed.
    if (!p.usable) {
      EXPECT_FALSE(detailStart->Click());
    }
  }
}

TEST_F(MissionScreenTest, DamageTipsNameTheWeaponsDamageAndTheModesRecommendation) {
  struct Case {
    int damage, recommended;
    const char* title;
    const char* message;
  } cases[] = {
      {60, 70, "WEAPON TOO WEAK",
       "SKYWARDEN does 60 damage; Group0 recommends 70. Upgrade it or pick a stronger rifle in the arsenal."},
      {70, 70, "WEAPON READY", "SKYWARDEN does 70 damage; Group0 recommends 70. You are good to go."},
      {90, 70, "WEAPON READY", "SKYWARDEN does 90 damage; Group0 recommends 70. You are good to go."},
      {60, 0, "DAMAGE TIPS", "SKYWARDEN does 60 damage. Upgrade it in the arsenal to finish targets faster."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto a = DamageAlertPopupScript::AdviceFor("SKYWARDEN", c.damage, "Group0", c.recommended);
    EXPECT_EQ(a.title, c.title);
    EXPECT_EQ(a.message, c.message);
  }
  // On the screen: the popup reads the selected weapon and the active mode.
  Open({{{{false, false}}}});
  levels->ActiveMissionGroup()->RecommendedDamage = 500;
  ButtonAt("Canvas/DamageRecommended")->Click();
  Frames(1);
  EXPECT_EQ(TextAt("DamageAlertPopup/Panel/Title"), "WEAPON TOO WEAK");
  EXPECT_NE(TextAt("DamageAlertPopup/Panel/Message").find("Group0 recommends 500"), std::string::npos)
      << TextAt("DamageAlertPopup/Panel/Message");
}

TEST_F(MissionScreenTest, LevelButtonsPastTheModesEndAreHidden) {
  // Mode 0 of city 0 has 5 missions and of city 1 only 2; the panel is shared.
  Open({{{{false, false, false, false, false}}}, {{{true, false}}}});
  ModesDetail& panel = screen->modesDetails.at(0);
  ASSERT_EQ(panel.levels.size(), 5u);
  screen->NextCity();
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    GameObject* button = panel.levels[i].lockImg->transform()->parent()->gameObject();
    EXPECT_EQ(button->activeSelf(), i < 2);
  }
  EXPECT_FALSE(panel.levels[1].lockImg->activeSelf());
  // Back in city 0 the panel is locked again where city 0 has won nothing.
  screen->PreviousCity();
  EXPECT_TRUE(panel.levels[1].lockImg->activeSelf());
  EXPECT_TRUE(panel.levels[4].lockImg->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(MissionScreenTest, ANewMapSlidesInAndTheOldOnesGoWhenItArrives) {
  Open({{{{false}}}, {{{false}}}, {{{false}}}});
  Frames(120);
  ASSERT_EQ(Maps().size(), 1u);
  screen->NextCity();
  ASSERT_EQ(Maps().size(), 2u);
  RectTransform* entering = Maps()[1]->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(entering->anchoredPosition.x, MissionScreenController::kMapEntryOffset);
  Frames(5);
  EXPECT_TRUE(screen->TweenMap);
  EXPECT_LT(entering->anchoredPosition.x, MissionScreenController::kMapEntryOffset);
  EXPECT_GT(entering->anchoredPosition.x, 1);
  // Moving on during the slide: a third map enters right of the moving one.
  float before = entering->anchoredPosition.x;
  screen->NextCity();
  std::vector<GameObject*> maps = Maps();
  ASSERT_EQ(maps.size(), 3u);
  EXPECT_EQ(maps[2]->name, "Map_City2");
  EXPECT_FLOAT_EQ(maps[2]->GetComponent<RectTransform>()->anchoredPosition.x,
                  before + MissionScreenController::kMapEntryOffset);
  Frames(1);
  // The earlier ones ride along, chained 990 apart.
  EXPECT_FLOAT_EQ(
      maps[1]->GetComponent<RectTransform>()->anchoredPosition.x,
      maps[2]->GetComponent<RectTransform>()->anchoredPosition.x - MissionScreenController::kMapSpacing);
  int frames = 0;
  while (screen->TweenMap && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(screen->TweenMap);
  EXPECT_GT(frames, 30);  // a slide, not a jump
  maps = Maps();
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->name, "Map_City2");
  EXPECT_EQ(maps[0]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{0, 0}));
  EXPECT_EQ(screen->Maps.size(), 1u);
}

TEST_F(MissionScreenTest, AModeButtonSelectsTheModeOpensItsPanelAndLogsItsId) {
  // One city with 13 modes, so the map has a button for mode 12.
  CityPlan thirteen(13, GroupPlan{{false, false}});
  thirteen[12].missions = {true, false};
  Open({thirteen});
  for (int id : {1, 12}) {
    SCOPED_TRACE(id);
    Log::Clear();
    Button* mode = ButtonAt("Canvas/MapLayer/Map_City0/Mode" + std::to_string(id));
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->Click());
    EXPECT_TRUE(Log::Contains("Logging firebase Event: mode_clicked_" + std::to_string(id)));
    EXPECT_EQ(levels->ActiveMissionGroup()->Id, id);
    EXPECT_EQ(levels->ActiveMission()->Id, id == 12 ? 1 : 0);
    EXPECT_TRUE(screen->modesDetails.at(id).modes->activeSelf());
    EXPECT_EQ(screen->modesDetails.at(id).title->text, "Group" + std::to_string(id));
    EXPECT_EQ(screens->ActiveScreen, Screen::MissionMode);
    ButtonAt("Canvas/Modes/Mode" + std::to_string(id) + "/CloseButton")->Click();
    EXPECT_FALSE(screen->modesDetails.at(id).modes->activeSelf());
    EXPECT_EQ(screens->ActiveScreen, Screen::Mission);
  }
}

TEST_F(MissionScreenTest, AMapsModeButtonsWorkBeforeItsFirstFrame) {
  Open({{{{false}}}, {{{false}}, {{false}}}});
  screen->NextCity();  // the new map is made now; its first frame comes with the next one
  ASSERT_TRUE(ButtonAt("Canvas/MapLayer/Map_City1/Mode1")->Click());
  EXPECT_EQ(levels->ActiveCity()->Id, 1);
  EXPECT_EQ(levels->ActiveMissionGroup()->Id, 1);
}

TEST_F(MissionScreenTest, TheTopBarsBackClosesAnOpenModeThenLeaves) {
  Open({{{{false}}, {{false}}}});
  ASSERT_TRUE(ButtonAt("Canvas/MapLayer/Map_City0/Mode1")->Click());
  ASSERT_EQ(screens->ActiveScreen, Screen::MissionMode);
  Button* back = ButtonAt("TopBar/Bar/BackButton");
  ASSERT_NE(back, nullptr);
  back->Click();
  EXPECT_FALSE(screen->modesDetails.at(1).modes->activeSelf());
  EXPECT_EQ(screens->ActiveScreen, Screen::Mission);
  EXPECT_EQ(engine.activeSceneName(), "MissionScreen");
  back->Click();
  for (int i = 0; i < 120 && engine.activeSceneName() == "MissionScreen"; ++i) Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "WeaponScreen_New");
}

// A map on its way out takes no clicks, and nothing starts a locked mission, whichever button is pressed.
TEST_F(MissionScreenTest, ALockedMissionCannotBeStartedThroughTheOldMapDuringTheSlide) {
  Open({{{{false}}, {{false}}, {{true, false}}}, {{{false}}, {{false}}, {{false, false}}}});
  Engine::RegisterScene("Loading", [] { GameObject::Create("LoadingSet"); });
  screen->NextCity();
  ASSERT_EQ(levels->ActiveCity()->Id, 1);
  Log::Clear();
  // The presses of the report: the old map's mode, the mode's second level, its PLAY.
  for (const char* path :
       {"Canvas/MapLayer/Map_City0/Mode2", "Canvas/Modes/Mode2/Level1", "Canvas/Modes/Mode2/StartButton"})
    if (Button* b = ButtonAt(path)) b->Click();
  // Straight calls as well: the second mission of the new city's mode is locked.
  levels->ChangeMissionGroup(2);
  levels->ClickOnMission(1);
  ASSERT_EQ(levels->ActiveCity()->Id, 1);
  ASSERT_EQ(levels->ActiveMission()->Id, 1);
  screen->StartGame();
  Frames(30);
  EXPECT_EQ(engine.activeSceneName(), "MissionScreen");
  EXPECT_FALSE(Log::Contains("Start_Game_Button_MissionScreen"));
  EXPECT_FALSE(Log::Contains("mode_clicked_2")) << "the old map's mode button took a click";
}

TEST_F(MissionScreenTest, StartNeedsEnergy) {
  Open({{{{false, false}, false, "Dockside"}}});
  Engine::RegisterScene("Dockside", [] { GameObject::Create("DocksideSet"); });
  // The popup's own template may come from elsewhere; a stand-in shows that one was made.
  if (!Templates::Has(screen->EnergyBuyPopup))
    Templates::Register(screen->EnergyBuyPopup,
                        [](Transform* parent) { return GameObject::Create("EnergyPopup", parent); });
  energy->SetEnergy(0);
  Log::Clear();
  ButtonAt("Canvas/MissionDetail/StartButton")->Click();
  Frames(90);
  EXPECT_EQ(engine.activeSceneName(), "MissionScreen");
  EXPECT_FALSE(Log::Contains("Start_Game_Button_MissionScreen"));
  EXPECT_FALSE(Log::Contains("Logging firebase Event"));
  EXPECT_NE(GameObject::Find(screen->EnergyBuyPopup), nullptr);

  energy->SetEnergy(1);
  ButtonAt("Canvas/MissionDetail/StartButton")->Click();
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Start_Game_Button_MissionScreen"));
  EXPECT_EQ(energy->Energy(), 1);  // starting leaves the balance alone
  for (int i = 0; i < 240 && engine.activeSceneName() != "Dockside"; ++i) Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "Dockside");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: LoadingScreen"));
}

TEST_F(MissionScreenTest, TheNextLevelVideoWinsTheMissionAndReopensOnTheNextOne) {
  Open({{{{true, false, false}}}});
  Handle<MissionScreenController> old = screen;
  AdControls::Reset();
  AdControls::nextVideo = VideoOutcome::Finish;
  ButtonAt("Canvas/WatchVideoNextLevel")->Click();
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Watch_Video_Button_MenuScreen"));
  EXPECT_TRUE(AdmobManager::isNextLevel);
  for (int i = 0; i < 60 * 20 && old; ++i) Frames(1);
  ASSERT_FALSE(old) << "the screen was not opened afresh";
  EXPECT_FALSE(AdmobManager::isNextLevel);
  EXPECT_TRUE(levels->Cities[0]->MissionGroups[0]->Missions[1]->Completed);
  EXPECT_EQ(res.store().GetString("LevelSaveData"),
            R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "true", "true", "false" ]} ]} ]})");
  Frames(2);
  EXPECT_EQ(engine.activeSceneName(), "MissionScreen");
  ASSERT_TRUE(MissionScreenController::HasInstance());
  EXPECT_EQ(levels->ActiveMission()->Id, 2);
  EXPECT_EQ(TextAt("Canvas/MissionDetail/LevelHeader"), "Mission0-0-2");
  // The old screen's handlers went with it: only the new screen listens.
  EXPECT_EQ(levels->MissionChanged.Count(), 1u);
}

TEST_F(MissionScreenTest, TheCoinAndEnergyVideosAskForTheirRewards) {
  Open({{{{false}}}});
  AdmobManager::ResetFlags();
  Log::Clear();
  ButtonAt("Canvas/WatchVideoCash")->Click();
  EXPECT_TRUE(AdmobManager::isCash);
  EXPECT_EQ(AdmobManager::Instance()->cashReward, 2000);
  ButtonAt("Canvas/WatchVideoEnergy")->Click();
  EXPECT_TRUE(AdmobManager::isEnergy);
  EXPECT_EQ(AdmobManager::Instance()->energyReward, 1);
  EXPECT_FALSE(Log::Contains("Logging firebase Event"));  // these two log no event
  AdmobManager::ResetFlags();
}

TEST_F(MissionScreenTest, BackLogsAndGoesToTheWeaponScreen) {
  Open({{{{false}}}});
  ButtonAt("Canvas/BackButton")->Click();
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Back_Button_MissionScreen"));
  for (int i = 0; i < 120 && engine.activeSceneName() == "MissionScreen"; ++i) Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "WeaponScreen");
}

}  // namespace
}  // namespace ls

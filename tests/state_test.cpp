// The player state facades, the managers object and the boot flow.
#include <gtest/gtest.h>

#include "missions/Loading.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/HitEffects.h"
#include "platform/physics/Physics.h"
#include "state/CoinManager.h"
#include "state/DataManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"
#include "state/Enums.h"
#include "state/GameLayers.h"
#include "state/GlobalValue.h"
#include "state/Initializer.h"
#include "state/ScreenManager.h"
#include "state/SettingsManager.h"
#include "state/SoundManager.h"
#include "state/mu_GlobalValue.h"
#include "tests/GameFixture.h"
#include "weapons/WeaponsManager.h"

namespace ls::testing {
namespace {

// Checks the game's state from several sides: the keys stored through Prefs, the static facades
// that read and write them, and the components that act on them. Tests that depend on stored
// values write them first and then enter a scene or add a component, since the values are picked
// up at that point. Frames and Seconds then move the game forward, and the checks compare what was
// read, written back, created or removed.
class StateTest : public GameFixture {};

TEST_F(StateTest, FreshInstallReadsDefaults) {
  Enter("Splash");
  Frames(1);
  EXPECT_EQ(GlobalValue::TotalGold(), 0);
  // Zero is the value with sound on: the click test below gets sound copies with 0 and none with
  // 1.
  EXPECT_EQ(GlobalValue::SoundHandler(), 0);
  EXPECT_FALSE(GlobalValue::AutoFire());
  EXPECT_EQ(GlobalValue::WeaponsData(), "");
  EXPECT_TRUE(SettingsManager::IS_BLOOD_ACTIVE);
  ASSERT_TRUE(SoundManager::Instance);
  EXPECT_FLOAT_EQ(SoundManager::Instance->musicVolume, 1);
  EXPECT_FLOAT_EQ(SoundManager::Instance->otherVolume, 1);
  GameObject* managers = GameObject::FindWithTag("MainScripts");
  ASSERT_NE(managers, nullptr);
  EXPECT_EQ(managers->name, "MainParent");
  EXPECT_EQ(managers->GetComponent<ScreenManager>()->ActiveScreen, Screen::Splash);
  // The balances and the weapon carried into missions.
  EXPECT_EQ(managers->GetComponent<CoinManager>()->Coin(), 0);
  EXPECT_EQ(managers->GetComponent<DiamondManager>()->Diamond(), 0);
  auto* energy = managers->GetComponent<EnergyManager>();
  // Compared with the component's own maximum, so a fresh install must start with full energy
  // whatever that maximum is.
  EXPECT_EQ(energy->Energy(), energy->MaxEnergy);
  EXPECT_EQ(Prefs::GetString("SelectedWeaponName", "SKYWARDEN"), "SKYWARDEN");
  EXPECT_EQ(managers->GetComponent<WeaponsManager>()->SelectedWeaponName, "SKYWARDEN");
}

// The rule is "not zero", so 2 and -1 read as true. The blood switch further down follows another
// rule, where a stored 2 is off.
TEST_F(StateTest, BooleansReadAnyNonZeroAsTrue) {
  struct Case {
    int stored;
    bool expected;
  } cases[] = {{1, true}, {0, false}, {2, true}, {-1, true}};
  for (auto c : cases) {
    Prefs::SetInt("AutoFire", c.stored);
    EXPECT_EQ(GlobalValue::GetBool("AutoFire"), c.expected) << c.stored;
    EXPECT_EQ(GlobalValue::AutoFire(), c.expected) << c.stored;
  }
  GlobalValue::SetBool("AutoFire", true);
  EXPECT_EQ(Prefs::GetInt("AutoFire"), 1);
  GlobalValue::SetAutoFire(false);
  // The default 7 tells a stored 0 from a missing key: if SetAutoFire(false) deleted the key, this
  // would read 7.
  EXPECT_EQ(Prefs::GetInt("AutoFire", 7), 0);
}

TEST_F(StateTest, FacadesShareTheStore) {
  GlobalValue::SetTotalGold(1234);
  EXPECT_EQ(mu_GlobalValue::TotalDiamond(), 1234);  // the same key, "TotalGold"
  EXPECT_EQ(mu_GlobalValue::TotalCoin(), 0);        // "TotalCoins", which nothing writes
  // Writes are visible in both directions: the 1234 set through the first facade becomes 7 here,
  // so neither facade may keep a cached copy.
  mu_GlobalValue::SetTotalDiamond(7);
  EXPECT_EQ(GlobalValue::TotalGold(), 7);
  GlobalValue::SetCurrentWeaponID(3);
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 3);
  mu_GlobalValue::SetFirstOpen(1);
  EXPECT_EQ(GlobalValue::FirstOpen(), 1);
  // The coin owner writes the same key the loadout screens read as "diamonds".
  GameObject* owner = GameObject::Create("Coins");
  auto* coins = owner->AddComponent<CoinManager>();
  coins->SetCoin(640);
  EXPECT_EQ(mu_GlobalValue::TotalDiamond(), 640);
  EXPECT_EQ(mu_GlobalValue::TotalCoin(), 0);
}

// The managers object outlives its scene, so each new Splash could add another one. After four
// entries in all the count must still be 1.
TEST_F(StateTest, ReenteringASceneWithAnInitializerMakesNoSecondManagersObject) {
  Enter("Splash");
  Frames(1);
  EXPECT_EQ(CountNamed("MainParent"), 1);
  for (int i = 0; i < 3; ++i) {
    Enter("Splash");
    Frames(2);
  }
  EXPECT_EQ(CountNamed("MainParent"), 1);
  EXPECT_NE(Initializer::ins.get(), nullptr);
}

TEST_F(StateTest, ClickSoundsHonourSoundHandler) {
  Enter("Splash");
  Frames(1);
  SoundManager* sm = SoundManager::Instance.get();
  ASSERT_NE(sm, nullptr);
  struct Case {
    // Member function pointers let one table drive all four methods, each paired with the object
    // name its sound copy carries.
    void (SoundManager::*play)();
    const char* templateName;
  } cases[] = {{&SoundManager::ButtonClickSound, "SoundClick"},
               {&SoundManager::ButtonClickSimpleSound, "ButtonClick"},
               {&SoundManager::SelectClickSound, "SelectClick"},
               {&SoundManager::SwapClickSound, "SwapClick"}};
  // The muted pass runs first, so its count of 0 cannot be disturbed by copies from the audible
  // pass.
  Prefs::SetInt("SoundHandler", 1);
  for (auto c : cases) {
    (sm->*c.play)();
    EXPECT_EQ(CountNamed(c.templateName), 0) << c.templateName;
  }
  Prefs::SetInt("SoundHandler", 0);
  for (auto c : cases) {
    (sm->*c.play)();
    EXPECT_EQ(CountNamed(c.templateName), 1) << c.templateName;
  }
  // Each copy removes itself after two seconds.
  Seconds(2.1);
  for (auto c : cases) EXPECT_EQ(CountNamed(c.templateName), 0) << c.templateName;
}

TEST_F(StateTest, StoredMusicVolumeZeroIsAppliedFromTheFirstFrameAndWrittenBack) {
  // Stored before the scene is entered, because the sound manager applies it while starting. A
  // stored 0 must not be taken for a missing key, which would give volume 1.
  Prefs::SetFloat("MusicVolume", 0);
  Enter("Splash");
  Frames(1);
  SoundManager* sm = SoundManager::Instance.get();
  ASSERT_NE(sm, nullptr);
  EXPECT_FLOAT_EQ(sm->Theme->volume, 0);
  // City stays at 1 while the music volume is 0, so it does not follow the same setting as Theme.
  EXPECT_FLOAT_EQ(sm->City->volume, 1);
  EXPECT_EQ(store.TypeOf("MusicVolume"), KeyValueStore::StoredType::Float);
  // The default 9 differs from each expected volume, so reading 0 here and 1 below proves that the
  // keys exist.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", 9), 0);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("OtherVolume", 9), 1);  // written back too
  // One call must change both the live source and the stored key, with no restart in between.
  sm->SetOtherVolume(0.25f);
  EXPECT_FLOAT_EQ(sm->Shoot->volume, 0.25f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("OtherVolume"), 0.25f);
}

// A missing key or 1 means on. Other numbers mean off, so 2 gives false here although GetBool
// would give true for it.
TEST_F(StateTest, BloodIsOnOnlyForStoredOne) {
  struct Case {
    std::optional<int> stored;
    bool on;
  } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
  for (auto c : cases) {
    if (c.stored)
      Prefs::SetInt("bloodactive", *c.stored);
    else
      Prefs::DeleteKey("bloodactive");
    // The flag is static and keeps the previous case's value until a new component reads the key,
    // so each case needs its own object.
    GameObject* go = GameObject::Create("Settings");
    go->AddComponent<SettingsManager>();
    // The -99 only labels the missing-key case in a failure message.
    EXPECT_EQ(SettingsManager::IS_BLOOD_ACTIVE, c.on) << (c.stored ? *c.stored : -99);
    Destroy(go);
    Frames(1);
  }
  // The setter changes the key and the flag together: the stored -1 left by the last case becomes
  // 0 without a new component.
  SettingsManager::SetBloodStatus(false);
  EXPECT_EQ(Prefs::GetInt("bloodactive", 1), 0);
  EXPECT_FALSE(SettingsManager::IS_BLOOD_ACTIVE);
}

// The kit owns no game rule: the game's start tells it the layers and hands it the stored switch.
TEST_F(StateTest, TheGameTellsTheKitItsLayersAndItsStoredBloodSwitch) {
  // No scene is entered in this test, so the layers must already be known when the kit builds its
  // objects.
  FpsPlayer* player = FpsPlayer::Build({0, 1, 0});
  FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 10}, 180);
  FpsWeapon* weapon = FpsWeapon::Build(player, WeaponSettings{});
  EXPECT_EQ(Physics::LayerToName(player->gameObject()->layer), "Player");
  EXPECT_EQ(Physics::LayerToName(weapon->gameObject()->layer), "Weapon");
  EXPECT_EQ(Physics::LayerToName(enemy->gameObject()->layer), "Enemy");
  EXPECT_EQ(enemy->gameObject()->layer, GameLayers::Enemy);
  struct Case {
    std::optional<int> stored;
    bool blood;
  } cases[] = {{std::nullopt, true}, {0, false}, {1, true}, {2, false}};
  // No SettingsManager component is created in this loop, so the answer must follow the stored key
  // on each call. A value cached in the first case, true, would fail in the second, where 0 is
  // stored.
  for (auto c : cases) {
    if (c.stored)
      Prefs::SetInt("bloodactive", *c.stored);
    else
      Prefs::DeleteKey("bloodactive");
    EXPECT_EQ(HitEffects::BloodActive(), c.blood) << (c.stored ? *c.stored : -99);
  }
  SettingsManager::SetBloodStatus(true);
  EXPECT_TRUE(HitEffects::BloodActive());
  SettingsManager::SetBloodStatus(false);
  EXPECT_FALSE(HitEffects::BloodActive());
}

TEST_F(StateTest, SplashChangesToMainMenuThreeGameSecondsAfterItsFirstFrame) {
  Enter("Splash");  // the splash's first frame
  // The two waits bracket the limit: 2.95 seconds is just short of three, and another 0.1 brings
  // the total to 3.05.
  Seconds(2.95);
  EXPECT_EQ(engine->activeSceneName(), "Splash");
  Seconds(0.1);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
  EXPECT_EQ(CountNamed("MainParent"), 1);  // the managers object came along
}

TEST_F(StateTest, SplashNeverChangesAtTimeScaleZero) {
  Enter("Splash");
  // At scale 0 game time stands still, so these thirty seconds add nothing to the splash's wait.
  // It still needs its three seconds after the scale returns to 1.
  Time::SetTimeScale(0);
  Seconds(30);
  EXPECT_EQ(engine->activeSceneName(), "Splash");
  Time::SetTimeScale(1);
  Seconds(3.05);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
}

// Only letter case is forgiven. An inner or trailing space, a part of a name and an empty text all
// throw, and so does "10", although 10 is the number behind CharactersPanel.
TEST(EnumsTest, ParseEnumIgnoresCaseAndRejectsUnknownNames) {
  struct Case {
    const char* text;
    Screen expected;
  } cases[] = {{"MainMenu", Screen::MainMenu},
               {"mainmenu", Screen::MainMenu},
               {"MAINMENU", Screen::MainMenu},
               {"charactersPanel", Screen::CharactersPanel},
               {"splash", Screen::Splash}};
  for (auto c : cases) EXPECT_EQ(Enums::ParseEnum<Screen>(c.text), c.expected) << c.text;
  for (const char* bad : {"", "Main Menu", "MainMenu ", "Menu", "10"})
    EXPECT_THROW(Enums::ParseEnum<Screen>(bad), std::invalid_argument) << bad;
  EXPECT_EQ(Enums::ParseEnum<Upgrade>("scope"), Upgrade::Scope);
  EXPECT_EQ(Enums::ParseEnum<CoinType>("DIAMOND"), CoinType::Diamond);
  EXPECT_EQ(Enums::ParseEnum<Enums::Action>("speak"), Enums::Action::Speak);
  // Pins the numeric values, which a member inserted earlier in the enum could shift.
  EXPECT_EQ(static_cast<int>(Screen::CharactersPanel), 10);
  EXPECT_EQ(static_cast<int>(Upgrade::Clip), 5);
}

TEST_F(StateTest, LoadingRemovesTheTopBarSetsTheScreenAndLoadsInTheBackground) {
  // Registers the scene only when the name is free, so one already registered under it is kept.
  if (!Engine::HasScene("ShantyTown"))
    Engine::RegisterScene("ShantyTown", [] { GameObject::Create("Street"); });
  Enter("Splash");
  Frames(1);
  GameObject* topBar = GameObject::Create("TopBar");
  topBar->tag = "TopBar";
  // Without this the bar would disappear with the old scene, and its removal would say nothing
  // about what Loading does.
  DontDestroyOnLoad(topBar);
  // The handle turns false once its object is destroyed, so it can be tested after the scene
  // change, when the raw pointer can no longer be used.
  Handle<GameObject> bar = topBar;
  // Entered with time stopped, so the check for scale 1 below shows that the loading scene starts
  // time again.
  Time::SetTimeScale(0);
  Enter("Loading");
  EXPECT_FALSE(bar) << "the top bar is destroyed when the loading scene is created";
  EXPECT_EQ(GameObject::FindWithTag("MainScripts")->GetComponent<ScreenManager>()->ActiveScreen,
            Screen::Weapon);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  auto* loading = FindObjectOfType<Loading>();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->operation);
  EXPECT_EQ(loading->operation->sceneName, loading->sceneToLoad);
  // Only growth is checked, so the test does not depend on how fast loading advances.
  float before = loading->progress();
  Frames(5);
  EXPECT_GT(loading->progress(), before);
  // The shared pointer and the copied name outlive the component, so the last checks can use them
  // once the loading pointer is no longer valid.
  std::shared_ptr<AsyncOperation> op = loading->operation;
  std::string target = loading->sceneToLoad;
  Seconds(1);  // the loading scene and its component are gone after this
  EXPECT_EQ(engine->activeSceneName(), target);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1);
}

TEST_F(StateTest, DataManagerCountsForDisplayOnly) {
  GameObject* go = GameObject::Create("Data");
  auto* dm = go->AddComponent<DataManager>();
  GameObject* label = GameObject::Create("Label");
  dm->txtCoins = label->AddComponent<Text>();
  DataManager::Instance()->AddCoins(5);
  DataManager::Instance()->AddCoins(7);
  // The label shows the running sum, 5 + 7 = 12, while the stored gold stays at 0.
  EXPECT_EQ(dm->txtCoins->text, "12");
  EXPECT_EQ(GlobalValue::TotalGold(), 0);
  // A second instance removes its own object.
  GameObject* dup = GameObject::Create("Duplicate");
  dup->AddComponent<DataManager>();
  // One frame lets the removal take effect before the count. The first instance must stay the
  // current one.
  Frames(1);
  EXPECT_EQ(CountNamed("Duplicate"), 0);
  EXPECT_EQ(DataManager::Instance(), dm);
}

}  // namespace
}  // namespace ls::testing

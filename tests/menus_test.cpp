// The main menu, the top bar and the menu popups, driven through their buttons as a player would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

#include "menus/DailyRewardPanel.h"
#include "menus/ExchangePopup.h"
#include "menus/MainMenuController.h"
#include "menus/PanelManager.h"
#include "menus/SettingsPopupController.h"
#include "menus/TopBarController.h"
#include "platform/audio/AudioSource.h"
#include "platform/sdk/AdControls.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AppServices.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/DailyRewards.h"
#include "platform/sdk/LinkOpener.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/sdk/VideoAdNetwork.h"
#include "platform/ui/Widgets.h"
#include "services/AdmobManager.h"
#include "services/OtherGameAD.h"
#include "services/ServiceSettings.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

class MenusTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    AnalyticsSdk::Reset();
    AdControls::Reset();
    VideoAdNetwork::Reset();
    VideoAdNetwork::fillSeconds = -1;
    AdmobManager::ResetFlags();
    LinkOpener::Reset();
    ShareSheet::Reset();
    AppServices::Reset();
    clock.SetLocal("2026-06-10T18:00:00");
  }
  void TearDown() override {
    AdmobManager::ResetFlags();
    VideoAdNetwork::Reset();
    AdControls::Reset();
    GameFixture::TearDown();
  }
  // Boots through the splash into the main menu.
  void ToMainMenu() {
    Enter("Splash");
    Seconds(3.2);
    ASSERT_EQ(engine->activeSceneName(), "MainMenu");
    managers = GameObject::FindWithTag("MainScripts");
    ASSERT_NE(managers, nullptr);
  }
  void Click(const std::string& path) {
    GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    ClickResult r = UiEvents::ClickObject(go);
    ASSERT_TRUE(r.clicked()) << path << ": " << r.detail;
    Frames(1);
  }
  std::string TextAt(const std::string& path) {
    GameObject* go = At(path);
    if (!go) return "<none>";
    if (auto* f = go->GetComponent<InputField>()) return f->text();
    Text* t = go->GetComponent<Text>();
    if (!t) t = go->GetComponentInChildren<Text>(true);
    return t ? t->text : "<no text>";
  }
  Screen ScreenValue() { return managers->GetComponent<ScreenManager>()->ActiveScreen; }
  CoinManager* Coins() { return managers->GetComponent<CoinManager>(); }
  DiamondManager* Diamonds() { return managers->GetComponent<DiamondManager>(); }
  EnergyManager* Energy() { return managers->GetComponent<EnergyManager>(); }

  GameObject* managers = nullptr;
};

TEST_F(MenusTest, EveryButtonLogsItsEventSetsTheScreenAndOpensItsPopup) {
  struct Case {
    const char* button;
    const char* event;    // logged exactly once by the press
    Screen screen;        // the screen value afterwards
    const char* caption;  // the back button's caption afterwards
    const char* popup;    // a root object that opens, or ""
  } cases[] = {
      {"Canvas/SettingsButton", "Settings_Button_MenuScreen", Screen::MainMenu, "Exit", "SettingsPopup"},
      {"Canvas/StoreButton", "Store_Button_MenuScreen", Screen::TopStore, "Exit", "StorePopup"},
      {"Canvas/ShareButton", "Share_Button_MenuScreen", Screen::MainMenu, "Exit", ""},
      {"Canvas/RateButton", "RateUs_Button_MenuScreen", Screen::MainMenu, "Exit", ""},
      {"Canvas/MoreGamesButton", "More_Button_MenuScreen", Screen::MainMenu, "Exit", ""},
      {"Canvas/WatchVideoButton", "Watch_Video_Button_MenuScreen", Screen::MainMenu, "Exit", ""},
      {"Canvas/ExitButton", "Exit_Button_MenuScreen", Screen::MainMenu, "Exit", "ExitPopup"},
      {"TopBar/Bar/BackButton", "Exit_Button_MenuScreen", Screen::MainMenu, "Exit", "ExitPopup"},
      {"TopBar/Bar/EnergyButton", "Energy_Button_TopMenuBar", Screen::MainMenu, "Exit", ""},
      {"TopBar/Bar/StoreButton", "Store_Button_TopMenuBar", Screen::MainMenu, "Exit", "StorePopup"},
      {"TopBar/Bar/DailyRewardButton", "TimeReward_Button_TopMenuBar", Screen::MainMenu, "Exit",
       "TimedRewardPopup"},
      {"TopBar/Bar/WatchVideoButton", "Watch_Video_Button_MenuScreen", Screen::MainMenu, "Exit", ""},
      {"Canvas/DailyRewardButton", nullptr, Screen::DailyReward, "Back", ""},
      {"Canvas/PlayButton", "Play_Button_MenuScreen", Screen::MainMenu, "Back", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    TearDown();
    store = MemoryStore();
    SetUp();
    ToMainMenu();
    Click(c.button);
    if (c.event) {
      EXPECT_EQ(AnalyticsSdk::SessionCount(c.event), 1) << c.event;
    }
    // Nothing else but the press's own event.
    EXPECT_EQ(AnalyticsSdk::SessionEvents().size(), c.event ? 1u : 0u);
    EXPECT_EQ(ScreenValue(), c.screen);
    EXPECT_EQ(TextAt("TopBar/Bar/BackButton"), c.caption);
    if (*c.popup) {
      EXPECT_NE(At(c.popup), nullptr) << c.popup;
    }
  }
  // The play button leaves for the weapon screen in the background.
  Seconds(1);
  EXPECT_EQ(engine->activeSceneName(), "WeaponScreen");
}

TEST_F(MenusTest, LinksAndTheShareSheetUseTheSettings) {
  ToMainMenu();
  Click("Canvas/ShareButton");
  Click("Canvas/RateButton");
  Click("Canvas/MoreGamesButton");
  // The game's own placeholders from resources/services.json.
  EXPECT_EQ(ShareSheet::Last().title, MainMenuController::kShareTitle);
  EXPECT_EQ(ShareSheet::Last().text, "https://longshot.example/games/details?id=example.longshot.Longshot");
  ASSERT_EQ(LinkOpener::Opened().size(), 2u);
  EXPECT_EQ(LinkOpener::Opened()[0], "https://longshot.example/store/details?id=example.longshot.Longshot");
  EXPECT_EQ(LinkOpener::Opened()[1], "https://longshot.example/developer");
}

TEST_F(MenusTest, MissingOrBrokenLinkSettingsFallBackToDefaults) {
  const ServiceSettings defaults;
  struct Case {
    const char* json;
    std::string share, developer, gameId;
    bool testAds;
    std::string packageId;
  } cases[] = {
      {"", defaults.shareLinkPrefix, defaults.developerPage, defaults.gameId, defaults.testAds,
       defaults.packageId},
      {"{ not json", defaults.shareLinkPrefix, defaults.developerPage, defaults.gameId, defaults.testAds,
       defaults.packageId},
      {R"({"gameId": 42, "testAds": "false"})", defaults.shareLinkPrefix, defaults.developerPage, "42", false,
       defaults.packageId},
      {R"j({"shareLinkPrefix": "", "developerPage": "javascript:alert(1)"})j", defaults.shareLinkPrefix,
       defaults.developerPage, defaults.gameId, defaults.testAds, defaults.packageId},
      {R"({"shareLinkPrefix": "https://example.org/g?id=", "developerPage": ["x"]})",
       "https://example.org/g?id=", defaults.developerPage, defaults.gameId, defaults.testAds,
       defaults.packageId},
      // The identifier goes into links as it stands: only dotted words of a reverse domain.
      {R"({"packageId": "org.example.Game-2_b"})", defaults.shareLinkPrefix, defaults.developerPage,
       defaults.gameId, defaults.testAds, "org.example.Game-2_b"},
      {R"({"packageId": "single"})", defaults.shareLinkPrefix, defaults.developerPage, defaults.gameId,
       defaults.testAds, defaults.packageId},
      {R"({"packageId": "org.x&ref=y"})", defaults.shareLinkPrefix, defaults.developerPage, defaults.gameId,
       defaults.testAds, defaults.packageId},
      {R"({"packageId": "org..example"})", defaults.shareLinkPrefix, defaults.developerPage, defaults.gameId,
       defaults.testAds, defaults.packageId},
      {R"({"packageId": ".org.example"})", defaults.shareLinkPrefix, defaults.developerPage, defaults.gameId,
       defaults.testAds, defaults.packageId},
  };
  for (const auto& c : cases) {
    ServiceSettings s = ServiceSettings::FromJson(c.json);
    EXPECT_EQ(s.shareLinkPrefix, c.share) << c.json;
    EXPECT_EQ(s.developerPage, c.developer) << c.json;
    EXPECT_EQ(s.gameId, c.gameId) << c.json;
    EXPECT_EQ(s.testAds, c.testAds) << c.json;
    EXPECT_EQ(s.packageId, c.packageId) << c.json;
  }
  OtherGameAD other;
  other.OtherGameADOnClick(ServiceSettings::Current().otherGames.at(0));
  EXPECT_EQ(AppServices::openedLinks().back(), ServiceSettings::Current().otherGames.at(0));
  LinkOpener::Reset();
  EXPECT_FALSE(LinkOpener::Open("file:///etc/passwd"));
  EXPECT_FALSE(LinkOpener::Open("https://example.org/a\nb"));
  EXPECT_TRUE(LinkOpener::Opened().empty());
}

TEST_F(MenusTest, BackButtonActsByTheScreenValue) {
  ToMainMenu();
  // Daily reward panel: hidden again, caption back to "Exit", screen back to the main menu.
  Click("Canvas/DailyRewardButton");
  EXPECT_TRUE(At("Canvas/DailyRewardPanel")->activeInHierarchy());
  Click("TopBar/Bar/BackButton");
  EXPECT_FALSE(At("Canvas/DailyRewardPanel")->activeInHierarchy());
  EXPECT_EQ(TextAt("TopBar/Bar/BackButton"), "Exit");
  EXPECT_EQ(ScreenValue(), Screen::MainMenu);
  // The store's screen value: only the click sound.
  Click("Canvas/StoreButton");
  Destroy(At("StorePopup"));
  Frames(1);
  Click("TopBar/Bar/BackButton");
  EXPECT_EQ(ScreenValue(), Screen::TopStore);
  EXPECT_EQ(At("ExitPopup"), nullptr);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
  // An action registered by another screen, ending with its owner.
  int paused = 0;
  GameObject* owner = GameObject::Create("Mission");
  TopBarController::SetBackAction(Screen::Game, owner, [&] { ++paused; });
  managers->GetComponent<ScreenManager>()->ActiveScreen = Screen::Game;
  Click("TopBar/Bar/BackButton");
  EXPECT_EQ(paused, 1);
  Destroy(owner);
  Frames(1);
  Click("TopBar/Bar/BackButton");
  EXPECT_EQ(paused, 1);
  // From the mission screen value: to the weapon screen, in the background.
  managers->GetComponent<ScreenManager>()->ActiveScreen = Screen::Mission;
  Click("TopBar/Bar/BackButton");
  EXPECT_EQ(ScreenValue(), Screen::Weapon);
  Seconds(1);
  EXPECT_EQ(engine->activeSceneName(), "WeaponScreen_New");
  // A screen beyond the main menu makes its own bar, captioned "Back"; back from the weapon screen
  // value goes home, where the new bar reads "Exit".
  TopBarController::Create();
  Frames(1);
  EXPECT_EQ(TextAt("TopBar/Bar/BackButton"), "Back");
  managers->GetComponent<ScreenManager>()->ActiveScreen = Screen::Weapon;
  Click("TopBar/Bar/BackButton");
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
  EXPECT_EQ(ScreenValue(), Screen::MainMenu);
  EXPECT_EQ(TextAt("TopBar/Bar/BackButton"), "Exit");
}

TEST_F(MenusTest, EnergyButtonOpensThePopupOnlyBelowTheCap) {
  ToMainMenu();
  Click("TopBar/Bar/EnergyButton");
  EXPECT_EQ(At("EnergyPopup"), nullptr) << "full energy opens nothing";
  EXPECT_EQ(AnalyticsSdk::SessionCount("Energy_Button_TopMenuBar"), 1);
  Energy()->SetEnergy(2);
  Click("TopBar/Bar/EnergyButton");
  EXPECT_NE(At("EnergyPopup"), nullptr);
}

TEST_F(MenusTest, EnergyPopupRefillsForDiamondsOrSendsToTheStore) {
  struct Case {
    int diamonds, energy;
    int diamondsAfter, energyAfter;
    bool popupOpen, storeOpen;
  } cases[] = {
      {14, 2, 14, 2, false, true},  // short of diamonds: to the store
      {15, 2, 0, 5, false, false},  // a full refill
      {40, -3, 25, 5, false, false},
      {20, 5, 20, 5, true, false},  // already full: nothing, the popup stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diamonds);
    TearDown();
    store = MemoryStore();
    SetUp();
    ToMainMenu();
    Diamonds()->SetDiamond(c.diamonds);
    Energy()->SetEnergy(c.energy);
    Instantiate("EnergyPopup");
    Frames(1);
    Click("EnergyPopup/Panel/BuyEnergyButton");
    Frames(1);
    EXPECT_EQ(Diamonds()->Diamond(), c.diamondsAfter);
    EXPECT_EQ(Energy()->Energy(), c.energyAfter);
    EXPECT_EQ(At("EnergyPopup") != nullptr, c.popupOpen);
    EXPECT_EQ(At("StorePopup") != nullptr, c.storeOpen);
  }
}

TEST_F(MenusTest, EnergyPopupVideoCreditsExactlyOnePoint) {
  ToMainMenu();
  Seconds(4);
  Energy()->SetEnergy(3);
  Instantiate("EnergyPopup");
  Frames(1);
  AdControls::nextVideo = VideoOutcome::Finish;
  Click("EnergyPopup/Panel/WatchVideoButton");
  EXPECT_NE(At("EnergyPopup"), nullptr) << "the popup stays open";
  Seconds(5.5);
  EXPECT_EQ(Energy()->Energy(), 4);
}

// Mended: the popup's text is parsed as a 32-bit number and its product could overflow, a negative
// balance was offered as the most one could exchange, Exchange trusted whatever the coin label said, and
// an exchange whose coins would not fit took the diamonds and credited only part.
TEST_F(MenusTest, ExchangeClampsAndRefusesBadInputOrCoinsPastTheLimit) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    int diamonds, coins;
    const char* typed;
    const char* fieldAfter;  // what the field holds after typing
    const char* coinText;    // the coins it shows
    int diamondsAfter, coinsAfter;
    bool closed;
  } cases[] = {
      {"within the balance", 50, 7, "12", "12", "240", 38, 247, true},
      {"above the balance clamps to it", 50, 0, "80", "50", "1000", 0, 1000, true},
      {"empty exchanges nothing", 50, 5, "", "", "0", 50, 5, true},
      {"too long for 32 bits changes nothing", 50, 5, "9999999999", "9999999999", "0", 50, 5, false},
      {"letters are refused by the field", 50, 5, "1a2", "12", "240", 38, 245, true},
      {"negative balance offers nothing", -4, 5, "3", "0", "0", -4, 5, true},
      // Coins past the largest balance are refused before any diamond is taken.
      {"coins past the limit", 100, kMax - 50, "100", "100", "2000", 100, kMax - 50, false},
      {"coins up to the limit", 100, kMax - 2000, "100", "100", "2000", 0, kMax, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    store = MemoryStore();
    SetUp();
    ToMainMenu();
    Diamonds()->SetDiamond(c.diamonds);
    Coins()->SetCoin(c.coins);
    Instantiate("ExchangePopup");
    Frames(1);
    auto* field = At("ExchangePopup/Panel/DiamondIF")->GetComponent<InputField>();
    field->SetText(c.typed);
    Frames(1);
    EXPECT_EQ(field->text(), c.fieldAfter);
    EXPECT_EQ(TextAt("ExchangePopup/Panel/CoinText"), c.coinText);
    Click("ExchangePopup/Panel/ExchangeButton");
    Frames(1);
    EXPECT_EQ(Diamonds()->Diamond(), c.diamondsAfter);
    EXPECT_EQ(Coins()->Coin(), c.coinsAfter);
    EXPECT_EQ(At("ExchangePopup") == nullptr, c.closed);
  }
}

TEST_F(MenusTest, StorePopupFollowsTheBalancesUntilItCloses) {
  Prefs::SetInt("TotalGold", -250);          // a broken save: shown as it is
  Prefs::SetInt("UserDiamond", 2147483647);  // an absurd one too
  ToMainMenu();
  Seconds(4);
  Click("Canvas/StoreButton");
  EXPECT_TRUE(At("StorePopup/Panel/winFree")->activeInHierarchy());
  EXPECT_EQ(TextAt("StorePopup/Panel/CoinText"), "-250");
  EXPECT_EQ(TextAt("StorePopup/Panel/DiamondText"), "2147483647");
  EXPECT_EQ(TextAt("TopBar/Bar/CoinText"), "-250");
  // A video for diamonds credits past the limit without wrapping, and the labels follow at once.
  AdControls::nextVideo = VideoOutcome::Finish;
  Click("StorePopup/Panel/winFree/WatchDiamondButton");
  Seconds(5.5);
  EXPECT_EQ(Diamonds()->Diamond(), 2147483647);
  AdControls::nextVideo = VideoOutcome::Finish;
  Click("StorePopup/Panel/winFree/WatchCashButton");
  Seconds(7);  // the spent ad loads again first
  EXPECT_EQ(TextAt("StorePopup/Panel/CoinText"), "250");
  EXPECT_EQ(TextAt("TopBar/Bar/CoinText"), "250");
  size_t handlers = Coins()->CoinChanged.Count();
  Click("StorePopup/Panel/CloseButton");
  Frames(1);
  EXPECT_EQ(At("StorePopup"), nullptr);
  EXPECT_EQ(Coins()->CoinChanged.Count(), handlers - 1) << "the closed popup's handler is gone";
  Coins()->SetCoin(9);
  EXPECT_EQ(TextAt("TopBar/Bar/CoinText"), "9") << "through the change event, before the next frame";
}

TEST_F(MenusTest, DailyRewardPaysOncePerDayAndDoublesByVideo) {
  ToMainMenu();
  Seconds(4);
  Click("Canvas/DailyRewardButton");
  Click("Canvas/DailyRewardPanel/Panel/ClaimButton");
  EXPECT_EQ(Coins()->Coin(), 100);
  EXPECT_EQ(TextAt("Canvas/DailyRewardPanel/Panel/StatusText"), "You got 100 Coins!");
  // The second press on the same day pays nothing (the button refuses, and so does the kit).
  EXPECT_EQ(UiEvents::ClickObject(At("Canvas/DailyRewardPanel/Panel/ClaimButton")).outcome,
            ClickOutcome::NotInteractable);
  EXPECT_FALSE(DailyRewards::ClaimDaily(clock.Now()).has_value());
  EXPECT_EQ(Coins()->Coin(), 100);
  // The double-reward video: 100 more coins.
  AdControls::nextVideo = VideoOutcome::Finish;
  Click("Canvas/DailyRewardPanel/Panel/DoubleButton");
  Seconds(5.5);
  EXPECT_EQ(Coins()->Coin(), 200);
  // The next day pays the calendar's second day; a clock set back before the claim pays nothing.
  clock.Advance(24 * 3600);
  Frames(1);
  Click("Canvas/DailyRewardPanel/Panel/ClaimButton");
  EXPECT_EQ(Diamonds()->Diamond(), 5);
  EXPECT_EQ(TextAt("Canvas/DailyRewardPanel/Panel/StatusText"), "You got 5 Diamonds!");
  clock.Advance(-5 * 24 * 3600);
  EXPECT_FALSE(DailyRewards::CanClaimDaily(clock.Now()));
  // A day missed starts the calendar over.
  clock.Advance(8 * 24 * 3600);
  EXPECT_EQ(DailyRewards::NextDay(clock.Now()), 0);
}

TEST_F(MenusTest, RewardTextsAndCreditsByType) {
  ToMainMenu();
  EXPECT_EQ(DailyRewards::ClaimText({50, "Coins", RewardType::Gold}), "You got 50 Coins!");
  EXPECT_EQ(DailyRewards::ClaimText({0, "Nothing Today", RewardType::Gold}), "You got Nothing Today!");
  // Day seven: the pack pays 500 coins and 15 diamonds.
  Prefs::SetString(DailyRewards::kLastDayKey, "2026-06-09");
  Prefs::SetInt(DailyRewards::kStreakKey, 6);
  Click("Canvas/DailyRewardButton");
  Click("Canvas/DailyRewardPanel/Panel/ClaimButton");
  EXPECT_EQ(Coins()->Coin(), 500);
  EXPECT_EQ(Diamonds()->Diamond(), 15);
  EXPECT_EQ(TextAt("Canvas/DailyRewardPanel/Panel/StatusText"), "You got 1 Starter Pack!");
  // The pack's double video credits nothing of its own.
  Seconds(4);
  AdControls::nextVideo = VideoOutcome::Finish;
  Click("Canvas/DailyRewardPanel/Panel/DoubleButton");
  Seconds(5.5);
  EXPECT_EQ(Coins()->Coin(), 500);
  EXPECT_EQ(Diamonds()->Diamond(), 15);
}

// Mended: a claim found ahead of the clock counted as no wait, so claim, clock back a day, claim, forward
// a day, claim... paid five times in no real time; a claim made a year ahead blocked the daily reward
// for a year once the clock came back; claim times before about 1734 overflowed.
TEST_F(MenusTest, RewardClocksPayOnlyForRealTime) {
  enum Reward { Timed, Daily };
  constexpr double H = 3600, D = 24 * H;
  struct Case {
    const char* what;
    Reward reward;
    const char* zone;
    const char* start;
    std::vector<double> steps;  // 0: claim; otherwise move the clock by that many seconds
    int paid;                   // claims that paid
  } cases[] = {
      {"timed: back and forward a day, claiming each time",
       Timed,
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       {0, -D, 0, D, 0, -D, 0, D, 0},
       1},
      {"timed: back a day waits one interval from then",
       Timed,
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       {0, -D, 4 * H - 1, 0, 1, 0},
       2},
      {"timed: a claim a year ahead waits one interval",
       Timed,
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       {365 * D, 0, -365 * D, 0, 4 * H, 0},
       2},
      {"timed: across Lord Howe's fall-back",
       Timed,
       "Australia/Lord_Howe",
       "2026-04-04 13:00:00 +0000",
       {0, 4 * H - 60, 0, 60, 0},
       2},
      {"timed: across Berlin's spring-forward",
       Timed,
       "Europe/Berlin",
       "2026-03-29 00:00:00 +0000",
       {0, 3 * H, 0, H, 0},
       2},
      {"daily: back and forward a day, claiming each time",
       Daily,
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       {0, -D, 0, D, 0, -D, 0, D, 0},
       1},
      {"daily: a claim a year ahead, then the clock back",
       Daily,
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       {365 * D, 0, -365 * D, 0, D, 0},
       2},
      {"daily: the next day pays", Daily, "Europe/Berlin", "2026-06-10 10:00:00 +0000", {0, D, 0, 0}, 2},
  };
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> savedZone = saved ? std::optional<std::string>(saved) : std::nullopt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setenv("TZ", c.zone, 1);
    tzset();
    store = MemoryStore();
    ASSERT_TRUE(clock.SetLocal(c.start));
    int paid = 0;
    for (double step : c.steps) {
      if (step != 0) {
        clock.Advance(step);
        // The open panel looks at once, as it does every frame.
        c.reward == Timed ? DailyRewards::CanClaimTimed(clock.Now())
                          : DailyRewards::CanClaimDaily(clock.Now());
        continue;
      }
      bool claimed = c.reward == Timed ? DailyRewards::ClaimTimed(clock.Now()).has_value()
                                       : DailyRewards::ClaimDaily(clock.Now()).has_value();
      paid += claimed ? 1 : 0;
    }
    EXPECT_EQ(paid, c.paid);
  }
  if (savedZone)
    setenv("TZ", savedZone->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();

  // Claim times the clock cannot have written read as no claim at all.
  for (const char* text : {"1733-01-01 00:00:00", "0001-01-01 00:00:00", "99999-01-01 00:00:00"}) {
    SCOPED_TRACE(text);
    Prefs::SetString(DailyRewards::kTimedLastKey, text);
    EXPECT_TRUE(DailyRewards::CanClaimTimed(clock.Now()));
  }
}

TEST_F(MenusTest, TimedRewardComesBackEveryFewHours) {
  ToMainMenu();
  Click("TopBar/Bar/DailyRewardButton");
  EXPECT_EQ(TextAt("TimedRewardPopup/Panel/TimerText"), "A reward is waiting!");
  Click("TimedRewardPopup/Panel/ClaimButton");
  EXPECT_EQ(Coins()->Coin(), 50);
  EXPECT_EQ(TextAt("TimedRewardPopup/Panel/StatusText"), "You got 50 Coins!");
  EXPECT_EQ(TextAt("TimedRewardPopup/Panel/TimerText"), "Next reward in 4:00:00");
  clock.Advance(1);
  Frames(1);
  EXPECT_EQ(TextAt("TimedRewardPopup/Panel/TimerText"), "Next reward in 3:59:59");
  EXPECT_FALSE(DailyRewards::ClaimTimed(clock.Now()).has_value());
  clock.Advance(4 * 3600);
  Frames(1);
  Click("TimedRewardPopup/Panel/ClaimButton");
  EXPECT_EQ(Diamonds()->Diamond(), 3);
  // An unreadable stored time counts as never claimed.
  Prefs::SetString(DailyRewards::kTimedLastKey, "half past noon");
  EXPECT_TRUE(DailyRewards::CanClaimTimed(clock.Now()));
}

TEST_F(MenusTest, SettingsSwitchesMusicSoundAndAnalytics) {
  ToMainMenu();
  SoundManager::Instance->SetMusicVolume(0.5f);
  Click("Canvas/SettingsButton");
  Frames(1);
  auto* music = At("SettingsPopup/Panel/MusicButton")->GetComponent<Image>();
  EXPECT_EQ(music->sprite, "icon_on");
  EXPECT_TRUE(SettingsPopupController::isMusic);
  Click("SettingsPopup/Panel/MusicButton");
  EXPECT_EQ(music->sprite, "icon_off");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1), 0);
  Click("SettingsPopup/Panel/SoundButton");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("OtherVolume", -1), 0);
  // Analytics off: later presses keep nothing.
  Click("SettingsPopup/Panel/AnalyticsButton");
  EXPECT_EQ(At("SettingsPopup/Panel/AnalyticsButton")->GetComponent<Image>()->sprite, "icon_off");
  Click("SettingsPopup/Panel/CloseButton");
  size_t before = AnalyticsSdk::SessionEvents().size();
  Click("Canvas/ShareButton");
  EXPECT_EQ(AnalyticsSdk::SessionEvents().size(), before);
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Share_Button_MenuScreen"));
}

// Sound OFF in the settings popup silences every click the menus make; ON they are heard again.
TEST_F(MenusTest, ClicksAreSilentWithSoundOff) {
  ToMainMenu();
  // The clicks that would reach the mixer: click sources alive with a volume above nothing.
  auto audibleClicks = [&] {
    int n = 0;
    for (auto& o : engine->objects())
      if (!o->destroyRequested())
        if (AudioSource* a = o->GetComponent<AudioSource>();
            a && a->clip.starts_with("click_") && a->volume > 0)
          ++n;
    return n;
  };
  const char* tour[] = {"SettingsPopup/Panel/CloseButton", "Canvas/StoreButton",
                        "StorePopup/Panel/CloseButton", "Canvas/DailyRewardButton", "Canvas/SettingsButton"};
  struct Case {
    bool soundOn;
    bool heard;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundOn ? "sound on" : "sound off");
    if (!At("SettingsPopup")) Click("Canvas/SettingsButton");
    if (SettingsPopupController::isSound != c.soundOn) Click("SettingsPopup/Panel/SoundButton");
    Seconds(2.5);  // clicks from the switch itself have played out
    int before = audibleClicks();
    for (const char* path : tour) {
      if (std::string(path) == "Canvas/DailyRewardButton" && !At(path)->activeInHierarchy()) continue;
      Click(path);
      if (GameObject* panel = At("Canvas/DailyRewardPanel"); panel && panel->activeInHierarchy())
        panel->SetActive(false);
    }
    EXPECT_EQ(audibleClicks() > before, c.heard);
  }
}

TEST_F(MenusTest, ExitPopupQuitsOnlyOnYes) {
  ToMainMenu();
  Click("Canvas/ExitButton");
  Click("ExitPopup/Panel/NoButton");
  EXPECT_EQ(At("ExitPopup"), nullptr);
  EXPECT_FALSE(Application::quitRequested());
  Click("Canvas/ExitButton");
  Click("ExitPopup/Panel/YesButton");
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(MenusTest, MainMenuResetsTimeAndTheTestOperationTakesEnergy) {
  Enter("Splash");
  Frames(2);
  Time::SetTimeScale(0.05f);
  Seconds(70);  // the splash's wait runs in game time
  ASSERT_EQ(engine->activeSceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  managers = GameObject::FindWithTag("MainScripts");
  MainMenuController::Instance->RemoveCoinTest();
  MainMenuController::Instance->RemoveCoinTest();
  EXPECT_EQ(Energy()->Energy(), 3);
}

TEST_F(MenusTest, PanelSlowsTimeOnlyForPauseAndRemovesItself) {
  ToMainMenu();
  struct Case {
    WindowType type;
    float scaleShown;
  } cases[] = {{WindowType::Pause, 0.03f}, {WindowType::LevelUp, 1}, {WindowType::LevelFail, 1}};
  for (auto c : cases) {
    Time::SetTimeScale(1);
    // As a template would make it: the type is set before the panel first shows.
    GameObject* go = GameObject::Create("PausePanel");
    go->SetActive(false);
    auto* p = go->AddComponent<PanelManager>();
    p->panelType = c.type;
    go->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scaleShown);
    p->Resume();
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameObject::Find("PausePanel"), nullptr);
  }
  GameObject* go = GameObject::Create("PausePanel");
  go->AddComponent<PanelManager>()->panelType = WindowType::LevelUp;
  Frames(1);
  go->SetActive(false);
  Frames(1);
  EXPECT_EQ(CountNamed("PausePanel"), 0) << "hiding a panel removes it";
}

}  // namespace
}  // namespace ls::testing

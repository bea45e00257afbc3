// The analytics logger and the local analytics package: start-up through the main-thread
// continuation, events kept with their time, the player's switch.
#include <gtest/gtest.h>

#include "platform/clock/LocalDateTime.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/FirebaseManager.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

class AnalyticsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    AnalyticsSdk::Reset();
    clock.SetLocal("2026-05-01T09:30:00");
  }
  void TearDown() override {
    AnalyticsSdk::Reset();
    GameFixture::TearDown();
  }
};

TEST_F(AnalyticsTest, LoggingBeforeAnyLoggerCreatesOneAndKeepsTheEvent) {
  ASSERT_FALSE(FirebaseManager::HasInstance());
  FirebaseManager::Instance()->LogEvent("Play_Button_MenuScreen");
  EXPECT_TRUE(FirebaseManager::HasInstance());
  EXPECT_NE(GameObject::Find("FirebaseManager"), nullptr);
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Play_Button_MenuScreen"));
  auto events = AnalyticsSdk::EventsIn(store);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Play_Button_MenuScreen");
  EXPECT_EQ(events[0].time, "2026-05-01 09:30:00");
  EXPECT_FALSE(FirebaseManager::Instance()->firebaseInitialized) << "logging does not wait for start-up";
}

TEST_F(AnalyticsTest, DependencyCheckAnswersOnALaterFrame) {
  struct Case {
    std::optional<DependencyStatus> forced;
    bool initialized;
    const char* line;
  } cases[] = {
      {std::nullopt, true, "Firebase Initialized"},
      {DependencyStatus::UnavailableUpdateRequired, false,
       "Could not resolve all Firebase dependencies: UnavailableUpdateRequired"},
  };
  for (const auto& c : cases) {
    Log::Clear();
    if (c.forced) AnalyticsSdk::ForceDependencyStatus(*c.forced);
    GameObject* go = GameObject::Create("FirebaseManager");
    auto* fm = go->AddComponent<FirebaseManager>();
    Frames(1);  // Start asks; the answer is not given inside the asking frame
    EXPECT_EQ(fm->dependencyStatus, DependencyStatus::UnavailableOther);
    Frames(1);
    EXPECT_EQ(fm->dependencyStatus, c.forced.value_or(DependencyStatus::Available));
    EXPECT_EQ(fm->firebaseInitialized, c.initialized);
    EXPECT_TRUE(Log::Contains(c.line)) << c.line;
    if (c.initialized) {
      EXPECT_TRUE(Log::Contains("Enabling data collection."));
      EXPECT_TRUE(Log::Contains("Set user properties."));
      EXPECT_EQ(AnalyticsSdk::UserId(), "uber_user_510");
      EXPECT_EQ(AnalyticsSdk::UserProperty("sign_up_method"), "Google");
      EXPECT_EQ(AnalyticsSdk::SessionTimeoutSeconds(), 1800);
    } else {
      EXPECT_EQ(Log::ErrorCount(), 1u);
    }
    // Events pass to the package either way.
    fm->LogEvent("LoadingScreen");
    EXPECT_GE(AnalyticsSdk::SessionCount("LoadingScreen"), 1);
    Destroy(go);
    Frames(1);
    AnalyticsSdk::ClearForcedDependencyStatus();
  }
}

TEST_F(AnalyticsTest, AContinuationForADestroyedLoggerDoesNothing) {
  GameObject* go = GameObject::Create("FirebaseManager");
  go->AddComponent<FirebaseManager>();
  Frames(1);
  Destroy(go);
  Frames(3);
  EXPECT_FALSE(Log::Contains("Firebase Initialized"));
}

TEST_F(AnalyticsTest, EventsAreCountedByNameAndThePlayersSwitchDropsThem) {
  auto* fm = FirebaseManager::Instance();
  for (const char* n : {"A", "B", "A", "mode_selected_Night Ops_level_started_3"}) fm->LogEvent(n);
  AnalyticsSdk::SetPlayerConsent(false);
  fm->LogEvent("A");
  EXPECT_FALSE(AnalyticsSdk::PlayerConsent());
  AnalyticsSdk::SetPlayerConsent(true);
  fm->LogEvent("B");
  AnalyticsSdk::Flush();
  auto counts = AnalyticsSdk::CountsIn(store);
  EXPECT_EQ(counts,
            (std::map<std::string, int>{{"A", 2}, {"B", 2}, {"mode_selected_Night Ops_level_started_3", 1}}));
  EXPECT_EQ(AnalyticsSdk::SessionCount("A"), 2);
  // The switch is kept across runs, the events too.
  AnalyticsSdk::Reset();
  AnalyticsSdk::SetPlayerConsent(false);
  AnalyticsSdk::Reset();
  EXPECT_FALSE(AnalyticsSdk::PlayerConsent());
  EXPECT_EQ(AnalyticsSdk::CountsIn(store).size(), 3u);
}

// Mended: every event was a row of its own, written in two commits, so 90 hours of play left 90,000
// rows; now a count per name and the last events, written at most once a second.
TEST_F(AnalyticsTest, KeptEventsStayBoundedAndAreWrittenAtMostOnceASecond) {
  // An older save's one-key-per-event form is folded in when the first event comes.
  store.SetString("sdk.analytics.event.0000000000", "2026-04-30 10:00:00 A");
  store.SetString("sdk.analytics.event.0000000001", "2026-04-30 10:00:05 Old");
  store.SetString("sdk.analytics.event.0000000002", "broken");
  store.SetInt(AnalyticsSdk::kNextKey, 3);
  AnalyticsSdk::LogEvent("A");  // the first event is written at once
  for (const std::string& key : store.Keys())
    EXPECT_TRUE(key == AnalyticsSdk::kCountsKey || key == AnalyticsSdk::kRecentKey) << key;
  EXPECT_EQ(AnalyticsSdk::CountsIn(store), (std::map<std::string, int>{{"A", 2}, {"Old", 1}}));

  // Within the second that follows, nothing more is written; Flush writes it all.
  store.SetString(AnalyticsSdk::kCountsKey, "written before");
  for (int i = 0; i < 3000; ++i) AnalyticsSdk::LogEvent(i % 3 == 0 ? "A" : i % 3 == 1 ? "B" : "C");
  EXPECT_EQ(store.GetString(AnalyticsSdk::kCountsKey), "written before");
  AnalyticsSdk::Flush();
  EXPECT_EQ(AnalyticsSdk::CountsIn(store),
            (std::map<std::string, int>{{"A", 1002}, {"B", 1000}, {"C", 1000}, {"Old", 1}}));
  auto events = AnalyticsSdk::EventsIn(store);
  ASSERT_EQ(events.size(), AnalyticsSdk::kRecentEvents);
  EXPECT_EQ(events.back().name, "C");
  EXPECT_EQ(events.front().name, "C") << "the 2001st of the 3000";
  EXPECT_EQ(AnalyticsSdk::SessionCount("B"), 1000);
  EXPECT_LE(AnalyticsSdk::SessionEvents().size(), 2 * AnalyticsSdk::kRecentEvents);
  EXPECT_LT(
      store.GetString(AnalyticsSdk::kRecentKey).size() + store.GetString(AnalyticsSdk::kCountsKey).size(),
      64u * 1024);
}

TEST_F(AnalyticsTest, TheLoadingScreenLogsItsEventBeforeLoading) {
  GameObject* main = Instantiate("MainParent");
  main->name = "MainParent";
  Frames(1);
  Enter("Loading");
  Frames(1);
  EXPECT_EQ(AnalyticsSdk::SessionCount("LoadingScreen"), 1);
  EXPECT_TRUE(Log::Contains("Logging firebase Event: LoadingScreen"));
}

}  // namespace
}  // namespace ls::testing

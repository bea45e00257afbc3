// Energy: the wall-clock catch-up, the delayed refill, the cap, the anchor and the countdown label.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <locale>
#include <optional>
#include <vector>

#include "platform/clock/LocalDateTime.h"
#include "platform/ui/Text.h"
#include "state/EnergyManager.h"
#include "state/EnergyTimerController.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class EnergyTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    clock.SetLocal("2026-03-14T12:00:00");
    now = clock.Now();
    EnergyManager::RemainingTime = 0;
  }
  // A manager created over whatever the store holds now, as the managers object would make it.
  EnergyManager* Create() {
    GameObject* go = GameObject::Create("Energy");
    auto* e = go->AddComponent<EnergyManager>();
    Frames(1);
    return e;
  }
  static std::string At(std::chrono::system_clock::time_point t) { return LocalDateTime::FormatInstant(t); }
  std::chrono::system_clock::time_point now;
};

TEST_F(EnergyTest, CatchUpOverTheStoredAnchor) {
  enum Anchor { Minus, Nope, Missing, Text };
  struct Case {
    const char* what;
    int stored;
    Anchor kind;
    int agoSeconds;        // for Minus: anchor this long before now (negative: after now)
    const char* text;      // for Text
    int energy;            // balance afterwards
    int remaining;         // RemainingTime afterwards
    int anchorAgoSeconds;  // anchor afterwards, seconds before now; -1: "nope"; -2: missing
  } cases[] = {
      {"two points, remainder kept", 2, Minus, 25 * 60, "", 4, 300, 5 * 60},
      {"points reach the cap", 4, Minus, 25 * 60, "", 5, 0, 5 * 60},
      {"not yet a point", 2, Minus, 9 * 60 + 30, "", 2, 30, 9 * 60 + 30},
      {"no anchor starts one now", 2, Nope, 0, "", 2, 600, 0},
      {"missing anchor starts one now", 2, Missing, 0, "", 2, 600, 0},
      {"unreadable anchor counts as none", 2, Text, 0, "14.03.2026 11:00", 2, 600, 0},
      {"out-of-range anchor counts as none", 1, Text, 0, "2026-13-40 99:00:00", 1, 600, 0},
      // The anchor is kept; the count runs from now, when it was first seen ahead.
      {"clock set back before the anchor", 2, Minus, -3600, "", 2, 600, -3600},
      {"negative balance climbs", -3, Minus, 25 * 60, "", -1, 300, 5 * 60},
      {"sixty years away fills to the cap", 0, Minus, 60 * 365 * 24 * 3600, "", 5, 0, -3},
      {"full balance clears the anchor", 5, Minus, 25 * 60, "", 5, 0, -2},
      {"above the cap is stored as the cap", 9, Nope, 0, "", 5, 0, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store = MemoryStore();
    EnergyManager::RemainingTime = 0;
    Prefs::SetInt("UserEnergy", c.stored);
    if (c.kind == Minus) Prefs::SetString("PrevDatee", At(now - seconds(c.agoSeconds)));
    if (c.kind == Nope) Prefs::SetString("PrevDatee", "nope");
    if (c.kind == Text) Prefs::SetString("PrevDatee", c.text);
    EnergyManager* e = Create();
    EXPECT_EQ(e->Energy(), c.energy);
    EXPECT_EQ(Prefs::GetInt("UserEnergy", -99), c.energy);
    EXPECT_EQ(EnergyManager::RemainingTime, c.remaining);
    EXPECT_EQ(e->IsInvoking("AddEnergyByTime"), c.energy < 5);
    if (c.anchorAgoSeconds == -2) {
      EXPECT_FALSE(Prefs::HasKey("PrevDatee"));
    } else if (c.anchorAgoSeconds >= 0 || c.anchorAgoSeconds < -3) {
      EXPECT_EQ(Prefs::GetString("PrevDatee"), At(now - seconds(c.anchorAgoSeconds)));
    }
    Destroy(e->gameObject());
    Frames(1);
  }
}

TEST_F(EnergyTest, CappedCatchUpLeavesTheAnchorForTheNextOneToDelete) {
  Prefs::SetInt("UserEnergy", 4);
  Prefs::SetString("PrevDatee", At(now - minutes(25)));
  EnergyManager* e = Create();
  EXPECT_EQ(e->Energy(), 5);
  EXPECT_EQ(Prefs::GetString("PrevDatee"), At(now - minutes(5)));
  e->CheckEnergyAddByTime();
  EXPECT_FALSE(Prefs::HasKey("PrevDatee"));
}

TEST_F(EnergyTest, SetterCapsCancelsAndHasNoFloor) {
  Prefs::SetInt("UserEnergy", 1);
  EnergyManager* e = Create();
  ASSERT_TRUE(e->IsInvoking("AddEnergyByTime"));
  std::vector<int> seen;
  e->EnergyChanged.Subscribe(e, [&](int v) { seen.push_back(v); });
  e->SetEnergy(7);
  EXPECT_EQ(e->Energy(), 5);
  EXPECT_EQ(Prefs::GetInt("UserEnergy"), 5);
  EXPECT_EQ(Prefs::GetString("PrevDatee"), "nope");
  EXPECT_EQ(EnergyManager::RemainingTime, 0);
  EXPECT_FALSE(e->IsInvoking());
  e->SetEnergy(-2);
  EXPECT_EQ(e->Energy(), -2);
  e->AddEnergy(int64_t{1} << 40);  // an absurd reward saturates, then caps
  EXPECT_EQ(e->Energy(), 5);
  EXPECT_EQ(seen, (std::vector<int>{5, -2, 5}));
}

TEST_F(EnergyTest, DelayedRefillRunsInGameTimeAndLogs) {
  Prefs::SetInt("UserEnergy", 3);
  Prefs::SetString("PrevDatee", At(now - minutes(9)));
  EnergyManager* e = Create();
  EXPECT_EQ(EnergyManager::RemainingTime, 60);
  Time::SetTimeScale(0);
  Seconds(120);
  EXPECT_EQ(e->Energy(), 3) << "the delayed call stands still at time scale 0";
  Time::SetTimeScale(1);
  clock.Advance(60);
  Seconds(61);
  EXPECT_EQ(e->Energy(), 4);
  EXPECT_TRUE(Log::Contains("added on: " + LocalDateTime::Format(clock.Now())));
  EXPECT_EQ(Prefs::GetString("PrevDatee"), At(clock.Now()));
  EXPECT_EQ(EnergyManager::RemainingTime, 600);
  Seconds(601);
  EXPECT_EQ(e->Energy(), 5);
  EXPECT_FALSE(Prefs::HasKey("PrevDatee"));
  EXPECT_FALSE(e->IsInvoking());
}

TEST_F(EnergyTest, PausingAndResumingAHundredTimesAddsNothingExtra) {
  Prefs::SetInt("UserEnergy", 1);
  Prefs::SetString("PrevDatee", At(now - minutes(4)));
  EnergyManager* e = Create();
  const std::string anchor = Prefs::GetString("PrevDatee");
  for (int i = 0; i < 100; ++i) {
    engine->SetApplicationPaused(true);
    Frames(1);
    clock.Advance(3);  // five minutes in all, out of the six still needed
    engine->SetApplicationPaused(false);
    Frames(1);
  }
  EXPECT_EQ(e->Energy(), 1);
  EXPECT_EQ(Prefs::GetString("PrevDatee"), anchor);
  EXPECT_EQ(EnergyManager::RemainingTime, 60);
  // The last minute then brings exactly one point, and the next is a whole interval away.
  clock.Advance(60);
  e->OnApplicationPause(false);
  EXPECT_EQ(e->Energy(), 2);
  EXPECT_EQ(EnergyManager::RemainingTime, 600);
}

// Mended: a clock set back rewrote the anchor to the earlier time, so moving it forward again paid for
// a day that never passed; local-time anchors read across a daylight-saving change or a zone change
// granted or took points; anchors before about 1734 overflowed the arithmetic.
TEST_F(EnergyTest, ClockMovesGrantOnlyTheRealTimeThatPassed) {
  struct Step {
    double clockSeconds;  // the wall clock moves by this much, then the game resumes
    const char* zone;     // the zone in force from this step on (null: unchanged)
  };
  struct Case {
    const char* what;
    const char* zone;
    const char* start;   // the wall clock at the start, an instant
    const char* anchor;  // stored before the start (null: the game starts one now)
    std::vector<Step> steps;
    int energy;  // after the last step, from 2 of 5
  } cases[] = {
      {"back a day", "Europe/Berlin", "2026-06-10 10:00:00 +0000", nullptr, {{-86400, nullptr}}, 2},
      {"back a day and forward again",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       nullptr,
       {{-86400, nullptr}, {86400, nullptr}},
       2},
      {"back and forward three times",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       nullptr,
       {{-86400, nullptr},
        {86400, nullptr},
        {-86400, nullptr},
        {86400, nullptr},
        {-86400, nullptr},
        {86400, nullptr}},
       2},
      {"back, 25 minutes pass, forward again",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       nullptr,
       {{-86400, nullptr}, {1500, nullptr}, {86400, nullptr}},
       4},
      {"forward 25 minutes", "Europe/Berlin", "2026-06-10 10:00:00 +0000", nullptr, {{1500, nullptr}}, 4},
      {"forward a year",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       nullptr,
       {{365 * 86400.0, nullptr}},
       5},
      // 01:50 summer time, then 25 minutes later 01:45 standard time (the clocks go back half an hour).
      {"Lord Howe's fall-back",
       "Australia/Lord_Howe",
       "2026-04-04 14:50:00 +0000",
       nullptr,
       {{1500, nullptr}},
       4},
      // 02:50 summer time, then 02:15 winter time.
      {"Berlin's fall-back", "Europe/Berlin", "2026-10-25 00:50:00 +0000", nullptr, {{1500, nullptr}}, 4},
      // 01:50 winter time, then 03:15 summer time.
      {"Berlin's spring-forward",
       "Europe/Berlin",
       "2026-03-29 00:50:00 +0000",
       nullptr,
       {{1500, nullptr}},
       4},
      {"a flight from Berlin to New York",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       nullptr,
       {{1500, "America/New_York"}},
       4},
      {"a local-time anchor of an older save",
       "UTC",
       "2026-06-10 10:00:00 +0000",
       "2026-06-10 09:35:00",
       {},
       4},
      {"an anchor in 1901 fills the balance",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       "1901-01-01 00:00:00",
       {},
       5},
      {"an anchor before 1900 is unreadable",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       "1733-01-01 00:00:00",
       {{599, nullptr}},
       2},
      {"an anchor after 9999 is unreadable",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       "99999-01-01 00:00:00",
       {{601, nullptr}},
       3},
      {"a far-future anchor waits one interval",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       "2250-01-01 00:00:00 +0000",
       {{601, nullptr}},
       3},
      {"a far-future anchor then the clock far back",
       "Europe/Berlin",
       "2026-06-10 10:00:00 +0000",
       "2250-01-01 00:00:00 +0000",
       {{-120 * 365 * 86400.0, nullptr}, {1500, nullptr}},
       4},
  };
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> savedZone = saved ? std::optional<std::string>(saved) : std::nullopt;
  auto useZone = [](const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    useZone(c.zone);
    store = MemoryStore();
    ASSERT_TRUE(clock.SetLocal(c.start));
    Prefs::SetInt("UserEnergy", 2);
    if (c.anchor) Prefs::SetString("PrevDatee", c.anchor);
    EnergyManager* e = Create();
    for (const Step& step : c.steps) {
      if (step.zone) useZone(step.zone);
      clock.Advance(step.clockSeconds);
      e->OnApplicationPause(false);
    }
    EXPECT_EQ(e->Energy(), c.energy);
    EXPECT_EQ(Prefs::GetInt("UserEnergy"), c.energy);
    Destroy(e->gameObject());
    Frames(1);
  }
  if (savedZone)
    setenv("TZ", savedZone->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

// Thousands grouped with dots and a comma for decimals: what a number-formatting anchor would trip on.
struct DottedGrouping : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  char do_decimal_point() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(EnergyTest, AnchorWrittenUnderOneLocaleReadsUnderAnother) {
  Prefs::SetInt("UserEnergy", 2);
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DottedGrouping));
  Prefs::SetString("PrevDatee", "nope");
  EnergyManager* e = Create();  // writes the anchor now, under the dotted locale
  const std::string written = Prefs::GetString("PrevDatee");
  Destroy(e->gameObject());
  Frames(1);
  std::locale::global(previous);
  clock.Advance(25 * 60);
  e = Create();
  EXPECT_EQ(e->Energy(), 4) << written;
  EXPECT_EQ(EnergyManager::RemainingTime, 300);
}

TEST_F(EnergyTest, TimeTextAndCountdownLabel) {
  struct Case {
    int time;
    const char* text;
  } cases[] = {{0, "0:00"}, {59, "0:59"}, {65, "1:05"}, {600, "10:00"}, {3599, "59:59"}, {3600, "60:00"}};
  for (auto c : cases) EXPECT_EQ(EnergyTimerController::GetTimeText(c.time), c.text) << c.time;

  auto label = [](const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* text = go->AddComponent<Text>();
    go->AddComponent<EnergyTimerController>();
    return text;
  };
  Text* first = label("Countdown");
  EnergyManager::SetRemaining(3);
  Frames(1);
  EXPECT_EQ(first->text, "0:03");
  Seconds(1.05);
  EXPECT_EQ(first->text, "0:02");
  Seconds(1);
  EXPECT_EQ(first->text, "0:01");
  Seconds(1);
  EXPECT_EQ(first->text, "") << "nothing once the time has run out";
  Seconds(3);
  EXPECT_EQ(first->text, "");
  EXPECT_EQ(EnergyManager::SecondsLeft(), 0);
  // Real time, not game time: a stopped game still counts down.
  EnergyManager::SetRemaining(90);
  Time::SetTimeScale(0);
  Seconds(1.05);
  EXPECT_EQ(first->text, "1:29");
  Seconds(1);
  EXPECT_EQ(first->text, "1:28");
  Time::SetTimeScale(1);
  // Each screen change brings a new top bar with its own label: the ones made later, and the ones
  // still up, show the same time and none of them makes it run faster.
  Text* second = label("CountdownOfTheNextScreen");
  Seconds(1);
  Text* third = label("CountdownOfTheScreenAfter");
  Seconds(2);
  for (Text* t : {first, second, third}) EXPECT_EQ(t->text, "1:25") << t->gameObject()->name;
  EXPECT_EQ(EnergyManager::SecondsLeft(), 85);
}

}  // namespace
}  // namespace ls::testing

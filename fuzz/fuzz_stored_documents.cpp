// Fuzzes every document the game keeps in the store, through the manager that reads it at start: the
// first byte picks the key, the rest is its text. A document that cannot be read is dropped alone; the
// game comes up with its balances, weapons and missions sound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Templates.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/DailyRewards.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "scenes/GameContent.h"
#include "state/EnergyManager.h"
#include "weapons/WeaponsManager.h"

namespace {
// Starts the main object over a fresh in-memory store holding one fuzzed document, runs three
// frames, then checks the energy range and the selected weapon. The daily-reward and analytics
// calls that follow read the same store and clock, with no check on their results. Store and clock
// are locals installed through global setters, so they go in before the engine exists and come out
// after it is gone.
const char* const kKeys[] = {"LevelSaveData",
                             "UserUpgrades",
                             "NewWeaponsData",
                             "LoadoutWeaponsData",
                             "PrevDatee",
                             "PrevDateeSeen",
                             "SelectedWeaponName",
                             ls::DailyRewards::kLastDayKey,
                             ls::DailyRewards::kLastDaySeenKey,
                             ls::DailyRewards::kTimedLastKey,
                             ls::DailyRewards::kTimedSeenKey,
                             ls::AnalyticsSdk::kCountsKey,
                             ls::AnalyticsSdk::kRecentKey};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    ls::Log::SetEcho(false);
    ls::Resources::SetRoot(LONGSHOT_FUZZ_RESOURCES);
    ls::GameContent::Register();
    return true;
  }();
  (void)once;
  // Without a first byte there is no key to pick, and size - 1 below would wrap around.
  if (size == 0) return 0;
  // The modulo maps every byte to a key: with 13 entries, byte 14 picks index 1, "UserUpgrades".
  // Reordering the table changes what saved inputs exercise.
  const char* key = kKeys[data[0] % (sizeof kKeys / sizeof kKeys[0])];
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  ls::MemoryStore store;
  // A fixed date keeps a run repeatable, since the real time never enters it.
  ls::ManualWallClock clock(std::chrono::sys_days(std::chrono::year(2026) / 6 / 10));
  ls::Prefs::SetStore(&store);
  ls::Clock::SetCurrent(&clock);
  ls::AnalyticsSdk::Reset();
  store.SetInt("UserEnergy", 2);
  store.SetString(key, text);
  {
    auto engine = std::make_unique<ls::Engine>();
    ls::GameObject* main = ls::Instantiate("MainParent");
    for (int i = 0; i < 3; ++i) engine->Frame(1.0 / 60.0);
    if (!main) __builtin_trap();
    auto* energy = main->GetComponent<ls::EnergyManager>();
    // The store was seeded with 2, so whichever document was fuzzed, energy may not drop below
    // that or exceed the maximum.
    if (energy && (energy->Energy() < 2 || energy->Energy() > energy->MaxEnergy)) __builtin_trap();
    auto* weapons = main->GetComponent<ls::WeaponsManager>();
    if (weapons && !weapons->SelectedWeapon) __builtin_trap();
    ls::DailyRewards::SecondsToTimed(clock.Now());
    ls::DailyRewards::CanClaimDaily(clock.Now());
    ls::DailyRewards::ClaimedDays(clock.Now());
    ls::AnalyticsSdk::LogEvent("Fuzz");
    ls::AnalyticsSdk::CountsIn(store);
  }
  // The engine has been destroyed by the end of the block above, while its store and clock were
  // still installed.
  ls::AnalyticsSdk::Reset();
  ls::Clock::SetCurrent(nullptr);
  ls::Prefs::SetStore(nullptr);
  return 0;
}

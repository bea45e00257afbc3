// A long stretch of play on a real save: menus, screens, missions won and paid, again and again. The
// resident memory after the first hour (or the first quarter of a shorter run) and at its peak after that
// stay within 5 MB, and the save under 1 MB. LONGSHOT_SOAK_HOURS sets the hours of play (default 0.4, a
// short run for CI; docs/performance.md has a 90-hour run).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/store/SqliteStore.h"

namespace ls::testing {
namespace {

namespace fs = std::filesystem;

// One loop: a mission won and paid, then the screens a player passes on the way to the next one.
constexpr const char* kLoop =
    "mission DustvaleMarket 0\nwait 2.5\npress Submit\nwait 0.3\nshoot targets 60\nwait 5\n"
    "load scene MainMenu\nwait 1\nclick Canvas/StoreButton\nframes 2\nclick StorePopup/Panel/CloseButton\n"
    "click Canvas/PlayButton\nwait 1\nclick Canvas/BottomMenu/NextButton\nwait 1\n";

double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

uintmax_t SaveBytes(const fs::path& dir) {
  uintmax_t n = 0;
  std::error_code ec;
  for (const char* f : {"save.db", "save.db-wal"})
    if (fs::exists(dir / f, ec)) n += fs::file_size(dir / f, ec);
  return n;
}

TEST(SoakTest, MemoryAndTheSaveStayBoundedOverHoursOfPlay) {
  const char* env = std::getenv("LONGSHOT_SOAK_HOURS");
#if defined(__SANITIZE_ADDRESS__)
  constexpr double kDefaultHours = 0.1;  // the sanitizer build runs several times slower
#else
  constexpr double kDefaultHours = 0.4;
#endif
  const double hours = env ? std::atof(env) : kDefaultHours;
  const double settled = std::min(1.0, hours / 4);
  std::string pattern = (fs::temp_directory_path() / "longshot-soak-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  auto opened = SqliteStore::Open(dir / "save.db");
  ASSERT_TRUE(opened.store);
  Log::SetEcho(false);
  ManualWallClock clock;
  clock.SetLocal("2026-06-10T08:00:00");
  const auto start = clock.Now();
  CommandLine options;
  options.headless = true;
  RegisterAllScriptCommands();
  double afterFirstHour = 0, peak = 0;
  int loops = 0;
  {
    GameApp app(options, std::move(opened.store), &clock);
    Input::Reset();
    Input::BeginFrame();
    app.Frame(1.0 / 60.0);
    ASSERT_EQ(ScriptRunner::Run(app, clock, "set int GameRated 1\nset int BulletCamFinalKill 0\nwait 3.3\n",
                                1, "soak"),
              0);
    auto played = [&] { return std::chrono::duration<double>(clock.Now() - start).count() / 3600.0; };
    while (played() < hours) {
      ASSERT_EQ(ScriptRunner::Run(app, clock, kLoop, 1, "soak loop"), 0) << "loop " << loops;
      ++loops;
      if (afterFirstHour == 0 && played() >= settled) afterFirstHour = ResidentMB();
      if (afterFirstHour > 0) peak = std::max(peak, ResidentMB());
      Log::Clear();
    }
  }
  const double end = ResidentMB();
  const uintmax_t save = SaveBytes(dir);
  std::printf(
      "soak: %.1f hours, %d loops; resident %.1f MB after %.2f hours, %.1f MB at the end (peak %.1f); "
      "save %.1f KB\n",
      hours, loops, afterFirstHour, settled, end, peak, save / 1024.0);
  EXPECT_LT(save, 1024u * 1024u);
#if !defined(__SANITIZE_ADDRESS__)
  if (afterFirstHour > 0) {
    EXPECT_LE(peak - afterFirstHour, 5.0) << "resident memory grew by more than 5 MB";
  }
#endif
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ls::testing

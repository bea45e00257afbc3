// Every player operation survives a crash at each of its commits: the process is killed right after the
// k-th commit to the save file, for every k the operation makes, and the reopened save holds the state
// from before the operation or from after it, never one in between, and passes SQLite's integrity check.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/store/SqliteStore.h"

namespace ls::testing {
namespace {

namespace fs = std::filesystem;

// Plays scripted player operations in forked child processes and compares the saves they leave on
// disk. A first child dies just before the operation to give the "before" state. Further children
// die after the first commit, the second and so on, until one finishes and gives the "after"
// state. Each child starts from an emptied folder, the same stored values and the same clock time,
// so the saves can be compared key by key. A save must be read before the next child is started,
// since that wipes the folder.
struct Operation {
  const char* name;
  std::map<std::string, int> stored;  // written before the game starts, over kRich
  const char* setup;  // brings the game to the moment before the operation; commits here are not counted
  const char* act;    // the operation itself
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter, so it has to
// stay in the namespace of Operation.
void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

// Balances that cover every price.
const std::map<std::string, int> kRich{{"TotalGold", 5000}, {"UserDiamond", 500}};

// Stored values override kRich key by key: "energy buy" starts with 40 diamonds instead of 500 but
// keeps the 5000 gold. The frames and waits that end each act belong to the operation, so commits
// made during them are counted and killed too.
const Operation kOperations[] = {
    {"energy buy",
     {{"UserDiamond", 40}, {"UserEnergy", 1}},
     "wait 3.2\nclick TopBar/Bar/EnergyButton\n",
     "click EnergyPopup/Panel/BuyEnergyButton\nframes 2\n"},
    {"exchange",
     {{"UserDiamond", 40}},
     "wait 3.2\nclick Canvas/StoreButton\nframes 1\n"
     "click StorePopup/Panel/ExchangeButton\nframes 1\ntype ExchangePopup/Panel/DiamondIF 10\n",
     "click ExchangePopup/Panel/ExchangeButton\nframes 2\n"},
    {"arsenal weapon with coins",
     {},
     "wait 3.2\nload scene WeaponScreen\nclick Canvas/BottomMenu/WeaponsButton\n"
     "click Canvas/WeaponList/Weapons/FALCONET\n",
     "click Canvas/WeaponList/Buy/BuyCashButton\nframes 2\n"},
    {"arsenal weapon with diamonds",
     {},
     "wait 3.2\nload scene WeaponScreen\nclick Canvas/BottomMenu/WeaponsButton\n"
     "click Canvas/WeaponList/Weapons/FALCONET\n",
     "click Canvas/WeaponList/Buy/BuyDiamondButton\nframes 2\n"},
    {"upgrade",
     {},
     "wait 3.2\nload scene WeaponScreen\nclick Canvas/BottomMenu/UpgradeButton\nframes 1\n"
     "click Canvas/UpgradeMenu/BodyButton\n",
     "click Canvas/UpgradeMenu/BuyUpgradeButton\nframes 2\n"},
    {"skin",
     {},
     "wait 3.2\nload scene WeaponScreen_New\nclick Canvas/BottomMenuPanel/WeaponsButton\n"
     "click Canvas/WeaponListPanel/RightButton\n",
     "click Canvas/WeaponListPanel/BuyButtons/CashButton\nframes 2\n"},
    {"loadout weapon",
     {},
     "wait 3.2\nload scene WeaponScreen_New\nclick Canvas/BottomMenuPanel/LoadoutButton\nframes 2\n"
     "click Canvas/WeaponsWindow/WeaponList/Weapon1\n",
     "click Canvas/WeaponsWindow/BuyButton\nframes 2\n"},
    {"loadout sight",
     {},
     "wait 3.2\nload scene WeaponScreen_New\nclick Canvas/BottomMenuPanel/LoadoutButton\nframes 2\n"
     "click Canvas/WeaponsWindow/CustomizeButton\nclick Canvas/CustomizationWindow/Headers/Header1\nwait "
     "1.3\n",
     "click Canvas/CustomizationWindow/BuyPartButton\nframes 2\n"},
    {"daily reward",
     {},
     "wait 3.2\nclick Canvas/DailyRewardButton\n",
     "click Canvas/DailyRewardPanel/Panel/ClaimButton\nframes 2\n"},
    {"timed reward",
     {},
     "wait 3.2\nclick TopBar/Bar/DailyRewardButton\n",
     "click TimedRewardPopup/Panel/ClaimButton\nframes 2\n"},
    {"rewarded video",
     {{"UserEnergy", 2}},
     "wait 3.2\nclick Canvas/StoreButton\nframes 1\nad finish\n",
     "click StorePopup/Panel/winFree/WatchCashButton\nwait 8\n"},
    {"mission pay-out",
     {{"GameRated", 1}, {"BulletCamFinalKill", 0}},
     "wait 3.3\nmission PortsideDocks 0\nwait 2.5\n"
     "press Submit\nwait 0.3\nshoot targets 60\n",
     "wait 6\n"},
};

// Plays the operation in a child process on a save in `dir`; the child is killed right after the
// operation's `killAt`-th commit (0: the moment the operation starts). Returns the wait status.
int PlayInChild(const Operation& op, const fs::path& dir, int killAt) {
  // Nothing of an earlier run may remain, or the operation would start from a save that was
  // already changed.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The fork gives each run its own copy of the process, so whatever the game changes in global
  // state dies with the child and the next run starts alike.
  pid_t child = fork();
  if (child != 0) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
  auto opened = SqliteStore::Open(dir / "save.db");
  if (!opened.store) _exit(30);
  // The order matters: op.stored comes second so that its values replace those of kRich.
  for (const auto& values : {kRich, op.stored})
    for (const auto& [key, value] : values) opened.store->SetInt(key, value);
  int commits = 0;
  bool armed = false;
  // Set before the store is moved into the app. While armed is false the && stops early, so
  // commits stays at 0 through the set-up. SIGKILL cannot be caught, so no destructor or exit
  // handler gets to write anything more.
  opened.store->SetCommitObserver([&] {
    if (armed && ++commits == killAt) raise(SIGKILL);
  });
  ManualWallClock clock;
  clock.SetLocal("2026-06-10T18:00:00");
  CommandLine options;
  options.headless = true;
  RegisterAllScriptCommands();
  GameApp app(options, std::move(opened.store), &clock);
  Input::Reset();
  Input::BeginFrame();
  app.Frame(1.0 / 60.0);
  if (ScriptRunner::Run(app, clock, op.setup, 1, "setup") != 0) _exit(31);
  armed = true;
  if (killAt == 0) raise(SIGKILL);
  int rc = ScriptRunner::Run(app, clock, op.act, 1, "operation");
  // Leaves without running destructors or the test runner's exit handlers inherited through the
  // fork. The codes tell the failures apart: 30 the store did not open, 31 the set-up script
  // failed, 32 the operation failed.
  _exit(rc == 0 ? 0 : 32);
}

// What the save holds, but for the analytics package's own keys (events are kept outside operations).
struct Saved {
  std::map<std::string, std::string> values;
  std::string integrity;
};

// If the file cannot be opened or checked, integrity stays empty, which fails the callers'
// comparison with "ok".
Saved ReadSave(const fs::path& file) {
  Saved saved;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      saved.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    // quote() renders a value as an SQL literal, so a number and the same digits as text differ,
    // and NULL comes back as text rather than a null pointer.
    if (sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM kv", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // With position 0, rfind can match only at the start of the key, which makes this a prefix
        // test.
        if (key.rfind("sdk.analytics.", 0) == 0) continue;
        saved.values[key] = std::to_string(sqlite3_column_int(stmt, 1)) + ":" +
                            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return saved;
}

// Empty exactly when both saves hold the same keys and values. The first pass finds keys lost or
// changed, the second those added: from {x: 1:5} to {x: 1:4, y: 1:1} it gives " x 1:5 -> 1:4; y =
// 1:1;".
std::string Differences(const Saved& a, const Saved& b) {
  std::string out;
  for (const auto& [k, v] : a.values) {
    auto it = b.values.find(k);
    if (it == b.values.end())
      out += " " + k + " gone;";
    else if (it->second != v)
      out += " " + k + " " + v + " -> " + it->second + ";";
  }
  for (const auto& [k, v] : b.values)
    if (!a.values.count(k)) out += " " + k + " = " + v + ";";
  return out;
}

class OperationCrashTest : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "longshot-crash-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so it needs a writable string; the path is
    // copied into root_ before that string goes away.
    root_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_P(OperationCrashTest, EveryCommitLeavesTheStateBeforeOrAfter) {
  const Operation& op = GetParam();
  const fs::path dir = root_ / "run";
  int status = PlayInChild(op, dir, 0);
  // Run 0 has to end by the signal; a normal exit means the child stopped before reaching the
  // operation.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the set-up failed with " << WEXITSTATUS(status);
  const Saved before = ReadSave(dir / "save.db");
  ASSERT_EQ(before.integrity, "ok");

  // A kill after each commit in turn, until the operation runs to its end with commits to spare.
  std::map<int, Saved> killed;
  Saved after;
  // An operation with two commits is killed at k = 1 and 2 and runs to its end at k = 3, where the
  // count never reaches k. The limit of 50 keeps an operation that goes on committing from looping
  // forever.
  for (int k = 1;; ++k) {
    ASSERT_LT(k, 50) << "the operation never ended";
    status = PlayInChild(op, dir, k);
    if (!WIFSIGNALED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0) << "the operation failed";
      after = ReadSave(dir / "save.db");
      break;
    }
    killed[k] = ReadSave(dir / "save.db");
  }
  ASSERT_EQ(after.integrity, "ok");
  ASSERT_NE(Differences(before, after), "") << "the operation changed nothing, so the test shows nothing";
  for (const auto& [k, saved] : killed) {
    SCOPED_TRACE("killed after commit " + std::to_string(k));
    EXPECT_EQ(saved.integrity, "ok");
    std::string fromBefore = Differences(before, saved), toAfter = Differences(saved, after);
    // One side being empty is enough: nothing has happened yet, or everything has. If a price were
    // paid in one commit and the goods given in the next, the save between them would differ from
    // both.
    EXPECT_TRUE(fromBefore.empty() || toAfter.empty())
        << "half done: since before:" << fromBefore << " still to do:" << toAfter;
  }
}

INSTANTIATE_TEST_SUITE_P(PlayerOperations, OperationCrashTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "mission pay-out" becomes "mission_pay_out". Names must also stay
                           // distinct after this replacement.
                           std::string name;
                           for (char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace ls::testing

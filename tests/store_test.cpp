// Tests of the key-value stores, the store opener and Prefs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "platform/clock/Clock.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreOpener.h"

namespace ls {
namespace {

namespace fs = std::filesystem;
using StoredType = KeyValueStore::StoredType;

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  // mkdtemp creates the folder and replaces the six X characters in the buffer it is given, so the
  // pattern must be a writable string. The pointer it returns is that same buffer, which is why
  // the text is copied into path_ before the pattern goes out of scope.
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "longshot-store-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The overload with an error code reports a failed removal without throwing, since an
    // exception leaving a destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// For files that are expected to open. An error is recorded as a test failure with the store's
// message, but the function still returns, possibly with null, so a caller that goes on must check
// the pointer.
std::unique_ptr<SqliteStore> OpenSqlite(const fs::path& file) {
  auto result = SqliteStore::Open(file);
  EXPECT_EQ(result.error, SqliteStore::OpenError::None) << result.message;
  // A member of a local object is not moved implicitly and a unique_ptr cannot be copied, so the
  // move must be written out.
  return std::move(result.store);
}

// Returns the exact bytes, with no newline translation. A file that cannot be opened reads as an
// empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. Empty input leaves a file of length zero, which the empty-file
// test relies on.
void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Texts that careless storage would damage: quotes, an SQL fragment that would run if pasted into
// a statement, control characters, multi-byte UTF-8 and a value of 100000 characters. The
// round-trip test also uses entry 2 as a key, so its position matters.
const std::vector<std::string> kTexts = {
    "",
    "plain",
    "it's \"quoted\" 'twice'",
    "'); DROP TABLE kv; --",
    "back\\slash and\nnew line\ttab",
    "Grüße, 狙撃, снайпер, 🎯",
    "{\"Weapons\":[  ]}",
    std::string(100000, 'x'),
};

// Holds the limits of the type and both zeros. NaN is left out because it is not equal to itself
// and would fail the equality check, so the round-trip test handles it separately.
const std::vector<float> kFloats = {0.0f,
                                    -0.0f,
                                    1.5f,
                                    -2.25f,
                                    0.1f,
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};

const std::vector<int32_t> kInts = {0, 1, -1, std::numeric_limits<int32_t>::max(),
                                    std::numeric_limits<int32_t>::min()};

// Every store kind must behave the same; the SQLite one is also checked after a reopen.
struct StoreKind {
  // Becomes part of the generated test name, so it may hold only letters, digits and underscores.
  const char* name;
  // Receives the test's own temp folder. The memory kind ignores it.
  std::function<std::unique_ptr<KeyValueStore>(const fs::path& dir)> open;
};

// GoogleTest finds this by argument-dependent lookup. Without it, a parameter in a failure message
// would be printed as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

// Each test of this fixture runs once per store kind and uses the shared interface, so a rule
// checked here binds every kind.
class StoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    // The log is shared by the whole program, so it is cleared before opening. Otherwise errors
    // from an earlier test would be counted in this one.
    Log::Clear();
    store_ = GetParam().open(dir_.path());
    ASSERT_TRUE(store_);
  }
  // Declared before store_ and therefore destroyed after it: the store closes its file before the
  // folder is removed.
  TempDir dir_;
  std::unique_ptr<KeyValueStore> store_;
};

// Reading must not create a key: after five reads with and without defaults the key list is still
// empty.
TEST_P(StoreContract, MissingKeysReadTheirDefaults) {
  EXPECT_EQ(store_->GetInt("UserEnergy"), 0);
  EXPECT_EQ(store_->GetInt("UserEnergy", 5), 5);
  EXPECT_EQ(store_->GetFloat("MusicVolume", 1.0f), 1.0f);
  EXPECT_EQ(store_->GetString("PrevDatee", "nope"), "nope");
  EXPECT_EQ(store_->GetString("LevelSaveData"), "");
  EXPECT_FALSE(store_->HasKey("UserEnergy"));
  EXPECT_EQ(store_->TypeOf("UserEnergy"), StoredType::None);
  EXPECT_TRUE(store_->Keys().empty());
}

// Values are not converted between types: the text "12" does not read as the integer 12, and the
// integer 7 does not read as 7.0. Each mismatch gives the caller's default.
TEST_P(StoreContract, ReadWithAnotherTypeGivesTheDefault) {
  store_->SetInt("i", 7);
  store_->SetFloat("f", 2.5f);
  store_->SetString("t", "12");
  struct Case {
    const char* key;
    StoredType type;
  };
  for (const Case& c :
       {Case{"i", StoredType::Int}, Case{"f", StoredType::Float}, Case{"t", StoredType::Text}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store_->TypeOf(c.key), c.type);
    EXPECT_EQ(store_->GetInt(c.key, -9), c.type == StoredType::Int ? 7 : -9);
    EXPECT_EQ(store_->GetFloat(c.key, -9.0f), c.type == StoredType::Float ? 2.5f : -9.0f);
    EXPECT_EQ(store_->GetString(c.key, "def"), c.type == StoredType::Text ? "12" : "def");
  }
}

// A key has one value and one type at a time. Going from integer to text to float must leave a
// single "k", with nothing readable under the earlier types.
TEST_P(StoreContract, WriteOfAnotherTypeReplacesTheValue) {
  store_->SetInt("k", 3);
  store_->SetString("k", "three");
  EXPECT_EQ(store_->TypeOf("k"), StoredType::Text);
  EXPECT_EQ(store_->GetInt("k", -1), -1);
  EXPECT_EQ(store_->GetString("k"), "three");
  store_->SetFloat("k", 3.0f);
  EXPECT_EQ(store_->TypeOf("k"), StoredType::Float);
  EXPECT_EQ(store_->GetString("k", "gone"), "gone");
  EXPECT_EQ(store_->Keys(), std::vector<std::string>{"k"});
}

TEST_P(StoreContract, DeleteRemovesOnlyThatKey) {
  store_->SetString("PrevDatee", "2024-01-01 10:00:00");
  store_->SetInt("UserEnergy", 2);
  store_->DeleteKey("PrevDatee");
  // Deleting a missing key has no effect on the others.
  store_->DeleteKey("never-there");
  EXPECT_FALSE(store_->HasKey("PrevDatee"));
  EXPECT_EQ(store_->GetString("PrevDatee", "nope"), "nope");
  EXPECT_EQ(store_->TypeOf("PrevDatee"), StoredType::None);
  EXPECT_TRUE(store_->HasKey("UserEnergy"));
  EXPECT_EQ(store_->Keys(), std::vector<std::string>{"UserEnergy"});
}

// The order is by bytes, not by number or language: capitals come before small letters, gun10
// before gun3 because '1' is less than '3', and Ω last because its first UTF-8 byte is above the
// ASCII range. The empty key is allowed and comes first.
TEST_P(StoreContract, KeysAreSorted) {
  for (const char* key : {"gun3", "TotalGold", "gun10", "AutoFire", "", "Ω"}) store_->SetInt(key, 1);
  EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"", "AutoFire", "TotalGold", "gun10", "gun3", "Ω"}));
}

TEST_P(StoreContract, ValuesRoundTrip) {
  for (size_t i = 0; i < kTexts.size(); ++i) store_->SetString("text" + std::to_string(i), kTexts[i]);
  for (size_t i = 0; i < kInts.size(); ++i) store_->SetInt("int" + std::to_string(i), kInts[i]);
  for (size_t i = 0; i < kFloats.size(); ++i) store_->SetFloat("float" + std::to_string(i), kFloats[i]);
  store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store_->SetString(kTexts[2], "a key with quotes");

  // Takes the store as a parameter so that the same checks run on the open store and on one
  // reopened from disk.
  auto check = [](const KeyValueStore& s) {
    for (size_t i = 0; i < kTexts.size(); ++i) EXPECT_EQ(s.GetString("text" + std::to_string(i)), kTexts[i]);
    for (size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(s.GetInt("int" + std::to_string(i)), kInts[i]);
    for (size_t i = 0; i < kFloats.size(); ++i) {
      // The default 99 is not in the list, so a missing or wrongly typed entry cannot pass for a
      // stored value.
      float got = s.GetFloat("float" + std::to_string(i), 99.0f);
      EXPECT_EQ(got, kFloats[i]) << i;
      // -0.0f equals 0.0f, so the comparison above would accept a lost sign. The sign bit tells
      // them apart.
      EXPECT_EQ(std::signbit(got), std::signbit(kFloats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
    // SQLite turns a NaN bound as a double into NULL, so a store that took the type from the
    // column value would lose it here.
    EXPECT_EQ(s.TypeOf("nan"), StoredType::Float);
    EXPECT_EQ(s.GetString(kTexts[2]), "a key with quotes");
  };
  check(*store_);
  if (auto* sqlite = dynamic_cast<SqliteStore*>(store_.get())) {
    // The path is copied before the reset, which destroys the store and leaves the sqlite pointer
    // dangling.
    fs::path file = sqlite->File();
    store_.reset();
    auto reopened = OpenSqlite(file);
    ASSERT_TRUE(reopened);
    check(*reopened);
  }
  EXPECT_EQ(Log::ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoreContract,
    ::testing::Values(StoreKind{"Memory", [](const fs::path&) { return std::make_unique<MemoryStore>(); }},
                      StoreKind{"Sqlite",
                                [](const fs::path& dir) -> std::unique_ptr<KeyValueStore> {
                                  // A failed open gives a null base pointer, which SetUp turns
                                  // into a test failure.
                                  return OpenSqlite(dir / "save.db");
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers what needs a real file. The fixture opens no store itself, because the tests differ in
// how many connections they hold and when they open them.
class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  fs::path File() const { return dir_.path() / "save.db"; }
  TempDir dir_;
};

TEST_F(SqliteStoreTest, UsesWriteAheadJournal) {
  auto store = OpenSqlite(File());
  ASSERT_TRUE(store);
  store->SetInt("TotalGold", 10);
  // Checked while the store is open, since SQLite normally deletes the -wal file when the last
  // connection closes.
  EXPECT_TRUE(fs::exists(File().string() + "-wal"));
}

TEST_F(SqliteStoreTest, ReturnedWritesAreSeenByASecondConnection) {
  auto first = OpenSqlite(File());
  ASSERT_TRUE(first);
  first->SetInt("TotalGold", 120);
  first->SetString("PrevDatee", "2024-05-06 07:08:09");
  first->SetInt("gun2", 1);
  first->DeleteKey("gun2");

  // The first connection is still open, so whatever the second one reads must have been committed
  // when each call returned, not held back until close.
  auto second = OpenSqlite(File());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetInt("TotalGold"), 120);
  EXPECT_EQ(second->GetString("PrevDatee"), "2024-05-06 07:08:09");
  EXPECT_FALSE(second->HasKey("gun2"));

  // Both connections write to the same file without blocking each other.
  second->SetInt("UserDiamond", 4);
  EXPECT_EQ(Log::ErrorCount(), 0u);
  // With both writers closed, the third open must find the 4 and the 120 in the file itself.
  first.reset();
  second.reset();
  auto third = OpenSqlite(File());
  EXPECT_EQ(third->GetInt("UserDiamond"), 4);
  EXPECT_EQ(third->GetInt("TotalGold"), 120);
}

TEST_F(SqliteStoreTest, WriteSurvivesAKilledProcess) {
  // Forks before this test opens a store, because an SQLite connection must not be carried across
  // a fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto result = SqliteStore::Open(File());
    // _exit skips the exit handlers the child inherited from the test program. Code 3 marks a
    // failed open, and 4 would mean that the kill signal had no effect.
    if (!result.store) _exit(3);
    result.store->SetInt("UserEnergy", 3);
    result.store->SetString("PrevDatee", "2024-05-06 07:08:09");
    // SIGKILL cannot be caught, so no destructor closes the store. Only what the two writes had
    // already handed to the system can survive.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  // Waiting ensures that the child and its file locks are gone before the parent opens the same
  // file.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto store = OpenSqlite(File());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("UserEnergy", 5), 3);
  EXPECT_EQ(store->GetString("PrevDatee", "nope"), "2024-05-06 07:08:09");
}

// The opener: recovery from broken files and unwritable folders.
class StoreOpenerTest : public ::testing::Test {
 protected:
  // A fixed clock makes the name of a set-aside file predictable: 07:08:09 on 2024-03-05 becomes
  // the suffix 20240305-070809 that Broken() expects.
  void SetUp() override {
    Log::Clear();
    ASSERT_TRUE(clock_.SetLocal("2024-03-05T07:08:09"));
    Clock::SetCurrent(&clock_);
  }
  // The clock is a member of the fixture, so it must be deregistered before the fixture is
  // destroyed.
  void TearDown() override { Clock::SetCurrent(nullptr); }
  // A subfolder that does not exist at first, so the opener has to create it unless a test does.
  fs::path Dir() const { return dir_.path() / "data"; }
  fs::path File() const { return Dir() / "save.db"; }
  fs::path Broken() const { return Dir() / "save.db.broken-20240305-070809"; }

  TempDir dir_;
  ManualWallClock clock_;
};

TEST_F(StoreOpenerTest, CreatesTheFolderAndASavingStore) {
  auto store = StoreOpener::Open(Dir());
  // The cast shows which kind the opener chose: an SqliteStore saves to disk, a MemoryStore does
  // not.
  ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  store->SetInt("TotalGold", 25);
  store.reset();
  EXPECT_TRUE(fs::is_regular_file(File()));
  EXPECT_EQ(StoreOpener::Open(Dir())->GetInt("TotalGold"), 25);
  EXPECT_FALSE(Log::Contains("without saving"));
}

// Makes a real store file with enough entries to span several pages.
void MakeStore(const fs::path& file) {
  auto store = OpenSqlite(file);
  // 300 values of 200 bytes make 60000 bytes of text, far more than the 5096 bytes the truncated
  // case keeps.
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

// A valid SQLite database that belongs to something else.
void MakeForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
}

// Our table name with another shape: no unique key to update by.
void MakeWrongShape(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // A check for the table name alone would accept this file.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(key TEXT, type INTEGER, value);", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(StoreOpenerTest, BrokenFileIsKeptAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"not a database", [](const fs::path& f) { WriteFile(f, "not a database, just some text\n"); }},
      {"header then garbage",
       [](const fs::path& f) {
         // The explicit length 16 keeps the zero byte that ends the SQLite header. Without it the
         // string would stop after 15 characters.
         WriteFile(f, std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f'));
       }},
      {"truncated",
       [](const fs::path& f) {
         MakeStore(f);
         // Keeps 5096 bytes, so with pages of 4096 bytes the second page breaks off part way.
         fs::resize_file(f, 4096 + 1000);
       }},
      {"another program's database", MakeForeignDatabase},
      {"our table in another shape", MakeWrongShape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    std::error_code ec;
    // Each case needs an empty start: a set-aside file left by the previous case would already
    // hold the expected name, because the clock does not move.
    fs::remove_all(Dir(), ec);
    fs::create_directories(Dir());
    c.make(File());
    // Read before the opener touches the file, for the comparison with the set-aside copy.
    std::string bytes = ReadFile(File());

    auto store = StoreOpener::Open(Dir());
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_TRUE(Log::Contains("kept it as " + Broken().string()));
    EXPECT_FALSE(Log::Contains("without saving"));
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
    EXPECT_TRUE(ReadFile(Broken()) == bytes) << "the broken file must be kept unchanged";
    EXPECT_TRUE(store->Keys().empty());

    store->SetInt("TotalGold", 7);
    store.reset();
    // Cleared so that the last check sees only the second open, which must accept the replacement
    // file and set nothing aside.
    Log::Clear();
    auto reopened = StoreOpener::Open(Dir());
    EXPECT_EQ(reopened->GetInt("TotalGold"), 7);
    EXPECT_FALSE(Log::Contains("kept it as"));
  }
}

TEST_F(StoreOpenerTest, SecondBreakInTheSameSecondKeepsBothFiles) {
  fs::create_directories(Dir());
  WriteFile(File(), "first broken file");
  // The returned store is destroyed at once, so its file is closed before the next line overwrites
  // it.
  StoreOpener::Open(Dir());
  WriteFile(File(), "second broken file");
  // Side files of the first store must not be paired with the new contents. Removing a file that
  // is already gone is not an error here.
  fs::remove(File().string() + "-wal");
  fs::remove(File().string() + "-shm");
  StoreOpener::Open(Dir());
  EXPECT_EQ(ReadFile(Broken()), "first broken file");
  // Both breaks carry the same time stamp, so the second file needs the "-2" suffix to avoid
  // replacing the first.
  EXPECT_EQ(ReadFile(Broken().string() + "-2"), "second broken file");
}

// SQLite treats a file of length zero as a new, empty database, so there is nothing to set aside.
TEST_F(StoreOpenerTest, EmptyFileIsAFreshStoreNotABrokenOne) {
  fs::create_directories(Dir());
  WriteFile(File(), "");
  auto store = StoreOpener::Open(Dir());
  ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  EXPECT_FALSE(fs::exists(Broken()));
  EXPECT_FALSE(Log::Contains("kept it as"));
}

TEST_F(StoreOpenerTest, UnwritableFolderPlaysOnWithoutSaving) {
  // A regular file in the path blocks folder creation even for a root user, whom permission bits
  // would not stop.
  WriteFile(dir_.path() / "file", "a regular file where a folder should be");
  struct Case {
    const char* name;
    fs::path dir;
  };
  for (const Case& c : {Case{"under a regular file", dir_.path() / "file" / "sub"},
                        Case{"a regular file", dir_.path() / "file"}, Case{"no folder at all", fs::path()}}) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    auto store = StoreOpener::Open(c.dir);
    ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    EXPECT_TRUE(Log::Contains("the game plays on without saving"));
    store->SetInt("TotalGold", 3);
    EXPECT_EQ(store->GetInt("TotalGold"), 3);
  }
}

// The data folder itself is usable here. It is save.db that is a folder, which SQLite cannot open
// as a database.
TEST_F(StoreOpenerTest, FileThatIsAFolderPlaysOnWithoutSaving) {
  fs::create_directories(File());
  auto store = StoreOpener::Open(Dir());
  EXPECT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
  EXPECT_TRUE(Log::Contains("the game plays on without saving"));
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    // Only the first Set of a name records the old value. A later one would save the test's own
    // value and restore that instead.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // The text is copied because a later setenv may invalidate the pointer from getenv. An empty
      // optional means the variable was unset, which differs from set but empty.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative values all lead
// to .local/share under HOME.
TEST(DefaultDataDir, FollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/longshot"},
      {nullptr, "/home/p", "/home/p/.local/share/longshot"},
      {"", "/home/p", "/home/p/.local/share/longshot"},
      {"relative/dir", "/home/p", "/home/p/.local/share/longshot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    // Lives for one pass of the loop, so each case starts from the real environment.
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(StoreOpener::DefaultDataDir(), c.expected);
  }
}

TEST(PrefsTest, ForwardsToTheCurrentStoreAndFallsBackToMemory) {
  // A null store selects a memory store inside Prefs. It keeps its contents while another store is
  // set, which is why the 11 returns at the end.
  Prefs::SetStore(nullptr);
  Prefs::SetInt("TotalGold", 11);  // no store set: must still work
  EXPECT_EQ(Prefs::GetInt("TotalGold"), 11);

  MemoryStore mine;
  Prefs::SetStore(&mine);
  EXPECT_EQ(&Prefs::Store(), &mine);
  EXPECT_FALSE(Prefs::HasKey("TotalGold"));
  Prefs::SetInt("TotalGold", 5);
  Prefs::SetFloat("MusicVolume", 0.0f);
  Prefs::SetString("SelectedWeaponName", "SKYWARDEN");
  EXPECT_EQ(mine.GetInt("TotalGold"), 5);
  // A stored zero must win over the default of 1.
  EXPECT_EQ(Prefs::GetFloat("MusicVolume", 1.0f), 0.0f);
  EXPECT_EQ(Prefs::GetString("SelectedWeaponName"), "SKYWARDEN");
  EXPECT_EQ(Prefs::GetString("PrevDatee", "nope"), "nope");
  Prefs::DeleteKey("TotalGold");
  EXPECT_FALSE(mine.HasKey("TotalGold"));

  // Prefs refers to the local store without copying it, so it must be detached before the test
  // returns.
  Prefs::SetStore(nullptr);
  EXPECT_NE(&Prefs::Store(), &mine);
  EXPECT_EQ(Prefs::GetInt("TotalGold"), 11);
  // The fallback store outlives this test, so its key is removed for the tests that follow.
  Prefs::DeleteKey("TotalGold");
}

}  // namespace
}  // namespace ls

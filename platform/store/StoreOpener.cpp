// Opening the save store with recovery.
#include "platform/store/StoreOpener.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace ls {
namespace {

namespace fs = std::filesystem;

// Tries the save file, then a fresh one once a broken file is out of the way, and falls back to a
// memory store when neither works. Only NotAStore leads to the rename and one retry; CannotWrite
// goes straight to memory and leaves the file in place. Filesystem failures are reported through
// error codes, and their text ends up in the logged reason.
std::unique_ptr<KeyValueStore> WithoutSaving(const fs::path& dir, const std::string& reason) {
  Log::Warning("Cannot save in " + dir.string() + " (" + reason + "); the game plays on without saving");
  return std::make_unique<MemoryStore>();
}

std::string BrokenStamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(Clock::Current().Now());
  std::tm local{};
  if (!localtime_r(&t, &local)) return "00000000-000000";
  char text[32];
  // The tm fields count years from 1900 and months from 0, so tm_year 124 with tm_mon 0 prints as
  // 202401.
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// A name not taken yet, so an earlier broken file is never overwritten.
fs::path FreeBrokenName(const fs::path& file) {
  std::string base = file.string() + ".broken-" + BrokenStamp();
  fs::path candidate = base;
  std::error_code ec;
  // Looks at the name itself without following links, so a dangling link also counts as taken. A
  // clash within the same second moves on to "-2", then "-3".
  for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)) && n < 1000; ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Moves the broken file aside with its journal, so the fresh store does not replay a stale journal.
bool MoveAside(const fs::path& file, fs::path& keptAs, std::string& error) {
  keptAs = FreeBrokenName(file);
  std::error_code ec;
  // The new name is in the same folder, so this is a plain rename with no copying.
  fs::rename(file, keptAs, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  fs::path wal = file.string() + "-wal";
  // SQLite finds a journal by the database's name, so it takes the same new name to stay paired
  // with the kept file.
  if (fs::exists(wal, ec)) fs::rename(wal, keptAs.string() + "-wal", ec);
  // This file is only an index into the journal, which SQLite can rebuild.
  fs::remove(file.string() + "-shm", ec);
  return true;
}

}  // namespace

std::unique_ptr<KeyValueStore> StoreOpener::Open(const fs::path& dataDir) {
  if (dataDir.empty()) return WithoutSaving(dataDir, "no data folder is known");
  std::error_code ec;
  // A folder that already exists is not an error here.
  fs::create_directories(dataDir, ec);
  if (ec) return WithoutSaving(dataDir, ec.message());
  if (!fs::is_directory(dataDir, ec)) return WithoutSaving(dataDir, "not a folder");

  fs::path file = dataDir / kFileName;
  SqliteStore::OpenResult result = SqliteStore::Open(file);
  if (result.error == SqliteStore::OpenError::NotAStore) {
    fs::path keptAs;
    std::string error;
    if (!MoveAside(file, keptAs, error))
      return WithoutSaving(dataDir, "the save file is broken and cannot be moved aside: " + error);
    Log::Warning("The save file " + file.string() + " is not readable (" + result.message + "); kept it as " +
                 keptAs.string() + " and started a fresh one");
    result = SqliteStore::Open(file);
  }
  if (result.error != SqliteStore::OpenError::None) return WithoutSaving(dataDir, result.message);
  // The store is a member of result, not a local, so it would not be moved without asking.
  return std::move(result.store);
}

fs::path StoreOpener::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is ignored; a relative one would depend on the working directory.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "longshot";
  const char* home = std::getenv("HOME");
  std::string homeDir = home ? home : "";
  // Without HOME the user database is asked. Its strings live in the local buffer, so the path is
  // copied out before that goes out of scope.
  if (homeDir.empty()) {
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
      homeDir = found->pw_dir;
  }
  if (homeDir.empty()) return {};
  return fs::path(homeDir) / ".local" / "share" / "longshot";
}

}  // namespace ls

// Fuzzes opening the save store on a file of any bytes: it opens and reads back what it holds, or is
// refused with a reason; it never crashes, and an opened store takes a write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/store/SqliteStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ls::Log::SetEcho(false), true);
  (void)quiet;
  namespace fs = std::filesystem;
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "longshot-fuzz-store-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
  }();
  const fs::path file = dir / "save.db";
  for (const char* extra : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + extra);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  auto opened = ls::SqliteStore::Open(file);
  if (!opened.store) {
    if (opened.error == ls::SqliteStore::OpenError::None) __builtin_trap();
    return 0;
  }
  for (const std::string& key : opened.store->Keys()) {
    opened.store->GetString(key, "");
    opened.store->GetInt(key, 0);
    opened.store->GetFloat(key, 0);
  }
  opened.store->SetInt("TotalGold", 7);
  if (opened.store->GetInt("TotalGold") != 7) __builtin_trap();
  return 0;
}

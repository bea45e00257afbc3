// Finds and opens the game's save store, recovering from a broken file or an unwritable folder.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/KeyValueStore.h"

namespace ls {

class StoreOpener {
 public:
  static constexpr const char* kFileName = "save.db";

  // Opens "<dataDir>/save.db", creating the folder and the file when needed. Never throws and never
  // returns null:
  // - a file that is not a store of ours is renamed to "save.db.broken-<YYYYMMDD-HHMMSS>" (local
  //   wall-clock time), a warning is logged and a fresh store is started in its place;
  // - a folder or file that cannot be created or written gives a MemoryStore, with a warning that
  //   the game plays on without saving.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataDir);

  // "$XDG_DATA_HOME/longshot" when that is set to an absolute path, else "$HOME/.local/share/longshot";
  // empty when neither is known.
  static std::filesystem::path DefaultDataDir();
};

}  // namespace ls

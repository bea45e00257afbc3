// Reading a content or settings file whole, safely: only a regular file, and only up to a size limit, so
// a FIFO, a device or a link to one can neither hang the game nor fill its memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ls {

class TextFile {
 public:
  static constexpr size_t kMaxBytes = size_t{16} << 20;

  // The file's bytes; nothing when it is missing, not a regular file (after following links), larger
  // than `maxBytes` or unreadable, with the reason in `error` (when given). Never blocks on the file.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr,
                                         size_t maxBytes = kMaxBytes);
  // The reason a missing file gives, to tell it from one that is there but refused.
  static constexpr const char* kMissing = "missing";
};

}  // namespace ls

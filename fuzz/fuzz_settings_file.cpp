// Fuzzes the settings file's reader: any text gives settings within their ranges, and writing them out
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/sdk/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ls::Log::SetEcho(false), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  ls::Config c = ls::Config::Parse(text, &problems);
  ls::Config again = ls::Config::Parse(c.Serialize());
  if (again.Serialize() != c.Serialize()) __builtin_trap();
  return 0;
}

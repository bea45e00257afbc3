// Fuzzes the local date-time reader; whatever it accepts must write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/clock/LocalDateTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A zone with daylight saving, so gaps and repeated hours are in play.
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto t = ls::LocalDateTime::Parse(text);
  if (!t) return 0;
  std::string written = ls::LocalDateTime::Format(*t);
  auto back = ls::LocalDateTime::Parse(written);
  if (!back || ls::LocalDateTime::Format(*back) != written) __builtin_trap();
  return 0;
}

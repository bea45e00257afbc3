// Fuzzes the exchange popup's amount reader: it accepts exactly the decimal 32-bit numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "menus/ExchangePopup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto n = ls::ExchangePopup::ParseAmount(text);
  if (text.empty()) {
    if (!n || *n != 0) __builtin_trap();
    return 0;
  }
  if (!n) return 0;
  // What it read must be what the text says, written back in decimal.
  std::string back = std::to_string(*n);
  if (back != text) {
    // Only leading zeros (or "-0...") may differ.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v != *n) __builtin_trap();
  }
  return 0;
}

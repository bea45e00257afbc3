// Fuzzes the service settings reader: any text gives settings whose links are still links and whose
// package identifier can go into a link as it stands.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/ServiceSettings.h"

namespace {
bool IsLink(const std::string& s) { return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ls::ServiceSettings s = ls::ServiceSettings::FromJson(text);
  if (!IsLink(s.shareLinkPrefix) || !IsLink(s.rateLinkPrefix) || !IsLink(s.developerPage)) __builtin_trap();
  for (const auto& g : s.otherGames)
    if (!IsLink(g)) __builtin_trap();
  if (s.gameId.empty() || s.rewardVideoAdId.empty()) __builtin_trap();
  if (!ls::ServiceSettings::IsPackageId(s.packageId)) __builtin_trap();
  return 0;
}

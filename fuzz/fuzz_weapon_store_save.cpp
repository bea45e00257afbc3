// Fuzzes the weapon store's saved-flag reader: any text is read or dropped, never more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "weapons/WeaponData.h"

namespace {
ls::WeaponData Asset() {
  ls::WeaponData d;
  for (int n = 0; n < 3; ++n) {
    ls::WeaponData::WeaponsList w;
    w.Id = n;
    w.texturesForWeapons.resize(n + 2);
    d.weaponsList.push_back(w);
  }
  return d;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ls::Log::SetEcho(false), true);
  (void)quiet;
  ls::WeaponData asset = Asset();
  asset.ResetData();
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!asset.LoadSaved(text)) {
    // A dropped text leaves the first-launch flags.
    if (!asset.weaponsList[0].selected || !asset.weaponsList[0].texturesForWeapons[0].buy) __builtin_trap();
  }
  // Whatever was read writes back as a text that reads again.
  ls::WeaponData again = Asset();
  if (!again.LoadSaved(asset.SaveText())) __builtin_trap();
  if (again.SaveText() != asset.SaveText()) __builtin_trap();
  ls::Log::Clear();
  return 0;
}

// Fuzzes the loadout's saved-flag reader: any text is read or dropped, never more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/Log.h"
#include "weapons/WeaponsAsset.h"

namespace {
// Loads arbitrary text into a small asset with LoadSaved and traps if a refusal changes the flags
// or indices, if accepted indices fall outside the bounds, or if the saved result does not load
// and save back identically.
ls::WeaponsAsset Asset() {
  ls::WeaponsAsset a;
  for (int c = 0; c < 3; ++c) {
    ls::WeaponsAsset::WeaponsData cat;
    // Categories 0, 1 and 2 get 1, 2 and 3 weapons, so list index 2 exists only in the last.
    cat.weaponsList.resize(c + 1);
    a.weaponsData.push_back(cat);
  }
  a.weaponsData[0].selected = true;
  a.weaponsData[0].weaponsList[0].unlock = true;
  a.weaponsData[0].weaponsList[0].selected = true;
  return a;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ls::Log::SetEcho(false), true);
  (void)quiet;
  ls::WeaponsAsset asset = Asset();
  int cat = 0, list = 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!asset.LoadSaved(text, cat, list)) {
    if (asset.SaveText() != Asset().SaveText() || cat != 0 || list != 0) __builtin_trap();
  } else if (cat < 0 || cat >= 3 || list < 0 || list >= 3) {
    __builtin_trap();
  }
  ls::WeaponsAsset again = Asset();
  int c2 = 0, l2 = 0;
  // This also runs after a refusal, so the untouched starting flags must round-trip too.
  if (!again.LoadSaved(asset.SaveText(), c2, l2) || again.SaveText() != asset.SaveText()) __builtin_trap();
  ls::Log::Clear();
  return 0;
}

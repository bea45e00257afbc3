// Fuzzes the weapon catalogue and saved-progress readers, the merge, the statistics and the progress
// text round trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponProgress.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // The same text is tried as a catalogue and as a saved progress; a zero byte splits the input into a
  // catalogue and a save so the merge sees both kinds together.
  std::string_view catalogue = text, save = text;
  if (size_t zero = text.find('\0'); zero != std::string_view::npos) {
    catalogue = text.substr(0, zero);
    save = text.substr(zero + 1);
  }
  std::vector<std::string> problems;
  std::vector<ls::Weapon> weapons = ls::WeaponCatalogue::Read(catalogue, problems);
  std::string error;
  auto entries = ls::WeaponProgress::Read(save, error);
  Check(entries.has_value() || !error.empty());
  if (entries) ls::WeaponProgress::Merge(weapons, *entries);
  for (const ls::Weapon& w : weapons) {
    w.Damage();
    w.Range();
    w.Stability();
    w.MaxZoom();
    w.ClipSize();
    w.ReloadTime();
    for (auto& [name, part] : ls::Enums::Names<ls::Upgrade>()) w.NextStep(part);
  }
  // What is written reads back as the same progress, and writing that again gives the same text.
  std::string written = ls::WeaponProgress::Write(weapons);
  auto back = ls::WeaponProgress::Read(written, error);
  bool uniqueNames = true;
  for (size_t i = 0; i < weapons.size() && uniqueNames; ++i)
    for (size_t k = i + 1; k < weapons.size(); ++k)
      if (weapons[i].Name == weapons[k].Name) uniqueNames = false;
  if (uniqueNames) {
    Check(back.has_value());
    Check(back->size() == weapons.size());
    for (const ls::Weapon& w : weapons) {
      auto it = back->find(w.Name);
      Check(it != back->end());
      Check(it->second.Purchased == w.Purchased);
      Check(it->second.Ammo == w.LevelOf(ls::Upgrade::Ammo));
      Check(it->second.Scope == w.LevelOf(ls::Upgrade::Scope));
    }
    std::vector<ls::Weapon> again = weapons;
    ls::WeaponProgress::Merge(again, *back);
    Check(ls::WeaponProgress::Write(again) == written);
  }
  return 0;
}

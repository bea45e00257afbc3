// Saved weapon progress in the game's stored-text form.
#include "weapons/WeaponProgress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/json/JsonRead.h"
#include "platform/json/StoredText.h"

namespace ls {

// Turns the weapons' saved progress into text and back. Read parses the text into entries keyed by
// name, Merge copies those entries onto the catalogue's weapons, and Write produces the text from
// the weapons. Read changes no weapon, so a text it rejects leaves the catalogue as it was. Write
// also stores IDs and prices, but Read ignores them, so the catalogue's own values stay in force.
std::optional<WeaponProgress::Entries> WeaponProgress::Read(std::string_view text, std::string& error) {
  auto doc = JsonRead::Parse(text);
  if (!doc || !doc->is_object()) {
    error = "not a readable JSON object";
    return std::nullopt;
  }
  const nlohmann::json* list = JsonRead::ReadArray(*doc, "Weapons");
  if (!list) {
    error = "no \"Weapons\" array";
    return std::nullopt;
  }
  Entries entries;
  for (const nlohmann::json& element : *list) {
    UpgradeLevelParseHelper e;
    e.Name = JsonRead::ReadString(element, "Name");
    e.Ammo = JsonRead::ReadInt(element, "Ammo");
    e.Muzzle = JsonRead::ReadInt(element, "Muzzle");
    e.Body = JsonRead::ReadInt(element, "Body");
    e.Grip = JsonRead::ReadInt(element, "Grip");
    e.Scope = JsonRead::ReadInt(element, "Scope");
    e.Clip = JsonRead::ReadInt(element, "Clip");
    e.Purchased = JsonRead::ReadBool(element, "Purchased");
    // Copied first, because the entry is moved into the map while the name is still needed as the
    // key and in the error text.
    std::string name = e.Name;
    // emplace refuses a key that is already there, so a repeated name rejects the whole text
    // instead of letting one entry win.
    if (!entries.emplace(name, std::move(e)).second) {
      error = "the weapon \"" + name + "\" is listed twice";
      return std::nullopt;
    }
  }
  return entries;
}

void WeaponProgress::Merge(std::vector<Weapon>& weapons, const Entries& entries) {
  for (Weapon& w : weapons) {
    auto it = entries.find(w.Name);
    if (it == entries.end()) continue;
    const UpgradeLevelParseHelper& s = it->second;
    // Starts from a fresh set of levels, so nothing from before the merge remains beside the saved
    // ones.
    w.UpgradeLevels.emplace();
    const std::pair<Upgrade, int32_t> levels[] = {{Upgrade::Ammo, s.Ammo},     {Upgrade::Body, s.Body},
                                                  {Upgrade::Clip, s.Clip},     {Upgrade::Grip, s.Grip},
                                                  {Upgrade::Muzzle, s.Muzzle}, {Upgrade::Scope, s.Scope}};
    for (auto [part, level] : levels) {
      // A level below 0 or past the part's table is not one a player can have bought.
      const int32_t top = w.TopLevel(part);
      // With a top level of 5, a saved 7 becomes 5 and a saved -2 becomes 0.
      const int32_t kept = std::clamp(level, 0, top);
      if (kept != level)
        Log::Warning("UserUpgrades: " + w.Name + " " + std::string(Enums::NameOf(part)) + " level " +
                     std::to_string(level) + " is outside 0.." + std::to_string(top) + "; kept as " +
                     std::to_string(kept));
      w.SetLevel(part, kept);
    }
    w.Purchased = s.Purchased;
  }
}

std::string WeaponProgress::Write(std::vector<Weapon>& weapons) {
  // The ordered JSON type keeps members in the order they are added; the plain one would sort them
  // by key.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (Weapon& w : weapons) {
    // Has to come before the LevelOf calls below, and is why the weapons are not const.
    w.EnsureLevels();
    nlohmann::ordered_json e = nlohmann::ordered_json::object();
    e["ID"] = w.ID;
    e["Name"] = w.Name;
    e["PriceCash"] = w.PriceCash;
    e["PriceDiamond"] = w.PriceDiamond;
    e["Ammo"] = w.LevelOf(Upgrade::Ammo);
    e["Body"] = w.LevelOf(Upgrade::Body);
    e["Clip"] = w.LevelOf(Upgrade::Clip);
    e["Grip"] = w.LevelOf(Upgrade::Grip);
    e["Muzzle"] = w.LevelOf(Upgrade::Muzzle);
    e["Scope"] = w.LevelOf(Upgrade::Scope);
    e["Purchased"] = w.Purchased;
    list.push_back(std::move(e));
  }
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["Weapons"] = std::move(list);
  // Numbers and flags were added in their own types; the stored form is left to this call.
  return StoredText::Write(doc);
}

}  // namespace ls

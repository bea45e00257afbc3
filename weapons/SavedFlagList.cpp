// Writing and reading the saved flag lists of the weapon store and the loadout.
#include "weapons/SavedFlagList.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonRead.h"
#include "platform/json/StoredText.h"

namespace ls {
namespace {

using json = nlohmann::json;

// Turns groups of flags into JSON text and back, with the caller's shape naming the items array on
// both sides. Reading makes two passes over the parsed document: the first rejects any structural
// fault with a reason, the second only collects flags. A flag value of another type, such as the
// number 1 or the text "True", reads as false and does not reject the text.
bool Flag(const json& obj, std::string_view key) {
  const json* v = JsonRead::Field(obj, key);
  if (!v) return false;
  if (v->is_boolean()) return v->get<bool>();
  return v->is_string() && v->get<std::string>() == "true";
}

}  // namespace

std::string SavedFlagList::Write(const Shape& shape, const std::vector<Group>& groups) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Group& g : groups) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Item& i : g.items) {
      nlohmann::ordered_json item;
      item["unlock"] = i.unlock;
      item["buy"] = i.buy;
      item["selected"] = i.selected;
      items.push_back(std::move(item));
    }
    nlohmann::ordered_json group;
    group["selected"] = g.selected;
    // The key comes from the shape, so a text must be read with the same itemsKey it was written
    // with.
    group[shape.itemsKey] = std::move(items);
    list.push_back(std::move(group));
  }
  nlohmann::ordered_json doc;
  doc["Weapons"] = std::move(list);
  return StoredText::Write(doc);
}

std::optional<std::vector<SavedFlagList::Group>> SavedFlagList::Read(std::string_view text,
                                                                     const Shape& shape, std::string& why) {
  auto fail = [&](std::string reason) {
    why = std::move(reason);
    return std::nullopt;
  };
  // The size is checked before parsing, so an oversized text costs no parse.
  if (text.size() > kMaxText) return fail("too long (" + std::to_string(text.size()) + " bytes)");
  auto doc = JsonRead::Parse(text);
  if (!doc) return fail("not readable JSON");
  // A root that is not an object takes the same failure path as a missing "Weapons" array.
  const json* list = doc->is_object() ? JsonRead::ReadArray(*doc, "Weapons") : nullptr;
  if (!list) return fail("no \"Weapons\" array");
  for (const json& g : *list) {
    if (!g.is_object()) return fail("a " + shape.groupNoun + " entry is not an object");
    const json* items = JsonRead::ReadArray(g, shape.itemsKey);
    if (!items) return fail("a " + shape.groupNoun + " entry has no \"" + shape.itemsKey + "\" array");
    for (const json& i : *items)
      if (!i.is_object()) return fail("a " + shape.itemNoun + " entry is not an object");
  }
  std::vector<Group> groups;
  for (const json& g : *list) {
    Group group;
    group.selected = Flag(g, "selected");
    // The dereference needs no check because the first pass already returned on any group without
    // this array.
    for (const json& i : *JsonRead::ReadArray(g, shape.itemsKey))
      group.items.push_back({Flag(i, "unlock"), Flag(i, "buy"), Flag(i, "selected")});
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace ls

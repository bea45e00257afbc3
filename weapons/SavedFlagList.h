// The saved text of a two-level list of owned and equipped flags: groups, each with its items.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

class SavedFlagList {
 public:
  struct Item {
    bool unlock = false;
    bool buy = false;
    bool selected = false;
  };
  struct Group {
    bool selected = false;
    std::vector<Item> items;
  };
  // How one kind of list names its items array and its entries in warnings.
  struct Shape {
    std::string itemsKey;   // the array of items inside a group entry
    std::string groupNoun;  // "a <noun> entry" in a warning
    std::string itemNoun;
  };

  // Saved texts longer than this are not ours: the whole game's flags fit in a few kilobytes.
  static constexpr size_t kMaxText = 64 * 1024;

  // {"Weapons":[{"selected":…,"<itemsKey>":[{"unlock":…,"buy":…,"selected":…}]}]}
  static std::string Write(const Shape& shape, const std::vector<Group>& groups);
  // The groups of a saved text. The shape of everything is checked first, so a text that cannot be
  // ours gives nothing (and `why` says what was wrong) rather than part of its flags. A flag counts
  // only as a boolean true or the text "true"; a missing one is false.
  static std::optional<std::vector<Group>> Read(std::string_view text, const Shape& shape, std::string& why);
};

}  // namespace ls

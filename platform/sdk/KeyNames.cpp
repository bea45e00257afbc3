// Key names match SDL's key names, so the backend can look them up directly; mouse and gamepad
// buttons get names of their own.
#include "platform/sdk/KeyNames.h"

#include <cctype>

namespace ls {

// Builds one fixed list of key, mouse and pad button names and matches given text against it.
// Canonical walks the list from All and compares both sides in lower case, so letter case does not
// matter and the result has the list's own spelling. The list is filled on first use and does not
// change afterwards, so callers may hold on to the reference.
const std::vector<std::string>& KeyNames::All() {
  // The lambda lets a const list be filled by loops. It runs once, and the language makes that
  // first run thread-safe.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // Counting through the letters relies on their codes being consecutive, as they are in ASCII.
    for (char c = 'A'; c <= 'Z'; ++c) n.push_back(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) n.push_back(std::string(1, c));
    // Gives "F1" to "F12"; "F13" is not a known name.
    for (int i = 1; i <= 12; ++i) n.push_back(std::string("F").append(std::to_string(i)));
    // The spelling here is what Canonical returns. Entries must differ by more than letter case,
    // since the first match wins and a later twin could not be reached.
    for (const char* k : {"Space",
                          "Return",
                          "Escape",
                          "Backspace",
                          "Tab",
                          "Left",
                          "Right",
                          "Up",
                          "Down",
                          "Left Shift",
                          "Right Shift",
                          "Left Ctrl",
                          "Right Ctrl",
                          "Left Alt",
                          "Right Alt",
                          "Delete",
                          "Insert",
                          "Home",
                          "End",
                          "PageUp",
                          "PageDown",
                          "CapsLock",
                          "Keypad Enter",
                          "Keypad 0",
                          "Keypad 1",
                          "Keypad 2",
                          "Keypad 3",
                          "Keypad 4",
                          "Keypad 5",
                          "Keypad 6",
                          "Keypad 7",
                          "Keypad 8",
                          "Keypad 9",
                          "Keypad +",
                          "Keypad -",
                          "-",
                          "=",
                          "[",
                          "]",
                          ";",
                          "'",
                          ",",
                          ".",
                          "/",
                          "`",
                          "\\",
                          "Mouse Left",
                          "Mouse Right",
                          "Mouse Middle",
                          "Mouse X1",
                          "Mouse X2",
                          "Pad A",
                          "Pad B",
                          "Pad X",
                          "Pad Y",
                          "Pad Back",
                          "Pad Start",
                          "Pad LB",
                          "Pad RB",
                          "Pad LT",
                          "Pad RT",
                          "Pad Up",
                          "Pad Down",
                          "Pad Left",
                          "Pad Right",
                          "Pad LeftStick",
                          "Pad RightStick"})
      n.push_back(k);
    return n;
  }();
  return names;
}

// Only case is forgiven: "left shift" gives "Left Shift", but "LeftShift" or a name with extra
// spaces gives nothing, as does an empty one.
std::optional<std::string> KeyNames::Canonical(std::string_view name) {
  auto lower = [](std::string_view s) {
    std::string out;
    // std::tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, so the cast comes first.
    for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
  };
  std::string want = lower(name);
  for (const std::string& n : All())
    if (lower(n) == want) return n;
  return std::nullopt;
}

}  // namespace ls

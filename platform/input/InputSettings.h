// What the input backends need of the player's settings: the key bindings, the mouse's sensitivity and
// whether looking up and down is inverted.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ls {

struct InputSettings {
  // Virtual button (or axis half, "Horizontal+" / "Horizontal-") to the keys that drive it.
  std::map<std::string, std::vector<std::string>> bindings;
  float mouseSensitivity = 1;
  bool invertY = false;
};

}  // namespace ls

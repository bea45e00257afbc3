// The key, mouse and gamepad button names that bindings may use, as the config file writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

class KeyNames {
 public:
  // The name as the game writes it ("space" reads as "Space"), or nothing for an unknown name.
  static std::optional<std::string> Canonical(std::string_view name);
  static const std::vector<std::string>& All();
};

}  // namespace ls

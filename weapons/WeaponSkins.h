// The weapon skins, drawn in code: camouflage and finish patterns by name ("skin_woodland", ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

class WeaponSkins {
 public:
  struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
  };

  // Every skin texture name the game can draw.
  static const std::vector<std::string>& Names();
  static bool Has(std::string_view name);
  // The skin's pixels at size x size; an unknown name gives an empty picture.
  static Pixels Draw(std::string_view name, int size = 64);
  // The colour a skin reads as from a distance (0xRRGGBB), for flat-shaded previews.
  static uint32_t BaseColour(std::string_view name);
};

}  // namespace ls

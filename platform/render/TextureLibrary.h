// Textures drawn in code, by name: RGBA pixels made on first use. The front end uploads them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;           // rows from the top, 4 bytes a pixel
  uint32_t Pixel(int x, int y) const;  // 0xRRGGBBAA
};

class TextureLibrary {
 public:
  using Generator = std::function<TextureImage()>;
  // Adds or replaces a texture; a replaced one is made afresh on its next use.
  static void Register(const std::string& name, Generator generator);
  static bool Has(std::string_view name);
  // The pixels, made on first use; null for a name that is not registered.
  static const TextureImage* Get(std::string_view name);
  static std::vector<std::string> Names();
  // Bumped whenever a texture is replaced, so the front end can drop what it uploaded.
  static uint64_t generation();
};

}  // namespace ls

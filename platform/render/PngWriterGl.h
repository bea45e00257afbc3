// Writes RGBA pixels as a PNG file (front end only, next to the GL read-back).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ls {

class PngWriterGl {
 public:
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                    std::string& error);
};

}  // namespace ls

// PNG files through stb_image_write.
#include "platform/render/PngWriterGl.h"

#include <stb_image_write.h>

#include <filesystem>

namespace ls {

// Refuses an empty size or a short buffer, makes the parent folders, then has stb encode tightly
// packed RGBA rows, top row first.
bool PngWriterGl::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                        std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    error = "no pixels to write";
    return false;
  }
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // With `ec` a file system failure does not throw; if the folder is still missing, the write
  // below fails and reports it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace ls

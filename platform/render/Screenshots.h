// Taking a picture of the window: the windowed game installs the taker; headless runs have none and
// say so.
#pragma once

#include <functional>
#include <string>

namespace ls {

class Screenshots {
 public:
  // Writes a PNG of the next drawn frame to `path`; returns false with `error` set on failure.
  using Taker = std::function<bool(const std::string& path, std::string& error)>;
  static void SetTaker(Taker taker);
  static bool available();
  static bool Take(const std::string& path, std::string& error);
};

}  // namespace ls

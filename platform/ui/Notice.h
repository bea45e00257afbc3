// A short line shown over everything for a moment ("Copied to the clipboard").
#pragma once

#include <string>

namespace ls {

class Notice {
 public:
  static void Show(const std::string& text, double seconds);
  // The notice still showing at `realtime` (seconds since start), or empty.
  static std::string Current();
  // 0..1, fading over the last half second.
  static float Opacity();
  static void Clear();
};

}  // namespace ls

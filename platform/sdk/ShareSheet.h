// The system share sheet: a title and a text. On the desktop both go to the clipboard through
// AppServices; what was shared is kept for checking.
#pragma once

#include <functional>
#include <string>

namespace ls {

class ShareSheet {
 public:
  struct Shared {
    std::string title;
    std::string text;
  };
  static void Share(const std::string& title, const std::string& text);
  // The desktop's sheet; without one the title and text go to AppServices as one line.
  static void SetHandler(std::function<void(const Shared&)> handler);
  static const Shared& Last();
  static int Count();
  static void Reset();
};

}  // namespace ls

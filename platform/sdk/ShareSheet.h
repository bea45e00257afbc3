// The system share sheet: on the desktop the text goes to the clipboard through the front end;
// headless runs keep what was shared.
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
  static void SetHandler(std::function<void(const Shared&)> handler);
  static const Shared& Last();
  static int Count();
  static void Reset();
};

}  // namespace ls

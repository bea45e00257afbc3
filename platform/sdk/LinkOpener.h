// Opens links in the system's browser or store app; the front end installs the opener, headless runs
// keep the links for checking.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ls {

class LinkOpener {
 public:
  // Only http(s) links are handed on; anything else is refused and logged.
  static bool Open(const std::string& url);
  static void SetHandler(std::function<void(const std::string&)> handler);
  static const std::vector<std::string>& Opened();
  static void Reset();
};

}  // namespace ls

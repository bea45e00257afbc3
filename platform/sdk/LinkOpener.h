// Opens links in the system's browser or store app through AppServices, keeping the list of what
// was opened this run for checking.
#pragma once

#include <string>
#include <vector>

namespace ls {

class LinkOpener {
 public:
  // Links AppServices refuses (not http(s), market or mailto, or with control characters) are
  // refused here too.
  static bool Open(const std::string& url);
  static const std::vector<std::string>& Opened();
  static void Reset();
};

}  // namespace ls

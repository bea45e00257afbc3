// Checks of the content files under resources/: run at start and by --check-content.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ls {

// A checker reads the files it knows in `resourcesDir` and appends one message per problem, each naming
// the file, the element and the rule ("levels-en.json: city 2 \"Harbor\": Id must equal its position 2").
using ContentChecker =
    std::function<void(const std::string& resourcesDir, std::vector<std::string>& problems)>;

class ContentCheck {
 public:
  static void Register(const std::string& name, ContentChecker checker);
  // Every registered checker over `resourcesDir`.
  static std::vector<std::string> Run(const std::string& resourcesDir);
  // Registers the game's checkers; safe to call more than once.
  static void RegisterAll();
};

}  // namespace ls

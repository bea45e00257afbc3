// Checks the level file: its shape, Ids equal to positions, no empty city or mode, known scenes.
#pragma once

#include <string>
#include <vector>

namespace ls {

class LevelFileCheck {
 public:
  static constexpr const char* kFileName = "levels-en.json";
  // Appends one message per problem found in `resourcesDir`/levels-en.json.
  static void Check(const std::string& resourcesDir, std::vector<std::string>& problems);
  // The same over the text of a level file; `file` names it in the messages.
  static void CheckText(const std::string& file, const std::string& text, std::vector<std::string>& problems);
};

}  // namespace ls

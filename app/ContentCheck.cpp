// Content checks registry. Each content file's checker is registered in RegisterAll.
#include "app/ContentCheck.h"

#include <map>

#include "weapons/WeaponsContentCheck.h"

namespace ls {
namespace {
std::vector<std::pair<std::string, ContentChecker>>& Table() {
  static std::vector<std::pair<std::string, ContentChecker>> t;
  return t;
}
}  // namespace

void ContentCheck::Register(const std::string& name, ContentChecker checker) {
  for (auto& [n, c] : Table())
    if (n == name) {
      c = std::move(checker);
      return;
    }
  Table().emplace_back(name, std::move(checker));
}

std::vector<std::string> ContentCheck::Run(const std::string& resourcesDir) {
  RegisterAll();
  std::vector<std::string> problems;
  for (auto& [name, checker] : Table()) checker(resourcesDir, problems);
  return problems;
}

void ContentCheck::RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  // Register("levels", ...), Register("weapons", ...): one line per content file.
  Register("weapons", WeaponsContentCheck::Check);
}

}  // namespace ls

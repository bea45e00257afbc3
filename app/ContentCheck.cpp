// Content checks registry. Each content file's checker is registered in RegisterAll.
#include "app/ContentCheck.h"
#include "play/MissionSceneCheck.h"

#include <map>

#include "missions/LevelFileCheck.h"
#include "scenes/GameContent.h"
#include "services/ServiceSettings.h"
#include "weapons/WeaponStoreContentCheck.h"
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
  // The checks ask which scenes and templates exist, so the game's content registers first.
  GameContent::Register();
  static bool done = false;
  if (done) return;
  done = true;
  // Register("levels", ...), Register("weapons", ...): one line per content file.
  Register("levels", LevelFileCheck::Check);
  Register("weapons", WeaponsContentCheck::Check);
  Register("weapon store", WeaponStoreContentCheck::Check);
  Register("mission scenes", MissionSceneCheck::Check);
  Register("services", ServiceSettings::Check);
}

}  // namespace ls

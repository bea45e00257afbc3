// Fuzzes the level file reader against the tree readers, the content check, and laying a progress
// document over a model (what it writes back must read back the same).
#include <cstddef>
#include <cstdint>
#include <string>

#include "missions/LevelFileCheck.h"
#include "missions/LevelFileReader.h"
#include "missions/LevelsManager.h"
#include "tests/support/LevelTreeReader.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ls::CityPtr> cities = ls::LevelFileReader::Read(text);
  Check(ls::test::Dump(cities) == ls::test::Dump(ls::test::ReadFromTree(text)));
  std::vector<std::string> problems;
  ls::LevelFileCheck::CheckText("f.json", text, problems);

  // The same bytes as a progress document over a small model, and the document written from it.
  std::vector<ls::CityPtr> model = ls::LevelFileReader::Read(
      R"({"Cities":[{"MissionGroups":[{"Missions":[{},{},{}]},{"Missions":[{}]}]},{"MissionGroups":[{"Missions":[{}]}]}]})");
  ls::LevelsManager::ApplyProgress(text, model);
  std::string written = ls::LevelsManager::ProgressDocument(model);
  std::string before = ls::test::Dump(model);
  Check(ls::LevelsManager::ApplyProgress(written, model));
  Check(ls::test::Dump(model) == before);
  return 0;
}

// The level file's rules, checked before the game starts and by --check-content.
#include "missions/LevelFileCheck.h"

#include <filesystem>

#include "missions/MissionGroup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextFile.h"
#include "platform/json/JsonRead.h"

namespace ls {
namespace {

using json = nlohmann::json;

// Parses the level file into a tree and walks it from cities to groups to missions, adding a
// message for each broken rule. Each level extends its parent's location with Describe, so a
// message begins like: levels-en.json: city 0 "Name", group 2. An element that cannot be walked is
// reported and skipped while its neighbours are still checked; only unreadable JSON or a lack of
// cities ends the walk early. Check reads the file from disk and hands its text to CheckText.
std::string Describe(const char* kind, size_t index, const json& element) {
  std::string text = std::string(kind) + " " + std::to_string(index);
  std::string name = JsonRead::ReadString(element, "Name");
  if (!name.empty()) text += " \"" + name + "\"";
  return text;
}

// Reports an element whose Id is not its position; a missing Id counts as 0.
void CheckId(const std::string& where, const json& element, size_t position, std::vector<std::string>& out) {
  const json* id = JsonRead::Field(element, "Id");
  if (!id) {
    if (position != 0)
      out.push_back(where + ": has no Id; it must equal its position " + std::to_string(position));
    return;
  }
  int32_t value = JsonRead::AsInt(*id);
  // The sign is tested before the cast, since -1 as a size_t would turn into a huge number. The
  // third element of a list must have Id 2.
  if (value < 0 || static_cast<size_t>(value) != position)
    out.push_back(where + ": Id " + JsonRead::AsString(*id) + " must equal its position " +
                  std::to_string(position));
}

}  // namespace

void LevelFileCheck::CheckText(const std::string& file, const std::string& text,
                               std::vector<std::string>& out) {
  std::optional<json> doc = JsonRead::Parse(text);
  if (!doc) {
    out.push_back(file + ": not readable JSON");
    return;
  }
  const json* cities = JsonRead::ReadArray(*doc, "Cities");
  if (!cities) {
    out.push_back(file + ": needs a \"Cities\" array");
    return;
  }
  if (cities->empty()) {
    out.push_back(file + ": needs at least one city");
    return;
  }
  for (size_t i = 0; i < cities->size(); ++i) {
    const json& city = (*cities)[i];
    // Built before the object test below, so that even a city that is a bare number is reported
    // with its index.
    std::string cityWhere = file + ": " + Describe("city", i, city);
    if (!city.is_object()) {
      out.push_back(cityWhere + ": must be an object");
      continue;
    }
    CheckId(cityWhere, city, i, out);
    // No continue here: a city without a name still has its groups checked.
    if (JsonRead::ReadString(city, "Name").empty())
      out.push_back(cityWhere + ": needs a Name (it names the map)");
    const json* groups = JsonRead::ReadArray(city, "MissionGroups");
    if (!groups || groups->empty()) {
      out.push_back(cityWhere + ": needs at least one mission group");
      continue;
    }
    for (size_t j = 0; j < groups->size(); ++j) {
      const json& group = (*groups)[j];
      std::string groupWhere = cityWhere + ", " + Describe("group", j, group);
      if (!group.is_object()) {
        out.push_back(groupWhere + ": must be an object");
        continue;
      }
      CheckId(groupWhere, group, j, out);
      // Only an absent SceneToLoad falls back to the default scene; one that is present is checked
      // by the text it reads as.
      std::string scene = JsonRead::Field(group, "SceneToLoad") ? JsonRead::ReadString(group, "SceneToLoad")
                                                                : MissionGroup::kDefaultScene;
      if (!Engine::HasScene(scene))
        out.push_back(groupWhere + ": SceneToLoad \"" + scene + "\" is not a scene of the game");
      // LevelFileReader raises a negative value to 0 when it loads the file, so -5 would leave no
      // trace there.
      if (const json* rd = JsonRead::Field(group, "RecommendedDamage"); rd && JsonRead::AsInt(*rd) < 0)
        out.push_back(groupWhere + ": RecommendedDamage must not be negative");
      const json* missions = JsonRead::ReadArray(group, "Missions");
      if (!missions || missions->empty()) {
        out.push_back(groupWhere + ": needs at least one mission");
        continue;
      }
      for (size_t k = 0; k < missions->size(); ++k) {
        const json& mission = (*missions)[k];
        std::string missionWhere = groupWhere + ", " + Describe("mission", k, mission);
        if (!mission.is_object()) {
          out.push_back(missionWhere + ": must be an object");
          continue;
        }
        // For a mission, only its shape and its Id are checked.
        CheckId(missionWhere, mission, k, out);
      }
    }
  }
}

void LevelFileCheck::Check(const std::string& resourcesDir, std::vector<std::string>& out) {
  std::filesystem::path path = std::filesystem::path(resourcesDir) / kFileName;
  std::string error;
  // A missing file gets a message naming the folder; for any other failure the text from TextFile
  // is passed on.
  auto text = TextFile::Read(path, &error);
  if (!text) {
    out.push_back(std::string(kFileName) + ": " +
                  (error == TextFile::kMissing ? "missing from " + resourcesDir : error));
    return;
  }
  CheckText(kFileName, *text, out);
}

}  // namespace ls

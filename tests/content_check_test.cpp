// The level file's content check, on broken fixture files and on the game's own resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentCheck.h"
#include "missions/LevelFileCheck.h"

namespace ls {
namespace {

// Feeds the level file checker broken input and compares its complete list of messages with the
// expected one, so wording, number and order all count. The first test reads fixture folders
// through Check, the second passes JSON text straight to CheckText, and the last runs the whole
// ContentCheck over the game's resources and expects no problems. The first two register the
// game's scenes beforehand, because SceneToLoad is looked up among them.
const std::string kData = std::string(LONGSHOT_TEST_DATA) + "/levels/";

struct CheckCase {
  const char* dir;
  std::vector<std::string> problems;
};

TEST(LevelFileCheck, OneMessagePerProblemNamingTheFileAndTheElement) {
  // Ids count from 0, so the second mission of "Docks" with Id 2 is reported: its position is 1.
  // One element can break several rules and gets a message for each, as "Nights" does with three.
  const std::vector<CheckCase> cases = {
      {"broken",
       {R"(levels-en.json: city 0 "Harbor", group 0 "Docks", mission 1 "Second": Id 2 must equal its position 1)",
        R"(levels-en.json: city 0 "Harbor", group 1 "Nights": Id 3 must equal its position 1)",
        R"(levels-en.json: city 0 "Harbor", group 1 "Nights": SceneToLoad "NoSuchScene" is not a scene of the game)",
        R"(levels-en.json: city 0 "Harbor", group 1 "Nights": needs at least one mission)",
        // No SceneToLoad: the default scene, which is not one of the game's.
        R"(levels-en.json: city 0 "Harbor", group 2 "Fallback": SceneToLoad "ShantyTown" is not a scene of the game)",
        R"(levels-en.json: city 1 "Empty": needs at least one mission group)",
        R"(levels-en.json: city 2: Id 5 must equal its position 2)",
        R"(levels-en.json: city 2: needs a Name (it names the map))"}},
      {"not_json", {"levels-en.json: not readable JSON"}},
      {"no_cities", {"levels-en.json: needs at least one city"}},
      {"no_such_folder", {"levels-en.json: missing from " + kData + "no_such_folder"}},
  };
  ContentCheck::RegisterAll();  // the game's scenes, which SceneToLoad is checked against
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.dir);
    std::vector<std::string> problems;
    LevelFileCheck::Check(kData + c.dir, problems);
    EXPECT_EQ(problems, c.problems);
  }
}

TEST(LevelFileCheck, TheShapeOfTheDocumentIsChecked) {
  // Each text breaks a single rule. Key names are case-sensitive, so "cities" does not count as
  // "Cities". In the last row the empty mission passes, since a missing Id is accepted, while -1
  // at position 1 is not.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"cities":[]})", R"(f.json: needs a "Cities" array)"},
      {R"({"Cities":[ 3 ]})", "f.json: city 0: must be an object"},
      {R"({"Cities":[ {"Name":"A","MissionGroups":[ "x" ]} ]})",
       R"(f.json: city 0 "A", group 0: must be an object)"},
      {R"({"Cities":[ {"Name":"A","MissionGroups":[ {"SceneToLoad":"MissionScreen","Missions":[ 1 ]} ]} ]})",
       R"(f.json: city 0 "A", group 0, mission 0: must be an object)"},
      {R"({"Cities":[ {"Name":"A","MissionGroups":[ {"SceneToLoad":"MissionScreen","Missions":[ {}, {"Id":-1} ]} ]} ]})",
       R"(f.json: city 0 "A", group 0, mission 1: Id -1 must equal its position 1)"},
  };
  ContentCheck::RegisterAll();
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    std::vector<std::string> problems;
    // "f.json" is just the label that opens each message; the content comes from the text
    // argument.
    LevelFileCheck::CheckText("f.json", text, problems);
    EXPECT_EQ(problems, std::vector<std::string>{message});
  }
}

TEST(LevelFileCheck, TheGamesOwnContentPasses) {
  // Compared with an empty list rather than tested with empty(), so that a failure prints the
  // problems themselves.
  EXPECT_EQ(ContentCheck::Run(LONGSHOT_SOURCE_RESOURCES), std::vector<std::string>{});
}

}  // namespace
}  // namespace ls

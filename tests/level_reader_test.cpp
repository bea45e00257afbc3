// The streaming level file reader reads what the tolerant field readers read from a parsed tree.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "missions/LevelFileReader.h"
#include "platform/json/JsonRead.h"
#include "tests/support/LevelTreeReader.h"

namespace ls {
namespace {

using json = nlohmann::json;

using test::Dump;
using test::ReadFromTree;

// Runs level texts through LevelFileReader::Read and through the tree-based reader, and compares
// dumps of the two models. The expected result is computed, not written down, so a rule changed in
// both readers alike would pass the comparison. The checks after the loop guard against that in
// part, by asking that a good file gives missions and a refused one gives nothing.
TEST(LevelFileReader, ReadsWhatTheTreeReadersRead) {
  // Used twice in the first case, so both missions share Id 0; the reader has to keep the two as
  // separate entries.
  const std::string mission =
      R"({"Name":"M","Description":"D","Goal":"G","FailMessage":"F","SuccessMessage":"S","EnergyConsume":2,)"
      R"("Id":0,"Health":50,"Completed":true,"Rewards":{"First":{"Coin":10,"Energy":1},"Replay":{"Coin":3,"Energy":0}}})";
  // The repeated members are the hard part for a reader that fills the model as it goes. With
  // Rewards given twice, a First coin of 1 is already stored when the second Rewards arrives
  // holding just a Replay coin of 2, and the 1 must be gone afterwards, as it is in a tree that
  // keeps the last member.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a whole file",
       R"({"Cities":[{"Name":"A","Id":0,"MissionGroups":[{"Name":"G","Id":0,"Completed":false,)"
       R"("ShowTarget":true,"SceneToLoad":"S","Missions":[)" +
           mission + "," + mission + "]}]}]}"},
      {"numbers and booleans as strings",
       R"({"Cities":[{"Id":"0","MissionGroups":[{"Id":" 1 ","Completed":"TRUE","ShowTarget":"1","Missions":[)"
       R"({"Id":"2.7","EnergyConsume":"-3","Completed":"yes","Health":true,"Rewards":{"First":{"Coin":"99999999999"}}}]}]}]})"},
      {"text fields holding numbers",
       R"({"Cities":[{"Name":12.5,"MissionGroups":[{"Name":true,"SceneToLoad":7}]}]})"},
      {"missing members keep their defaults", R"({"Cities":[{"MissionGroups":[{"Missions":[{}]}]}]})"},
      {"unknown members at every level",
       R"({"v":[1,{"Cities":[]}],"Cities":[{"x":{"Name":"no"},"Name":"A","MissionGroups":[{"Missions":[)"
       R"({"Extra":[{"Id":9}],"Rewards":{"Bonus":{"Coin":5},"First":{"Coin":1,"More":[2]}}}]}]}]})"},
      {"elements that are not objects",
       R"({"Cities":[1,"x",null,[{"Name":"in"}],{"MissionGroups":[2,[],{"Missions":[false,{}]}]}]})"},
      {"lists and objects where scalars belong",
       R"({"Cities":[{"Name":{"a":1},"Id":[3],"MissionGroups":[{"SceneToLoad":{},"Completed":[true],"Missions":[)"
       R"({"Name":["x"],"Rewards":[1],"Completed":{}},{"Rewards":{"First":[1],"Replay":"5"}},{"Rewards":{"First":{"Coin":{}}}}]}]}]})"},
      {"lists that are not lists",
       R"({"Cities":[{"MissionGroups":{"a":1}},{"MissionGroups":[{"Missions":"none"}]},{"MissionGroups":7}]})"},
      {"repeated members: the last counts",
       R"({"Cities":[{"Name":"A","Name":"B","MissionGroups":[{"Id":1}],"MissionGroups":[{"Id":2},{"Id":3}]}],)"
       R"("Cities":[{"Name":"C","MissionGroups":[{"Missions":[{"Rewards":{"First":{"Coin":1}},"Rewards":{"Replay":{"Coin":2}}},)"
       R"({"Rewards":{"First":{"Coin":4}},"Rewards":5},{"Rewards":{"First":{"Coin":4},"First":"x"}}]}]}]})"},
      {"a later non-list Cities drops the list", R"({"Cities":[{"Name":"A"}],"Cities":{"Name":"B"}})"},
      {"Cities not a list", R"({"Cities":{"Name":"A"}})"},
      {"an array at the top", R"([{"Cities":[{"Name":"A"}]}])"},
      {"a scalar at the top", R"("Cities")"},
      {"broken JSON", R"({"Cities":[{"Name":"A"})"},
      {"trailing text", R"({"Cities":[{"Name":"A"}]} x)"},
      {"empty text", ""},
      {"nested too deep",
       R"({"Cities":[{"Name":"A","x":)" + std::string(70, '[') + std::string(70, ']') + "}]}"},
      {"invalid UTF-8", "{\"Cities\":[{\"Name\":\"\xff\"}]}"},
  };
  for (auto& [name, text] : cases) {
    // The name is traced and not the text, because one case holds an invalid byte and another 140
    // brackets.
    SCOPED_TRACE(name);
    std::string expected = Dump(ReadFromTree(text));
    EXPECT_EQ(Dump(LevelFileReader::Read(text)), expected);
  }
  // The cases reach what they mean to: a real file reads, a broken one does not.
  EXPECT_EQ(LevelFileReader::Read(cases[0].second).at(0)->MissionGroups.at(0)->Missions.size(), 2u);
  // The cases are picked by position: 0 is the whole file, 13 the broken JSON and 16 the one
  // nested too deep. A case inserted before these shifts the numbers, so add new ones at the end
  // or adjust them here.
  EXPECT_TRUE(LevelFileReader::Read(cases[13].second).empty());
  EXPECT_TRUE(LevelFileReader::Read(cases[16].second).empty());
}

}  // namespace
}  // namespace ls

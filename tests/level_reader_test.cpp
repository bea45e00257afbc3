// The streaming level file reader reads what the tolerant field readers read from a parsed tree.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "missions/LevelFileReader.h"
#include "platform/json/JsonRead.h"

namespace ls {
namespace {

using json = nlohmann::json;

// The reference: the level file read member by member from a parsed tree.
RewardVO ReadReward(const json* rewards, std::string_view which) {
  RewardVO r;
  if (!rewards) return r;
  if (const json* o = JsonRead::ReadObject(*rewards, which)) {
    r.Coin = JsonRead::ReadInt(*o, "Coin");
    r.Energy = JsonRead::ReadInt(*o, "Energy");
  }
  return r;
}

MissionPtr ReadMission(const json& m) {
  auto mission = std::make_shared<Mission>();
  mission->Name = JsonRead::ReadString(m, "Name");
  mission->Description = JsonRead::ReadString(m, "Description");
  mission->Goal = JsonRead::ReadString(m, "Goal");
  mission->FailMessage = JsonRead::ReadString(m, "FailMessage");
  mission->SuccessMessage = JsonRead::ReadString(m, "SuccessMessage");
  mission->EnergyConsume = JsonRead::ReadInt(m, "EnergyConsume");
  mission->Id = JsonRead::ReadInt(m, "Id");
  mission->Health = JsonRead::ReadInt(m, "Health");
  mission->Completed = JsonRead::ReadBool(m, "Completed");
  const json* rewards = JsonRead::ReadObject(m, "Rewards");
  mission->FirstReward = ReadReward(rewards, "First");
  mission->ReplayReward = ReadReward(rewards, "Replay");
  return mission;
}

MissionGroupPtr ReadGroup(const json& g) {
  auto group = std::make_shared<MissionGroup>();
  group->Name = JsonRead::ReadString(g, "Name");
  group->Id = JsonRead::ReadInt(g, "Id");
  group->Completed = JsonRead::ReadBool(g, "Completed");
  group->ShowTarget = JsonRead::ReadBool(g, "ShowTarget");
  if (JsonRead::Field(g, "SceneToLoad")) group->SceneToLoad = JsonRead::ReadString(g, "SceneToLoad");
  if (const json* missions = JsonRead::ReadArray(g, "Missions"))
    for (const json& m : *missions) group->Missions.push_back(ReadMission(m));
  return group;
}

std::vector<CityPtr> ReadFromTree(const std::string& text) {
  std::vector<CityPtr> cities;
  std::optional<json> doc = JsonRead::Parse(text);
  if (!doc) return cities;
  const json* list = JsonRead::ReadArray(*doc, "Cities");
  if (!list) return cities;
  for (const json& c : *list) {
    auto city = std::make_shared<City>();
    city->Name = JsonRead::ReadString(c, "Name");
    city->Id = JsonRead::ReadInt(c, "Id");
    if (const json* groups = JsonRead::ReadArray(c, "MissionGroups"))
      for (const json& g : *groups) city->MissionGroups.push_back(ReadGroup(g));
    cities.push_back(std::move(city));
  }
  return cities;
}

// Every field of a model, one line per element.
std::string Dump(const std::vector<CityPtr>& cities) {
  std::ostringstream o;
  for (auto& c : cities) {
    o << "city " << c->Id << " '" << c->Name << "'\n";
    for (auto& g : c->MissionGroups) {
      o << " group " << g->Id << " '" << g->Name << "' " << g->Completed << g->ShowTarget << " '"
        << g->SceneToLoad << "'\n";
      for (auto& m : g->Missions)
        o << "  mission " << m->Id << " '" << m->Name << "' '" << m->Description << "' '" << m->Goal << "' '"
          << m->FailMessage << "' '" << m->SuccessMessage << "' " << m->EnergyConsume << " " << m->Health
          << " " << m->Completed << " " << m->FirstReward.Coin << "/" << m->FirstReward.Energy << " "
          << m->ReplayReward.Coin << "/" << m->ReplayReward.Energy << "\n";
    }
  }
  return o.str();
}

TEST(LevelFileReader, ReadsWhatTheTreeReadersRead) {
  const std::string mission =
      R"({"Name":"M","Description":"D","Goal":"G","FailMessage":"F","SuccessMessage":"S","EnergyConsume":2,)"
      R"("Id":0,"Health":50,"Completed":true,"Rewards":{"First":{"Coin":10,"Energy":1},"Replay":{"Coin":3,"Energy":0}}})";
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
    SCOPED_TRACE(name);
    std::string expected = Dump(ReadFromTree(text));
    EXPECT_EQ(Dump(LevelFileReader::Read(text)), expected);
  }
  // The cases reach what they mean to: a real file reads, a broken one does not.
  EXPECT_EQ(LevelFileReader::Read(cases[0].second).at(0)->MissionGroups.at(0)->Missions.size(), 2u);
  EXPECT_TRUE(LevelFileReader::Read(cases[13].second).empty());
  EXPECT_TRUE(LevelFileReader::Read(cases[16].second).empty());
}

}  // namespace
}  // namespace ls

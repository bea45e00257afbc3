// Test helpers for the level file reader: a reference reader over a parsed tree, and a dump of a model.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "missions/City.h"
#include "platform/json/JsonRead.h"

namespace ls::test {

using json = nlohmann::json;

// The reference: the level file read member by member from a parsed tree.
inline RewardVO ReadReward(const json* rewards, std::string_view which) {
  RewardVO r;
  // Without a Rewards object, or without the part named by `which`, the reward keeps its
  // default-constructed values.
  if (!rewards) return r;
  if (const json* o = JsonRead::ReadObject(*rewards, which)) {
    r.Coin = JsonRead::ReadInt(*o, "Coin");
    r.Energy = JsonRead::ReadInt(*o, "Energy");
  }
  return r;
}

// Each field is looked up by its own name, so the order of members in the file does not matter.
inline MissionPtr ReadMission(const json& m) {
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
  // One lookup serves both rewards. The pointer may be null, which ReadReward checks, and it
  // points into the caller's tree.
  const json* rewards = JsonRead::ReadObject(m, "Rewards");
  mission->FirstReward = ReadReward(rewards, "First");
  mission->ReplayReward = ReadReward(rewards, "Replay");
  return mission;
}

inline MissionGroupPtr ReadGroup(const json& g) {
  auto group = std::make_shared<MissionGroup>();
  group->Name = JsonRead::ReadString(g, "Name");
  group->Id = JsonRead::ReadInt(g, "Id");
  group->Completed = JsonRead::ReadBool(g, "Completed");
  group->ShowTarget = JsonRead::ReadBool(g, "ShowTarget");
  // Only this field tests for its key first: a file without SceneToLoad keeps the value a new
  // MissionGroup starts with.
  if (JsonRead::Field(g, "SceneToLoad")) group->SceneToLoad = JsonRead::ReadString(g, "SceneToLoad");
  if (const json* missions = JsonRead::ReadArray(g, "Missions"))
    for (const json& m : *missions) group->Missions.push_back(ReadMission(m));
  return group;
}

// Text that does not parse and a document without a Cities array both give an empty list, so the
// result alone cannot tell them apart.
inline std::vector<CityPtr> ReadFromTree(const std::string& text) {
  std::vector<CityPtr> cities;
  // This owns the whole tree. Every pointer and reference used below points into it, so it must
  // live until the last city is read.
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
inline std::string Dump(const std::vector<CityPtr>& cities) {
  // Quotes round the strings make empty text and stray spaces visible when two dumps are compared.
  // Flags print as 0 or 1, and a group's two stand together: "10" is completed with no target
  // shown. Rewards print as coin/energy, first reward then replay, so 100 coins and 1 energy, then
  // 10 and 0, read "100/1 10/0".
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

}  // namespace ls::test

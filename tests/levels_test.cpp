// The mission model: loading the level file, the progress document, and the selection rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/LevelsManager.h"
#include "missions/Loading.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/json/JsonRead.h"
#include "tests/support/LevelFixture.h"

namespace ls {
namespace {

using test::CityPlan;
using test::GroupPlan;
using test::LevelResources;

// Flags of every mission, city by city, group by group.
using Flags = std::vector<std::vector<std::vector<bool>>>;

// Builds small level files from plans, lets a LevelsManager load them, and checks its selection,
// its events and the progress it stores. Most tests go through the fixture's Make, which writes
// the file and the saved progress first and then creates the manager that reads both. Selections
// are compared as id triples, and completed flags as nested lists that follow the order of cities,
// modes and missions. A manager saves its progress when it is destroyed, so tests that make
// several in a row must mind what the previous one left in the store.
Flags FlagsOf(const std::vector<CityPtr>& cities) {
  Flags out;
  for (auto& c : cities) {
    auto& city = out.emplace_back();
    for (auto& g : c->MissionGroups) {
      auto& group = city.emplace_back();
      for (auto& m : g->Missions) group.push_back(m->Completed);
    }
  }
  return out;
}

// Ids, not positions, with -1 for a level that has nothing selected. In the planned files the two
// agree, since ids count from 0 within their parent.
struct Selection {
  int city, group, mission;
  bool operator==(const Selection&) const = default;
};
// gtest finds this operator and prints a failed comparison as {0,1,2}; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& o, const Selection& s) {
  return o << "{" << s.city << "," << s.group << "," << s.mission << "}";
}

// Each test gets its own resources, store and engine. The manager is a plain pointer to the one
// made last, and it must not be used once that manager has been destroyed and a frame has run.
class LevelsTest : public ::testing::Test {
 protected:
  // The log is shared by the whole program, so a message left by an earlier test could satisfy a
  // Log::Contains check here.
  void SetUp() override { Log::Clear(); }

  // A managers object carrying a LevelsManager over `cities`, with `saved` as stored progress.
  LevelsManager* Make(const std::vector<CityPlan>& cities, const std::string& saved = "") {
    // The file and the progress must be in place before the component is added, because the
    // manager loads them at that moment; tests look at the selection right after Make, with no
    // frame between.
    res.Write(cities);
    // An empty string leaves the store as it is and does not clear it, so a test that calls Make
    // again has to delete old progress itself.
    if (!saved.empty()) res.store().SetString("LevelSaveData", saved);
    GameObject* go = GameObject::Create("MainParent");
    levels = go->AddComponent<LevelsManager>();
    return levels;
  }
  Selection Selected() const {
    auto& c = levels->ActiveCity();
    auto& g = levels->ActiveMissionGroup();
    auto& m = levels->ActiveMission();
    return {c ? c->Id : -1, g ? g->Id : -1, m ? m->Id : -1};
  }
  // Records every event as "city 1", "group 0", "mission 2".
  void Record() {
    // The three events share one list, so the tests can check the order between city, mode and
    // mission as well as the number of events.
    levels->CityChanged.Subscribe(levels, [this](CityPtr c) { events.push_back("city " + Id(c)); });
    levels->MissionGroupChanged.Subscribe(levels,
                                          [this](MissionGroupPtr g) { events.push_back("group " + Id(g)); });
    levels->MissionChanged.Subscribe(levels, [this](MissionPtr m) { events.push_back("mission " + Id(m)); });
  }
  template <class P>
  static std::string Id(const P& p) {
    // A null pointer gives "none", so an event that reports an empty selection can be recorded
    // too.
    return p ? std::to_string(p->Id) : "none";
  }

  // Declared before the engine and therefore destroyed after it: the store still stands while the
  // engine shuts down.
  LevelResources res;
  Engine engine;
  LevelsManager* levels = nullptr;
  std::vector<std::string> events;
};

// ---- the starting selection ----

struct StartCase {
  const char* name;
  std::vector<CityPlan> cities;
  // City, mode and mission ids, in that order.
  Selection expected;
};

// Three different rules meet here. A city is passed over when its modes are flagged completed, a
// mode when its last mission is won, and a mission when it is won itself. Where everything is
// passed over, the last entry is taken.
TEST_F(LevelsTest, StartsOnTheFirstIncompleteMission) {
  const GroupPlan open3{{false, false, false}};
  const GroupPlan done3{{true, true, true}};
  // Take the last case: both cities have just flagged modes, so the last city, 1, is chosen. Its
  // single mode is 0, and the first mission there not yet won is 1, which gives {1, 0, 1}. With
  // everything won but no mode flagged, city 0 is kept, and its last mode and last mission give
  // {0, 1, 2}.
  const std::vector<StartCase> cases = {
      {"nothing played", {{open3, open3}, {open3}}, {0, 0, 0}},
      {"two of three won", {{{{true, true, false}}, open3}}, {0, 0, 2}},
      {"first mode finished", {{done3, open3}, {open3}}, {0, 1, 0}},
      // A mode counts as finished by its last mission, whatever came before it.
      {"last mission won, an earlier one not", {{{{false, true}}, open3}}, {0, 1, 0}},
      {"everything won, no mode flagged", {{done3, done3}, {done3}}, {0, 1, 2}},
      {"first city's modes flagged in the file", {{{{false}, true}, {{false}, true}}, {open3}}, {1, 0, 0}},
      {"every mode flagged", {{{{false}, true}}, {{{true, false}, true}}}, {1, 0, 1}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    res.store().DeleteKey("LevelSaveData");  // the previous case's manager saved on its way out
    Make(c.cities);
    EXPECT_EQ(Selected(), c.expected);
    Destroy(levels->gameObject());
    // Gives the destroyed manager its frame before the next round deletes the key; a save arriving
    // after that would hand this case's progress to the next one.
    engine.Frame(1.0 / 60);
  }
}

// A null parent and a parent with an empty list must both answer null, so callers need a single
// check.
TEST_F(LevelsTest, FirstIncompleteQueriesOnEmptyInputsGiveNone) {
  Make({{{{false}}}});
  EXPECT_EQ(levels->GetFirstIncompleteMission(nullptr), nullptr);
  EXPECT_EQ(levels->GetFirstIncompleteMissionGroup(nullptr), nullptr);
  EXPECT_EQ(levels->GetFirstIncompleteMission(std::make_shared<MissionGroup>()), nullptr);
  EXPECT_EQ(levels->GetFirstIncompleteMissionGroup(std::make_shared<City>()), nullptr);
  // Emptied last, because GetFirstIncompleteCity takes no argument and reads the manager's own
  // list.
  levels->Cities.clear();
  EXPECT_EQ(levels->GetFirstIncompleteCity(), nullptr);
}

// ---- moving the selection ----

struct MoveCase {
  const char* name;
  Selection from;
  // Takes the manager as an argument, since the table is filled before Make creates the one it
  // runs on.
  std::function<void(LevelsManager&)> command;
  Selection to;
  // In the order they are raised. An empty list means the command must stay silent, not merely end
  // where it began.
  std::vector<std::string> events;
};

// A step past either end, or to a mode or index that does not exist, must leave the selection and
// the event list untouched. The direct setter is different: assigning the mission already active
// still raises its event.
TEST_F(LevelsTest, CommandsMoveWithoutWrappingAndRaiseOnlyWhenTheyMove) {
  // City 0: group 0 with missions 0,1 won of 4; group 1 untouched. City 1: one group, its first won.
  const std::vector<CityPlan> cities = {{{{true, true, false, false}}, {{false, false}}},
                                        {{{true, false, false}}}};
  // Changing city does not carry the old mission index over but picks the first incomplete one.
  // From {0,1,0} the next city gives mission 1, because mission 0 of city 1 is won. Going back
  // gives mode 0 and mission 2, the first one not won among true, true, false, false.
  const std::vector<MoveCase> cases = {
      {"next mission", {0, 0, 1}, [](LevelsManager& l) { l.NextMission(); }, {0, 0, 2}, {"mission 2"}},
      {"next mission on the last", {0, 0, 3}, [](LevelsManager& l) { l.NextMission(); }, {0, 0, 3}, {}},
      {"previous mission",
       {0, 0, 2},
       [](LevelsManager& l) { l.PreviousMission(); },
       {0, 0, 1},
       {"mission 1"}},
      {"previous mission on the first",
       {0, 0, 0},
       [](LevelsManager& l) { l.PreviousMission(); },
       {0, 0, 0},
       {}},
      {"next city",
       {0, 1, 0},
       [](LevelsManager& l) { l.NextCity(); },
       {1, 0, 1},
       {"city 1", "group 0", "mission 1"}},
      {"next city from the last", {1, 0, 0}, [](LevelsManager& l) { l.NextCity(); }, {1, 0, 0}, {}},
      {"previous city",
       {1, 0, 2},
       [](LevelsManager& l) { l.PreviousCity(); },
       {0, 0, 2},
       {"city 0", "group 0", "mission 2"}},
      {"previous city from the first", {0, 0, 0}, [](LevelsManager& l) { l.PreviousCity(); }, {0, 0, 0}, {}},
      {"other mode",
       {0, 0, 2},
       [](LevelsManager& l) { l.ChangeMissionGroup(1); },
       {0, 1, 0},
       {"group 1", "mission 0"}},
      {"same mode", {0, 0, 3}, [](LevelsManager& l) { l.ChangeMissionGroup(0); }, {0, 0, 3}, {}},
      {"mode not in this city", {0, 0, 2}, [](LevelsManager& l) { l.ChangeMissionGroup(2); }, {0, 0, 2}, {}},
      {"click a locked mission",
       {0, 0, 2},
       [](LevelsManager& l) { l.ClickOnMission(3); },
       {0, 0, 3},
       {"mission 3"}},
      {"click one past the end", {0, 0, 2}, [](LevelsManager& l) { l.ClickOnMission(4); }, {0, 0, 2}, {}},
      {"click a negative index", {0, 0, 2}, [](LevelsManager& l) { l.ClickOnMission(-1); }, {0, 0, 2}, {}},
      {"assign the same mission",
       {0, 0, 2},
       [](LevelsManager& l) { l.SetActiveMission(l.ActiveMission()); },
       {0, 0, 2},
       {"mission 2"}},
      {"back to the first incomplete",
       {1, 0, 0},
       [](LevelsManager& l) { l.UpdateSelectedMission(); },
       {0, 0, 2},
       {"city 0", "group 0", "mission 2"}},
  };
  // One manager serves every case, so a case inherits the selection of the one before it until the
  // three setters below replace it.
  Make(cities);
  Record();
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Put the selection in place without recording it.
    CityPtr city = levels->Cities[c.from.city];
    MissionGroupPtr group = city->MissionGroups[c.from.group];
    // Set from the city down, so that the innermost choice is made last and nothing done for an
    // outer level can replace it.
    levels->SetActiveCity(city);
    levels->SetActiveMissionGroup(group);
    levels->SetActiveMission(group->Missions[c.from.mission]);
    // The setters above raise events of their own, which would otherwise be counted as the
    // command's.
    events.clear();
    c.command(*levels);
    EXPECT_EQ(Selected(), c.to);
    EXPECT_EQ(events, c.events);
  }
}

// Handlers may change the selection while a command is still at work. The command has to read the
// manager's fields again at each step and not rely on what it worked out at the start.
TEST_F(LevelsTest, EachStepReadsWhatTheEarlierHandlersLeft) {
  // The two modes of city 0 differ in their first incomplete mission: 0 in the first, 1 in the
  // second. A mission picked from the wrong mode would therefore show in the id checked at the
  // end.
  Make({{{{false}}, {{true, false}}}, {{{false}}}});
  // A city handler that moves the mode: the mission step must follow the moved mode.
  levels->CityChanged.Subscribe(
      levels, [this](CityPtr) { levels->SetActiveMissionGroup(levels->ActiveCity()->MissionGroups.back()); });
  // The handler below issues a command that can raise the very event it handles, so the flag lets
  // it act once and prevents endless recursion. It is captured by reference and must outlive the
  // last time the event is raised.
  bool once = true;
  levels->MissionGroupChanged.Subscribe(levels, [&](MissionGroupPtr) {
    if (once) {
      once = false;
      levels->ChangeMissionGroup(1);
    }
  });
  // The first incomplete city is 0, and its handler moves the mode to 1, the last one. The mode
  // step then sets mode 0, the first incomplete, and the mission step has to start from there.
  levels->UpdateSelectedMission();
  // The command's group step set group 0 after the handler; the mission follows the field.
  EXPECT_EQ(levels->ActiveMission()->Id, 0);
  // Compares the objects, because mission 0 exists in both modes and the id alone would not tell
  // them apart.
  EXPECT_EQ(levels->ActiveMission(), levels->ActiveMissionGroup()->Missions[0]);
}

// An unknown id or name gives null, and names are matched with their case.
TEST_F(LevelsTest, LookupsByIdAndName) {
  Make({{{{false}}, {{false}}}, {{{false}}}});
  EXPECT_EQ(levels->GetCityWithId(1), levels->Cities[1]);
  EXPECT_EQ(levels->GetCityWithId(2), nullptr);
  EXPECT_EQ(levels->GetCityWithName("City1"), levels->Cities[1]);
  EXPECT_EQ(levels->GetCityWithName("city1"), nullptr);
  // City 0 is active after Make, and the mode found is the one belonging to it.
  EXPECT_EQ(levels->GetMissionGroupWithId(1), levels->Cities[0]->MissionGroups[1]);
  EXPECT_EQ(levels->GetMissionGroupWithId(5), nullptr);
}

// Parsing again builds new objects, so the active pointers have to be moved over to the entries
// with the same ids.
TEST_F(LevelsTest, UpdateActiveDatasFindsTheSameSelectionInARebuiltModel) {
  Make({{{{false}}, {{true, true, false}}}, {{{false}}}});
  levels->ChangeMissionGroup(1);
  // Picks a mission that is already won on purpose. The first incomplete one in this mode is 2, so
  // a manager that chose afresh instead of looking up the old ids would not end on 1.
  levels->ClickOnMission(1);
  // Holding the old mission keeps it alive, so a new one cannot be given the same address and the
  // inequality below means something.
  MissionPtr before = levels->ActiveMission();
  levels->ParseAllLevels("levels-en");
  levels->UpdateActiveDatas();
  EXPECT_EQ(Selected(), (Selection{0, 1, 1}));
  EXPECT_NE(levels->ActiveMission(), before);
  EXPECT_EQ(levels->ActiveMission(), levels->Cities[0]->MissionGroups[1]->Missions[1]);
}

// ---- level file ----

TEST_F(LevelsTest, ReadsTheLevelFileTolerantly) {
  // Numbers and booleans appear both as strings and as plain values, and "Extra" is a member the
  // model does not know. The second mission has just a name and an id, to show the defaults.
  res.Write(R"({"Cities":[{"Name":"Dock","Id":"0","Extra":1,"MissionGroups":[
      {"Name":"Night","Id":0,"Completed":"TRUE","ShowTarget":1,"Missions":[
        {"Name":"One","Description":"d","Goal":"g","FailMessage":"f","SuccessMessage":"s",
         "EnergyConsume":"2","Id":0,"Health":"75","Completed":"false",
         "Rewards":{"First":{"Coin":"150","Energy":1},"Replay":{"Coin":20}}},
        {"Name":"Two","Id":1}]}]}]})");
  // Read without a manager, so no saved progress is laid over these flags.
  auto cities = LevelsManager::ReadLevelText(*Resources::LoadText("levels-en"));
  ASSERT_EQ(cities.size(), 1u);
  auto& group = cities[0]->MissionGroups.at(0);
  EXPECT_EQ(cities[0]->Name, "Dock");
  EXPECT_TRUE(group->Completed);
  EXPECT_TRUE(group->ShowTarget);
  // The file gives no SceneToLoad, so this is the default a mode starts with.
  EXPECT_EQ(group->SceneToLoad, "ShantyTown");
  ASSERT_EQ(group->Missions.size(), 2u);
  const Mission& one = *group->Missions[0];
  EXPECT_EQ(one.EnergyConsume, 2);
  EXPECT_EQ(one.Health, 75);
  EXPECT_FALSE(one.Completed);
  EXPECT_EQ(one.FirstReward.Coin, 150);
  EXPECT_EQ(one.FirstReward.Energy, 1);
  EXPECT_EQ(one.ReplayReward.Coin, 20);
  // Replay has a coin but no energy: a half-filled reward keeps zero for the rest.
  EXPECT_EQ(one.ReplayReward.Energy, 0);
  EXPECT_EQ(one.Description, "d");
  const Mission& two = *group->Missions[1];
  EXPECT_EQ(two.Id, 1);
  EXPECT_EQ(two.FirstReward.Coin, 0);
  EXPECT_TRUE(two.Description.empty());
}

// An empty model comes from a file that failed to load, and saving it would wipe out the player's
// real progress, so destroying such a manager must leave the store alone.
TEST_F(LevelsTest, AMissingOrBrokenLevelFileLeavesAnEmptyModelThatNeverOverwritesProgress) {
  // The single blank between the brackets is a marker. The writer puts two blanks into an empty
  // list, so even a save of an empty document would change this text.
  res.store().SetString("LevelSaveData", "{\"Cities\":[ ]}");
  // The empty string means that no file is written at all. It has to come first, because the later
  // rounds leave a file behind.
  for (const char* text : {"", "{\"Cities\":", "[1,2]"}) {
    SCOPED_TRACE(text);
    if (*text) res.Write(text);
    GameObject* go = GameObject::Create("MainParent");
    levels = go->AddComponent<LevelsManager>();
    EXPECT_TRUE(levels->Cities.empty());
    EXPECT_EQ(levels->ActiveMission(), nullptr);
    // Moves on an empty selection do nothing.
    levels->NextMission();
    levels->NextCity();
    levels->ClickOnMission(0);
    levels->ChangeMissionGroup(0);
    Destroy(go);
    engine.Frame(1.0 / 60);
    // Checked after the frame, when the destroyed manager has had its chance to save.
    EXPECT_EQ(res.store().GetString("LevelSaveData"), "{\"Cities\":[ ]}");
  }
  EXPECT_TRUE(Log::Contains("Level file 'levels-en'"));
}

TEST_F(LevelsTest, CreateWeaponDataJsonWritesTheModelInTheLevelFileOrder) {
  Make({{{{true, false}}}, {{{false}, true}}});
  std::string text = levels->CreateWeaponDataJson();
  EXPECT_TRUE(Log::Contains(text));
  // Parsed into the ordered kind of tree; the sorted kind would put the keys in alphabetical order
  // and hide a change in the order written.
  auto doc = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  auto& mission = doc["Cities"][0]["MissionGroups"][0]["Missions"][0];
  for (auto it = mission.begin(); it != mission.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"Name", "Id", "Goal", "FailMessage", "SuccessMessage", "Description",
                                      "EnergyConsume", "Completed", "Health", "Rewards"}));
  keys.clear();
  auto& group = doc["Cities"][0]["MissionGroups"][0];
  for (auto it = group.begin(); it != group.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"Name", "Id", "Completed", "ShowTarget", "SceneToLoad", "Missions"}));
  // One string comparison covers the nesting, the member order and the fact that rewards are
  // written as numbers and not as quoted text.
  EXPECT_EQ(mission["Rewards"].dump(),
            R"({"First":{"Coin":100,"Energy":1},"Replay":{"Coin":10,"Energy":0}})");
  // Read back, it is the same model.
  auto again = LevelsManager::ReadLevelText(text);
  // The flags alone could match a model that lost other fields, so a mode flag, a name and a
  // reward are checked as well.
  EXPECT_EQ(FlagsOf(again), FlagsOf(levels->Cities));
  EXPECT_TRUE(again[1]->MissionGroups[0]->Completed);
  EXPECT_EQ(again[0]->MissionGroups[0]->Missions[1]->Name, "Mission0-0-1");
  EXPECT_EQ(again[0]->MissionGroups[0]->Missions[1]->FirstReward.Coin, 200);
}

// ---- progress ----

TEST_F(LevelsTest, ProgressDocumentHasItsExactTextForm) {
  // Stored progress is compared byte for byte, blanks and quoted flags included, and holds no
  // names or ids: an entry is known by its position alone.
  Make({{{{false, false}}}});
  levels->SaveGame();
  EXPECT_EQ(res.store().GetString("LevelSaveData"),
            R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "false", "false" ]} ]} ]})");

  levels->Cities[0]->MissionGroups[0]->Missions[1]->Completed = true;
  // A second city whose mode has no missions. It must still be written, with an empty list, or the
  // entries after it would move up a place.
  levels->Cities.push_back(std::make_shared<City>());
  levels->Cities[1]->MissionGroups.push_back(std::make_shared<MissionGroup>());
  levels->SaveGame();
  EXPECT_EQ(res.store().GetString("LevelSaveData"),
            R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "false", "true" ]} ]}, )"
            R"({"MissionGroups":[ {"Missions":[  ]} ]} ]})");
  // The manager keeps a copy of the text it stored last, and the two must not drift apart.
  EXPECT_EQ(levels->SavedLevelDataJson, res.store().GetString("LevelSaveData"));
}

TEST_F(LevelsTest, SaveThenParseRestoresTheSameFlags) {
  Make({{{{false, false, false}}, {{false, false}}}, {{{false, false, false, false}}}});
  // Must have the same shape as the plan above, because the loop below uses these indices on the
  // model without checking them.
  Flags flags = {{{true, false, true}, {false, true}}, {{true, true, false, true}}};
  for (size_t c = 0; c < flags.size(); ++c)
    for (size_t g = 0; g < flags[c].size(); ++g)
      for (size_t m = 0; m < flags[c][g].size(); ++m)
        levels->Cities[c]->MissionGroups[g]->Missions[m]->Completed = flags[c][g][m];
  levels->SaveGame();
  // Reads the file again, in which no mission is won, so every true flag found afterwards comes
  // from the store.
  levels->ParseAllLevels("levels-en");
  EXPECT_EQ(FlagsOf(levels->Cities), flags);

  // And a manager made afresh from the store, as at the next launch.
  Destroy(levels->gameObject());
  engine.Frame(1.0 / 60);
  GameObject* go = GameObject::Create("MainParent");
  // Kept in a variable of its own, since the fixture's pointer still refers to the manager just
  // destroyed.
  auto* next = go->AddComponent<LevelsManager>();
  EXPECT_EQ(FlagsOf(next->Cities), flags);
  EXPECT_EQ((Selection{next->ActiveCity()->Id, next->ActiveMissionGroup()->Id, next->ActiveMission()->Id}),
            (Selection{0, 1, 0}));  // both modes end on a won mission: the last mode
}

TEST_F(LevelsTest, DestroyingTheManagerSavesProgress) {
  Make({{{{false, false}}}});
  // Set directly and not followed by SaveGame, so the stored text can come from the destruction
  // alone.
  levels->ActiveMission()->Completed = true;
  Destroy(levels->gameObject());
  engine.Frame(1.0 / 60);
  EXPECT_EQ(res.store().GetString("LevelSaveData"),
            R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "true", "false" ]} ]} ]})");
}

// One stored text and the flags the model must show after loading it over the same level file.
struct MergeCase {
  const char* name;
  std::string saved;
  Flags expected;
  // True where the stored text as a whole is unusable, which must be logged and leaves the file's
  // own flags in force.
  bool dropped = false;
};

// A stored flag replaces the file's flag in either direction, a position without a stored flag
// keeps the file's, and stored entries beyond the file are ignored.
TEST_F(LevelsTest, ProgressIsLaidOverTheLevelFileByPosition) {
  // Level file: city 0 has groups of 3 and 2 missions (mission 0-1-1 won in the file), city 1 one of 2.
  const std::vector<CityPlan> cities = {{{{false, false, false}}, {{false, true}}}, {{{false, false}}}};
  const Flags fromFile = {{{false, false, false}, {false, true}}, {{false, false}}};
  // Wraps the modes into a single city, so city 1 has no stored entry and must keep its flags in
  // the cases built this way.
  auto doc = [](const std::string& groups0) {
    return R"({"Cities":[ {"MissionGroups":[ )" + groups0 + R"( ]} ]})";
  };
  // Flags here are read more loosely than by JsonRead::AsBool: "yes" and the number 0 count as
  // won, while an empty string, null, a list, an object and "FALSE" do not. So [ "yes", "FALSE" ]
  // over the file's false, true gives true, false. A misshapen city entry still takes up its
  // place: after "x" the next entry belongs to city 1.
  const std::vector<MergeCase> cases = {
      {"no saved progress", "", fromFile},
      {"fewer missions than the file",
       doc(R"({"Missions":[ "true" ]})"),
       {{{true, false, false}, {false, true}}, {{false, false}}}},
      {"flag spellings",
       doc(R"({"Missions":[ "True", "1", "" ]}, {"Missions":[ "yes", "FALSE" ]})"),
       {{{true, true, false}, {true, false}}, {{false, false}}}},
      {"flags of other kinds",
       doc(R"({"Missions":[ true, 0, null ]}, {"Missions":[ {}, [] ]})"),
       {{{true, true, false}, {false, false}}, {{false, false}}}},
      {"more missions, groups and cities than the file",
       R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "true", "true", "true", "true" ]}, {"Missions":[ "true" ]},)"
       R"( {"Missions":[ "true" ]} ]}, {"MissionGroups":[ {"Missions":[ "false", "true", "true" ]} ]},)"
       R"( {"MissionGroups":[ {"Missions":[ "true" ]} ]} ]})",
       {{{true, true, true}, {true, true}}, {{false, true}}}},
      {"a city entry of the wrong shape is skipped",
       R"({"Cities":[ "x", {"MissionGroups":[ {"Missions":[ "true" ]} ]} ]})",
       {{{false, false, false}, {false, true}}, {{true, false}}}},
      {"not JSON", "{\"Cities\":[ {\"Miss", fromFile, true},
      {"no Cities array", R"({"Cities":"all"})", fromFile, true},
      {"an array at the top", R"([ "true" ])", fromFile, true},
  };
  res.Write(cities);
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop checks for the message's absence too, so one logged by an earlier case must not
    // remain.
    Log::Clear();
    if (c.saved.empty())
      res.store().DeleteKey("LevelSaveData");
    else
      res.store().SetString("LevelSaveData", c.saved);
    GameObject* go = GameObject::Create("MainParent");
    levels = go->AddComponent<LevelsManager>();
    EXPECT_EQ(FlagsOf(levels->Cities), c.expected);
    EXPECT_EQ(Log::Contains("LevelSaveData could not be read and was dropped"), c.dropped);
    // No kept text is expected in two situations: nothing was stored, or what was stored has been
    // dropped.
    EXPECT_EQ(levels->SavedLevelDataJson.empty(), c.saved.empty() || c.dropped);
    // The group flag comes from the file alone.
    EXPECT_TRUE(levels->Cities[0]->MissionGroups[1]->Missions[1]->Completed || !c.expected[0][1][1]);
    levels->Cities.clear();  // so its destruction saves nothing over the next case
    Destroy(go);
    engine.Frame(1.0 / 60);
  }
}

// The progress document carries mission flags only, so a mode's own flag has to come from the
// level file again after each parse, even with none of its missions won.
TEST_F(LevelsTest, AGroupFlaggedInTheFileStaysFlagged) {
  Make({{{{false, false}, true}, {{false}}}},
       R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "false", "false" ]}, {"Missions":[ "false" ]} ]} ]})");
  EXPECT_TRUE(levels->Cities[0]->MissionGroups[0]->Completed);
  levels->SaveGame();
  levels->ParseAllLevels("levels-en");
  EXPECT_TRUE(levels->Cities[0]->MissionGroups[0]->Completed);
  EXPECT_FALSE(levels->Cities[0]->MissionGroups[1]->Completed);
}

// ---- the loading scene ----

TEST_F(LevelsTest, LoadingTakesTheSceneOfTheActiveMode) {
  // The two modes name different scenes, so taking the first mode instead of the active one would
  // be noticed.
  std::vector<CityPlan> cities = {{{{false}, false, "SceneA"}, {{false}, false, "SceneB"}}};
  Make(cities);
  // Set before the Loading object is made, because its fields are checked right after it is added,
  // with no frame in which to look again.
  levels->gameObject()->tag = "MainScripts";
  levels->ChangeMissionGroup(1);
  GameObject* go = GameObject::Create("Loading");
  auto* loading = go->AddComponent<Loading>();
  EXPECT_EQ(loading->sceneToLoad, "SceneB");
  EXPECT_EQ(loading->LevelsMngr.get(), levels);
}

// Wherever the loading scene was opened from, it goes on: to the active mode's scene, or to the main
// menu when that names no scene of the game; never waiting for ever.
TEST_F(LevelsTest, LoadingGoesOnWhereverItWasOpenedFrom) {
  struct Case {
    const char* what;
    bool managersFirst;  // false: opened as the first scene, the managers object made after it
    const char* modeScene;
    const char* lands;
  } cases[] = {
      {"from the mission screen", true, "SceneB", "SceneB"},
      {"as the first scene", false, "SceneB", "SceneB"},
      {"a mode naming no scene", true, "Nowhere", Loading::kFallbackScene},
      {"as the first scene, a mode naming no scene", false, "Nowhere", Loading::kFallbackScene},
  };
  // Scenes are registered for the whole program, not for one engine. "Nowhere" is left out on
  // purpose, so that a mode can name a scene the game does not have.
  Engine::RegisterScene("SceneB", [] { GameObject::Create("SetB"); });
  if (!Engine::HasScene(Loading::kFallbackScene))
    Engine::RegisterScene(Loading::kFallbackScene, [] { GameObject::Create("Menu"); });
  Engine::RegisterScene("Elsewhere", [] {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round ends in the scene it landed in. Without going back to the neutral scene, the wait
    // below would stop at once and the check would see the previous round's result.
    engine.LoadScene("Elsewhere");
    engine.Frame(1.0 / 60);
    // A lambda, so that the same setup can run before or after the Loading object is made, as the
    // case asks.
    auto managers = [&] {
      Make({{{{false}, false, c.modeScene}}});
      levels->gameObject()->tag = "MainScripts";
    };
    if (c.managersFirst) managers();
    GameObject::Create("Loading")->AddComponent<Loading>();
    if (!c.managersFirst) managers();
    // At most 600 frames of 1/60 s, ten seconds of game time. A loading scene that gets stuck ends
    // the loop still in "Elsewhere" and fails the comparison instead of hanging the test.
    for (int i = 0; i < 600 && engine.activeSceneName() == "Elsewhere"; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.activeSceneName(), c.lands);
  }
}

}  // namespace
}  // namespace ls

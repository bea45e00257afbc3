// Level file load with its progress document, and saving progress, on a 100 x 10 x 10 level file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "missions/LevelsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"

namespace {

namespace fs = std::filesystem;
// Writes a large generated level file and a matching progress document, then times LevelsManager
// loading the two and saving progress. BigLevels makes the files in a temporary folder of its own,
// and Fixture points Resources and Prefs at them before it creates the manager. Each benchmark
// builds its own Fixture outside the timed loop, so generating the data is not measured.
constexpr int kCities = 100, kGroups = 10, kMissions = 10;

// A resources folder with the generated level file; the progress marks about a third of the missions.
struct BigLevels {
  fs::path dir;
  std::string progress;
  size_t bytes = 0;
  BigLevels() {
    std::string pattern = (fs::temp_directory_path() / "longshot-bench-levels-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs the string's own
    // writable buffer.
    dir = mkdtemp(pattern.data());
    nlohmann::json doc;
    // A reference into the document, so the cities pushed below land in doc itself; savedCities
    // works the same way on saved.
    auto& cities = doc["Cities"] = nlohmann::json::array();
    nlohmann::json saved;
    auto& savedCities = saved["Cities"] = nlohmann::json::array();
    for (int c = 0; c < kCities; ++c) {
      nlohmann::json city{{"Name", "City " + std::to_string(c)}, {"Id", c}};
      nlohmann::json savedCity;
      for (int g = 0; g < kGroups; ++g) {
        nlohmann::json group{{"Name", "Mode " + std::to_string(g)},
                             {"Id", g},
                             {"Completed", false},
                             {"ShowTarget", true},
                             {"SceneToLoad", "MissionScreen"}};
        nlohmann::json savedGroup;
        for (int m = 0; m < kMissions; ++m) {
          // The first access creates a null value, which push_back turns into an array.
          group["Missions"].push_back(
              {{"Name", "Mission " + std::to_string(m)},
               {"Description", "Take out the targets on the far side of the square before they leave."},
               {"Goal", "Eliminate 3 targets"},
               {"FailMessage", "The target got away."},
               {"SuccessMessage", "Target down."},
               {"EnergyConsume", 1 + m / 3},
               {"Id", m},
               {"Health", 100},
               {"Completed", false},
               {"Rewards",
                {{"First", {{"Coin", 100 + 50 * m}, {"Energy", 1}}},
                 {"Replay", {{"Coin", 25 + 12 * m}, {"Energy", 0}}}}}});
          // Marks are the strings "true" and "false", not JSON booleans. Mission 0 of group 0 in
          // city 0 is marked, as 0 % 3 is 0, and the check after the load relies on that.
          savedGroup["Missions"].push_back((c + g + m) % 3 == 0 ? "true" : "false");
        }
        // push_back copies the group, so it has to come after the missions are filled in.
        city["MissionGroups"].push_back(group);
        savedCity["MissionGroups"].push_back(savedGroup);
      }
      cities.push_back(city);
      savedCities.push_back(savedCity);
    }
    std::string text = doc.dump(2);
    bytes = text.size();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(dir / "levels-en.json", std::ios::binary) << text;
    progress = saved.dump();
  }
  ~BigLevels() { fs::remove_all(dir); }
};

// Members are built in this order and destroyed in reverse, so the folder and the store outlive
// the engine. The destructor's body runs before that and takes the store away from Prefs while it
// still exists.
struct Fixture {
  BigLevels files;
  ls::MemoryStore store;
  ls::Engine engine;
  ls::LevelsManager* levels = nullptr;
  Fixture() {
    ls::Resources::SetRoot(files.dir.string());
    ls::Prefs::SetStore(&store);
    store.SetString("LevelSaveData", files.progress);
    levels = ls::GameObject::Create("MainParent")->AddComponent<ls::LevelsManager>();
  }
  ~Fixture() { ls::Prefs::SetStore(nullptr); }
};

void BM_LevelsParseAndMerge(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.levels->ParseAllLevels("levels-en");
    benchmark::DoNotOptimize(f.levels->Cities.data());
  }
  // The level file says false for this mission and only the progress says true, so a true here
  // shows that the two were merged.
  if (f.levels->Cities.size() != kCities || !f.levels->Cities[0]->MissionGroups[0]->Missions[0]->Completed)
    state.SkipWithError("the model did not load with its progress");
  state.counters["level_file_MB"] = static_cast<double>(f.files.bytes) / 1e6;
}
BENCHMARK(BM_LevelsParseAndMerge)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LevelsSaveGame(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.levels->SaveGame();
  state.counters["document_KB"] = static_cast<double>(f.store.GetString("LevelSaveData").size()) / 1e3;
}
BENCHMARK(BM_LevelsSaveGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// Building each mission scene headless, with its scenery merged and its light baked: what a player
// waits for behind the loading screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Runtime.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "scenes/GameContent.h"

namespace {

void BM_MissionSceneBuild(benchmark::State& state, const char* scene) {
  ls::MemoryStore store;
  ls::Prefs::SetStore(&store);
  ls::GameContent::Register();
  auto engine = std::make_unique<ls::Engine>();
  for (auto _ : state) {
    engine->LoadScene(scene);
    engine->Frame(1.0 / 60);  // the frame that builds it
    state.PauseTiming();
    engine->LoadScene("Splash");
    engine->Frame(1.0 / 60);
    ls::Log::Clear();
    state.ResumeTiming();
  }
  engine.reset();
  ls::Prefs::SetStore(nullptr);
}

#define LONGSHOT_SCENE_BENCH(name)                     \
  BENCHMARK_CAPTURE(BM_MissionSceneBuild, name, #name) \
      ->Unit(benchmark::kMillisecond)                  \
      ->Iterations(3)                                  \
      ->Repetitions(3)                                 \
      ->ReportAggregatesOnly(true);
LONGSHOT_SCENE_BENCH(PortsideDocks)
LONGSHOT_SCENE_BENCH(PortsideNight)
LONGSHOT_SCENE_BENCH(PortsideConvoy)
LONGSHOT_SCENE_BENCH(DustvaleMarket)
LONGSHOT_SCENE_BENCH(DustvaleCanyon)
LONGSHOT_SCENE_BENCH(FrostholmPass)
LONGSHOT_SCENE_BENCH(FrostholmDam)
LONGSHOT_SCENE_BENCH(FrostholmSummit)

}  // namespace

// What a moving figure pays for the baked light of where it stands: one sample of a mission scene's
// kept light, at points over its play area (a walking enemy asks once a step).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/BakedLight.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "scenes/GameContent.h"

namespace {

void BM_StandingLightSample(benchmark::State& state, const char* scene) {
  ls::MemoryStore store;
  ls::Prefs::SetStore(&store);
  ls::GameContent::Register();
  auto engine = std::make_unique<ls::Engine>();
  engine->LoadScene(scene);
  engine->Frame(1.0 / 60);
  const ls::BakedLight* light = ls::FindObjectOfType<ls::BakedLight>();
  std::vector<ls::Vec3> points;
  for (float x = -40; x < 40; x += 4)
    for (float z = -10; z < 150; z += 8) points.push_back({x, 1, z});
  size_t i = 0;
  for (auto _ : state) {
    if (!light) {
      state.SkipWithError("the scene kept no baked light");
      break;
    }
    benchmark::DoNotOptimize(light->TintAt(points[i++ % points.size()]));
  }
  state.counters["occluders"] = light && light->baker ? static_cast<double>(light->baker->occluders()) : 0;
  engine.reset();
  ls::Prefs::SetStore(nullptr);
}

BENCHMARK_CAPTURE(BM_StandingLightSample, PortsideDocks, "PortsideDocks")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StandingLightSample, PortsideNight, "PortsideNight")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StandingLightSample, DustvaleMarket, "DustvaleMarket")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StandingLightSample, FrostholmDam, "FrostholmDam")->Unit(benchmark::kMicrosecond);

}  // namespace

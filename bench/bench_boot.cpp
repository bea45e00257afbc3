// Headless start: from making the game (store, content, engine) to the splash's first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameApp.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"

namespace {

void BM_HeadlessStartToSplashFirstFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "longshot-bench-boot";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    ls::Log::Clear();
    state.ResumeTiming();
    ls::ManualWallClock clock(std::chrono::system_clock::now());
    ls::CommandLine options;
    options.dataDir = dir.string();
    ls::GameApp app(options, nullptr, &clock);
    app.Frame(1.0 / 60);  // builds the splash and runs its first frame
    benchmark::DoNotOptimize(app.engine().objectCount());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessStartToSplashFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

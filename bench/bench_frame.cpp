// Cost of one engine frame with a thousand live objects, each with one small behaviour.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/engine/Runtime.h"

namespace ls {
namespace {

class Ticker : public Component {
 public:
  uint64_t* total = nullptr;
  uint64_t ticks = 0;
  void Update() override {
    ++ticks;
    *total += ticks & 1;
  }
};

void BM_Frame(benchmark::State& state) {
  Engine engine;
  uint64_t total = 0;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("Ticker" + std::to_string(i));
    go->AddComponent<Ticker>()->total = &total;
  }
  engine.Frame(1.0 / 60);  // runs every Start, so the timed frames are steady ones
  for (auto _ : state) {
    engine.Frame(1.0 / 60);
    benchmark::DoNotOptimize(total);
  }
  state.counters["objects"] = count;
}
BENCHMARK(BM_Frame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ls

// Baking a skinned enemy figure of about 2,000 vertices into a plain mesh.
#include <benchmark/benchmark.h>

#include "platform/engine/Runtime.h"
#include "platform/fps/EnemyFigure.h"
#include "platform/render/Mesh.h"

using namespace ls;

namespace {

// Raises the figure's detail until its mesh has at least 2,000 vertices, then times baking it into
// one reused mesh, with the spine turned before each bake.
void BM_BakeSkinnedFigure(benchmark::State& state) {
  Engine engine;
  // The smallest rounding that reaches 2,000 vertices.
  SkinnedMeshRenderer* smr = nullptr;
  for (int detail = 4; detail < 64; ++detail) {
    GameObject* root = GameObject::Create("Figure");
    smr = EnemyFigure::Build(root, detail);
    if (smr->sharedMesh->vertexCount() >= 2000) break;
    // Destroy only requests removal, so a frame is run to carry it out before the next figure is
    // built.
    Destroy(root);
    engine.Frame(1.0 / 60);
  }
  Transform* spine = smr->transform()->parent()->Find("Hips/Spine");
  Mesh out;
  float a = 0;
  for (auto _ : state) {
    a += 1;
    // The angle stays within 10 either way and changes each time, so each bake gets a new pose.
    spine->localRotation = math::Euler(std::sin(a) * 10, 0, 0);
    benchmark::DoNotOptimize(smr->Bake(out));
  }
  state.counters["vertices"] = static_cast<double>(smr->sharedMesh->vertexCount());
}
BENCHMARK(BM_BakeSkinnedFigure)->Unit(benchmark::kMicrosecond);

}  // namespace

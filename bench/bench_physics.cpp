// Physics figures for a mission-sized world: 300 static colliders, 30 enemies with body and head
// zones, one player. One fixed step (with the zones following their moving enemies), and 10,000 aim
// rays against the same world.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/GameLayers.h"

using namespace ls;

namespace {

struct MissionWorld {
  Engine engine;
  std::vector<FpsEnemy*> enemies;
  FpsPlayer* player = nullptr;

  MissionWorld() {
    GameLayers::TellKit();  // the game's layers, as in a mission
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-120, 120), z(10, 400), s(0.5f, 6);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->localPosition = {0, -0.5f, 200};
    ground->AddComponent<BoxCollider>()->SetSize({300, 1, 500});
    for (int i = 1; i < 300; ++i) {
      GameObject* g = GameObject::Create("Prop" + std::to_string(i));
      Vec3 size(s(rng), s(rng), s(rng));
      g->transform()->localPosition = {x(rng), size.y * 0.5f, z(rng)};
      g->AddComponent<BoxCollider>()->SetSize(size);
    }
    for (int i = 0; i < 30; ++i) {
      FpsEnemy* e = FpsEnemy::Build("Enemy" + std::to_string(i), {x(rng) * 0.5f, 0, z(rng)}, 180);
      e->SetEnabled(false);  // only the shapes matter here
      enemies.push_back(e);
    }
    player = FpsPlayer::Build({0, 0.95f, 0});
    player->SetEnabled(false);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
  }
};

void BM_PhysicsStepMissionWorld(benchmark::State& state) {
  MissionWorld w;
  auto world = PhysicsWorld::Current();
  float t = 0;
  for (auto _ : state) {
    // The enemies walk, so their zones move every step.
    t += 0.02f;
    for (size_t i = 0; i < w.enemies.size(); ++i)
      w.enemies[i]->transform()->localPosition.x += std::sin(t + i) * 0.03f;
    world->StepOnce();
  }
  state.counters["colliders"] = static_cast<double>(world->objectCount());
}
BENCHMARK(BM_PhysicsStepMissionWorld)->Unit(benchmark::kMicrosecond);

void BM_TenThousandAimRays(benchmark::State& state) {
  MissionWorld w;
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> yaw(-40, 40), pitch(-8, 4);
  std::vector<Vec3> dirs;
  for (int i = 0; i < 10000; ++i) dirs.push_back(math::Forward(math::Euler(pitch(rng), yaw(rng), 0)));
  Vec3 eye = w.player->view()->position();
  uint32_t mask = Physics::kDefaultRaycastLayers & ~(1u << GameLayers::Player);
  Physics::SyncTransforms();
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    RaycastHit hit;
    for (const Vec3& d : dirs) hits += Physics::Raycast(eye, d, &hit, Physics::kInfinity, mask, false);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
}
BENCHMARK(BM_TenThousandAimRays)->Unit(benchmark::kMillisecond);

}  // namespace

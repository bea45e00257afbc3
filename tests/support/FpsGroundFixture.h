// A first-person test world: an engine, a store of its own, flat ground to stand on, the kit told
// layers of the test's own (not the game's), and frame stepping that feeds the input as the game loop
// does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/HitEffects.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"

namespace ls::testing {

class FpsGroundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Log::Clear();
    Prefs::SetStore(&store);
    HitEffects::bloodActive = nullptr;
    FpsLayers::Set(kLayers);
    MakeGround();
  }
  void TearDown() override {
    FpsLayers::Set({});
    Input::Reset();
    Prefs::SetStore(nullptr);
  }

  // 200 by 400 of flat ground with its top at height 0.
  static GameObject* MakeGround() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->localPosition = {0, -0.5f, 0};
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 400});
    return ground;
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      engine.Frame(dt);
      Input::BeginFrame();
    }
  }
  void Seconds(double s, double fps = 60) { Frames(static_cast<int>(std::lround(s * fps)), 1.0 / fps); }

  // Player, weapon, enemy.
  static constexpr FpsLayers kLayers{20, 21, 22};

  Engine engine;
  MemoryStore store;
  FpsPlayer* player = nullptr;
  FpsWeapon* weapon = nullptr;
};

}  // namespace ls::testing

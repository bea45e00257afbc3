// The physics layers the kit puts its player, weapons and enemies on and leaves out of their aim rays.
// The kit owns no layer numbers: the game tells it its own at start. Until it does, the kit's objects
// stay on the default layer and no aim ray leaves anything out.
#pragma once

#include <cstdint>

namespace ls {

struct FpsLayers {
  static constexpr int kNone = -1;
  int player = kNone;
  int weapon = kNone;
  int enemy = kNone;

  // What the game told the kit last (every layer kNone before that).
  static const FpsLayers& Current();
  static void Set(const FpsLayers& layers);

  // The layer an object goes on: `layer` when told, the default layer otherwise.
  static int On(int layer);
  // `mask` without `layer`; a layer not told (or out of range) leaves the mask as it is.
  static uint32_t Without(uint32_t mask, int layer);
};

}  // namespace ls

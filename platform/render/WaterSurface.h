// Open water: a flat grid that the front end lifts into travelling waves and draws with ripples and a
// glint of the sun. Plain data with a clock: headless runs keep its phase and never draw it.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

struct Mesh;

class WaterSurface : public Component {
 public:
  // The grid in the object's own space, flat at y = 0, uvs in metres. Not merged into the scenery and
  // not baked: its light changes as it moves.
  std::shared_ptr<Mesh> mesh;
  Vec3 deepColor{0.05f, 0.16f, 0.22f};  // what is seen looking straight down into it
  float waveHeight = 0.14f;             // metres from the mean surface to a crest, at most
  float waveLength = 16;                // metres between crests of the longest wave
  float rippleTile = 9;                 // metres over which the ripple picture repeats
  float speed = 1;                      // phase gained a second of game time

  // Seconds of game time the waves have travelled (times `speed`): a paused game's water stands still.
  double phase() const { return phase_; }
  // Every frame: the waves move on by the frame's scaled game time.
  void Update() override;

  // A flat grid of `size` centred on the origin whose cells are a few metres across where `focus` (the
  // spot the player watches from, in the same space) is near and grow with the distance from it.
  static std::shared_ptr<Mesh> Grid(Vec2 size, Vec2 focus);

 private:
  double phase_ = 0;
};

}  // namespace ls

// The practice range: targets at 25, 50, 100 and 200 m, three enemies (patrolling, behind cover, on
// a lift), a "cubeMove" platform and a "cubeup" lift that carry the player, an armed trigger pair
// and a rotating sign.
#pragma once

namespace ls {

class RangeScene {
 public:
  static constexpr const char* Name = "Range";
  static void Register();
  static void Build();
};

}  // namespace ls

// The lines a mission place keeps open: from each start of its set-ups to wherever its enemies stand,
// walk, run for cover or ride, so the scenery can be kept out of them.
#pragma once

#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

struct MissionSceneLayout;

class SightLines {
 public:
  // The lines of every set-up of `plan`; none when it is null.
  explicit SightLines(const MissionSceneLayout* plan);
  // Whether an upright piece with its foot at `foot`, reaching `radius` round it and `height` above
  // it, stays out of every line and off the ground the enemies move over.
  bool Clear(Vec3 foot, float radius, float height) const;
  size_t lines() const { return lines_.size(); }

  // Room left around a line, and around where an enemy stands, beyond a piece's own reach.
  static constexpr float kMargin = 1.0f;
  static constexpr float kStandRoom = 2.5f;

 private:
  struct Line {
    Vec3 from, to;
  };
  std::vector<Line> lines_;
  std::vector<Vec3> stands_;  // enemies' feet
};

}  // namespace ls

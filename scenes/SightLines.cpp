// The lines a mission place keeps open.
#include "scenes/SightLines.h"

#include <algorithm>
#include <cmath>

#include "play/MissionSceneLayout.h"

namespace ls {
namespace {

// The player's eye above a start point, and the heights of an enemy's body worth seeing: hips, chest
// and head.
constexpr float kEye = 0.8f;
constexpr float kBody[] = {0.9f, 1.3f, 1.7f};
// How high a lift carries its rider.
constexpr float kLiftRise = 4.0f;

}  // namespace

SightLines::SightLines(const MissionSceneLayout* plan) {
  if (!plan) return;
  for (const MissionSetupLayout& s : plan->setups) {
    if (!s.start) continue;
    Vec3 eye = *s.start + Vec3(0, kEye, 0);
    for (const EnemySpot& e : s.enemies) {
      // Where the enemy can be: its place, along its patrol, at its cover, up its lift.
      std::vector<Vec3> at{e.position};
      for (size_t i = 0; i < e.patrol.size(); ++i) {
        Vec3 a = e.patrol[i], b = e.patrol[(i + 1) % e.patrol.size()];
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) at.push_back(glm::mix(a, b, t));
      }
      at.insert(at.end(), e.cover.begin(), e.cover.end());
      if (e.ride == 1) at.push_back(e.position + Vec3(0, kLiftRise, 0));
      for (Vec3 p : at) {
        stands_.push_back(p);
        for (float h : kBody) lines_.push_back({eye, p + Vec3(0, h, 0)});
      }
    }
  }
}

bool SightLines::Clear(Vec3 foot, float radius, float height) const {
  const float room = radius + kMargin;
  for (Vec3 s : stands_) {
    float dx = s.x - foot.x, dz = s.z - foot.z;
    if (dx * dx + dz * dz < (room + kStandRoom) * (room + kStandRoom) && s.y < foot.y + height + kMargin)
      return false;
  }
  for (const Line& l : lines_) {
    // The nearest the line comes to the piece's upright axis, seen from above, and its height there.
    Vec2 a(l.from.x, l.from.z), b(l.to.x, l.to.z), c(foot.x, foot.z);
    Vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 1e-9f ? std::clamp(glm::dot(c - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    if (glm::length(a + ab * t - c) > room) continue;
    // Over the stretch of the line that passes the piece, it is lowest at one end or the other.
    float reach = len2 > 1e-9f ? room / std::sqrt(len2) : 1.0f;
    float lo = std::min(glm::mix(l.from.y, l.to.y, std::clamp(t - reach, 0.0f, 1.0f)),
                        glm::mix(l.from.y, l.to.y, std::clamp(t + reach, 0.0f, 1.0f)));
    if (lo < foot.y + height + kMargin) return false;
  }
  return true;
}

}  // namespace ls

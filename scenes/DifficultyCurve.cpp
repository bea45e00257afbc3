// How a mission group's set-ups grow along its missions.
#include "scenes/DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ls {

namespace {
// The alertness of a mode's last mission (1 is the sharpest an enemy gets).
constexpr float kTopAlertness = 0.6f;
constexpr float kFullDamageEnemies = 3;
}  // namespace

std::vector<MissionSetupLayout> DifficultyCurve::GrowSetups(const GroupLayout& layout) {
  std::vector<MissionSetupLayout> out;
  int n = static_cast<int>(layout.targets.size());
  int spots = static_cast<int>(layout.spots.size());
  for (int id = 0; id < n; ++id) {
    MissionSetupLayout s;
    s.name = "Mission" + std::to_string(id);
    size_t startIndex = layout.starts.empty() ? 0 : id % layout.starts.size();
    if (!layout.starts.empty()) s.start = layout.starts[startIndex];
    s.startYaw = layout.startYaws.empty() ? 0 : layout.startYaws[startIndex % layout.startYaws.size()];
    s.totalTarget = layout.targets[id];
    // A spare enemy or two from the third mission on: the player picks whom to take.
    int count = std::min(spots, s.totalTarget + std::min(2, id / 2));
    // Alertness grows along the mode but stops short of sharp: with six or seven enemies firing at
    // once, sharp ones kill the player before a steady shot can take the targets down.
    float alert = n > 1 ? kTopAlertness * static_cast<float>(id) / (n - 1) : 0;
    Vec3 start = s.start.value_or(Vec3(0));
    for (int k = 0; k < count; ++k) {
      EnemySpot e = layout.spots[(id * 2 + k) % spots];
      e.alertness = std::clamp(alert + 0.1f * (k % 2), 0.0f, 1.0f);
      // Past three enemies the crowd shares three enemies' firepower, so a big set-up asks for more
      // kills in the same time rather than killing the player before the steady shooter can answer.
      e.damageShare = std::min(1.0f, kFullDamageEnemies / static_cast<float>(count));
      // Later missions set the enemies moving: patrols, cover to run to, and platforms. They move
      // across the player's line of sight, never away behind the scenery that hides them for good.
      Vec3 toStart = start - e.position;
      toStart.y = 0;
      Vec3 ahead = glm::length(toStart) > 0.01f ? glm::normalize(toStart) : Vec3(0, 0, -1);
      Vec3 across(ahead.z, 0, -ahead.x);
      if (id >= 1 && k % 3 == 1 && e.patrol.empty()) e.patrol = {e.position, e.position + across * 4.0f};
      if (id >= 2 && e.cover.empty()) e.cover = {e.position - across * 3.0f};
      if (id >= 3 && k == count - 1 && e.patrol.empty()) e.ride = 1 + (id % 2);
      s.enemies.push_back(e);
    }
    s.targetEnemy = 0;
    // The first mission and every third one open with a fly-over to the target.
    if (id % 3 == 0 && !s.enemies.empty()) {
      const EnemySpot& t = s.enemies[0];
      Vec3 from = t.position + layout.flyOverOffset;
      s.showLerpCam = true;
      s.lerpCamTarget = from;
      Vec3 d = t.position + Vec3(0, 1.2f, 0) - from;
      float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
      float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg;
      s.lerpCamEuler = Vec3(pitch, yaw, 0);
    }
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace ls

// How a mission group's set-ups grow along its missions.
#include "play/DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ls {

std::vector<MissionSetupLayout> DifficultyCurve::GrowSetups(const GroupLayout& layout) const {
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
    // Spare enemies as the mode goes on: the player picks whom to take.
    int count = std::min(spots, s.totalTarget + std::min(spareMost, id / std::max(1, spareEvery)));
    // Alertness grows along the mode but stops short of sharp: with six or seven enemies firing at
    // once, sharp ones kill the player before a steady shot can take the targets down.
    float alert = n > 1 ? lastAlertness * static_cast<float>(id) / (n - 1) : 0;
    Vec3 start = s.start.value_or(Vec3(0));
    for (int k = 0; k < count && spots > 0; ++k) {
      EnemySpot e = layout.spots[(id * spotStep + k) % spots];
      e.alertness = std::clamp(alert + oddEnemyExtra * (k % 2), 0.0f, 1.0f);
      // Past a few enemies the crowd shares their firepower, so a big set-up asks for more kills in
      // the same time rather than killing the player before the steady shooter can answer.
      e.damageShare = std::min(1.0f, fullDamageEnemies / static_cast<float>(count));
      // Later missions set the enemies moving: patrols, cover to run to, and platforms. They move
      // across the player's line of sight, never away behind the scenery that hides them for good.
      Vec3 toStart = start - e.position;
      toStart.y = 0;
      Vec3 ahead = glm::length(toStart) > 0.01f ? glm::normalize(toStart) : Vec3(0, 0, -1);
      Vec3 across(ahead.z, 0, -ahead.x);
      if (id >= patrolFrom && k % std::max(1, patrolEvery) == patrolFirst && e.patrol.empty())
        e.patrol = {e.position, e.position + across * patrolLength};
      if (id >= coverFrom && e.cover.empty()) e.cover = {e.position - across * coverAcross};
      if (id >= rideFrom && k == count - 1 && e.patrol.empty() && !ridePlatforms.empty())
        e.ride = ridePlatforms[id % ridePlatforms.size()];
      s.enemies.push_back(e);
    }
    s.targetEnemy = 0;
    if (id % std::max(1, flyOverEvery) == 0 && !s.enemies.empty()) {
      const EnemySpot& t = s.enemies[0];
      Vec3 from = t.position + flyOverOffset;
      s.showLerpCam = true;
      s.lerpCamTarget = from;
      Vec3 d = t.position + Vec3(0, flyOverLookHeight, 0) - from;
      float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
      float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg;
      s.lerpCamEuler = Vec3(pitch, yaw, 0);
    }
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace ls

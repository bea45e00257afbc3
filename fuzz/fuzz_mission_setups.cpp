// Fuzzes the mission set-ups reader and the growth of the set-ups from what it read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "play/MissionSetupFile.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  ls::MissionSetupFile file = ls::MissionSetupFile::Read(text, problems);
  for (const std::string& p : problems) Check(!p.empty());
  std::vector<ls::MissionSceneLayout> plans = file.Plans();
  Check(plans.size() == file.groups.size());
  for (size_t g = 0; g < plans.size(); ++g) {
    const ls::GroupLayout& layout = file.groups[g].layout;
    // One set-up per target count, never more enemies than places, each within the curve's ranges.
    Check(plans[g].setups.size() == layout.targets.size());
    for (const ls::MissionSetupLayout& s : plans[g].setups) {
      Check(s.enemies.size() <= layout.spots.size());
      Check(!s.showLerpCam || s.lerpCamTarget.has_value());
      for (const ls::EnemySpot& e : s.enemies) {
        Check(e.alertness >= 0 && e.alertness <= 1);
        Check(e.damageShare > 0 && e.damageShare <= 1);
        Check(e.ride >= 0 && e.ride <= 2);
        Check(e.patrol.empty() || e.patrol.size() == 2);
      }
    }
  }
  return 0;
}

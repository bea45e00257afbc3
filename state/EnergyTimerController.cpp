// Energy countdown label.
#include "state/EnergyTimerController.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Runtime.h"
#include "platform/ui/Text.h"
#include "state/EnergyManager.h"

namespace ls {

std::string EnergyTimerController::GetTimeText(int time) {
  char buf[32];
  int seconds = time % 60;
  if (seconds < 0) seconds = -seconds;
  std::snprintf(buf, sizeof buf, "%d:%02d", time / 60, seconds);
  return buf;
}

void EnergyTimerController::Update() {
  int s = static_cast<int>(std::floor(Time::realtimeSinceStartup()));
  if (s == prevSec) return;
  Text* t = label.get();
  if (!t) t = GetComponent<Text>();
  if (t) t->text = EnergyManager::RemainingTime <= 0 ? "" : GetTimeText(EnergyManager::RemainingTime);
  --EnergyManager::RemainingTime;
  prevSec = static_cast<int>(std::floor(Time::realtimeSinceStartup()));
}

}  // namespace ls

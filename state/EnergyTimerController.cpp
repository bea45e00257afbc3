// Energy countdown label.
#include "state/EnergyTimerController.h"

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
  // Read, never counted down here: every bar made on a screen change shows the same time.
  const int left = EnergyManager::SecondsLeft();
  if (left == prevSec) return;
  Text* t = label.get();
  if (!t) t = GetComponent<Text>();
  if (!t) return;
  t->text = left <= 0 ? "" : GetTimeText(left);
  prevSec = left;
}

}  // namespace ls

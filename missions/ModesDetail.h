// One mode's panel on the mission screen: the panel, its start button and its level buttons.
#pragma once

#include <vector>

#include "missions/Levels.h"

namespace ls {

struct ModesDetail {
  Handle<GameObject> modes;
  Handle<Button> startBtn;  // may be absent
  Handle<Text> title;       // the mode's name, may be absent
  Handle<Text> lockReason;  // why the start button is shut, may be absent
  bool isSlider = true;     // only slider panels show level buttons
  std::vector<Levels> levels;
};

}  // namespace ls

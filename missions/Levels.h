// One level button of a mode panel: the lock over it and its two labels.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"

namespace ls {

struct Levels {
  Handle<GameObject> lockImg;  // the level's button is on an ancestor of it
  Handle<Text> txtLevelHeader;
  Handle<Text> txtRewardCredits;
};

}  // namespace ls

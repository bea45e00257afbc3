// A scripted step of a target's routine: how long, what it does, whether it may die during it.
#pragma once

#include "platform/engine/Component.h"
#include "state/Enums.h"

namespace ls {

class TargetActionData : public Component {
 public:
  float Time = 0;
  Enums::Action Type = Enums::Action::Spawn;
  bool CanDie = true;
};

}  // namespace ls

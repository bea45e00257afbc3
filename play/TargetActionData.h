// What a target does at a moment of its script: data for the scene's authors.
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

// Plays the magazine's change animation once when the weapon comes up.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class GameObject;

class ReloadHandler : public Component {
 public:
  static inline Handle<ReloadHandler> ins;
  Handle<GameObject> mag;

  // Once, when created: records the instance.
  void Awake() override { ins = this; }
  // First frame: plays forward every value animation of the magazine with the id "1".
  void Start() override;
};

}  // namespace ls

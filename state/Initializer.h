// Creates the one managers object ("MainParent") in the first scene, unless it exists already.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Initializer : public Component {
 public:
  static inline Handle<Initializer> ins;
  std::string mainParent = "MainParent";  // the managers object's template

  // When created: records itself in `ins`.
  void Awake() override { ins = this; }
  // First frame: makes the managers object when there is none named "MainParent".
  void Start() override;
  void InitMenuObject();
  void CheckForObject() {}
};

}  // namespace ls

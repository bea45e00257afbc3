// The blood effects switch, stored under "bloodactive".
#pragma once

#include "platform/engine/Component.h"

namespace ls {

class SettingsManager : public Component {
 public:
  static inline bool IS_BLOOD_ACTIVE = true;
  static void SetBloodStatus(bool isActive);
  // The stored switch, read afresh: what the kit asks before it shows blood.
  static bool BloodActive();
  // Once, when created: blood is on exactly when the stored value is 1.
  void Awake() override;
};

}  // namespace ls

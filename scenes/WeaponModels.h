// Templates of the weapon store and loadout: the weapon display models and the list buttons.
#pragma once

namespace ls {

class WeaponModels {
 public:
  static void RegisterTemplates();
};

}  // namespace ls

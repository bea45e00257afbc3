// The weapon store screen "WeaponScreen_New".
#pragma once

namespace ls {

class WeaponStoreScene {
 public:
  static void Register();
};

}  // namespace ls

// The arsenal scene "WeaponScreen".
#pragma once

namespace ls {

class WeaponScreenScene {
 public:
  static void Register();
};

}  // namespace ls

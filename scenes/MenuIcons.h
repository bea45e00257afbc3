// The menus' small pictures (coin, diamond, energy bolt, on/off switch, gift), drawn in code.
#pragma once

namespace ls {

class MenuIcons {
 public:
  static void Register();
};

}  // namespace ls

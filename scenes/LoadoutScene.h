// The loadout screen "Loadout": weapons by category and the customization panel.
#pragma once

namespace ls {

class LoadoutScene {
 public:
  static void Register();
};

}  // namespace ls

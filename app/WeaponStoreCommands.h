// Automation commands for the weapon store and the loadout: going to a scene, and what a model wears.
#pragma once

namespace ls {

class WeaponStoreCommands {
 public:
  static void Register();
};

}  // namespace ls

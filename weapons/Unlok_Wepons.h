// On the mission's player: hands the weapons the player owns on the weapon store, and the equipped
// one as the first, to the first-person kit's weapon order (the game's weapon n at slot n + 1).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ls {

class WeaponData;
class WeaponOrder;
class FpsPlayer;
class FpsWeapon;
class Transform;
class Weapon;

class Unlok_Wepons : public Component {
 public:
  static inline Handle<Unlok_Wepons> Instance;

  // The shared asset unless a builder sets another; held, so a content reload cannot pull it away.
  std::shared_ptr<WeaponData> weaponData;
  std::vector<Handle<GameObject>> weapons;  // the game's weapon n at position n
  Handle<WeaponOrder> order;                // the kit's slots; slot n + 1 holds weapons[n]

  // When the player is created, before the kit picks its first weapon: owned slots and the first one.
  void Awake() override;

  // The mission rig's part: one kit weapon per weapon of the game under `pose`, each wearing the
  // equipped skin, and this component on the player. Slot 0 stays empty, so slot n + 1 is weapon n.
  static Unlok_Wepons* Attach(FpsPlayer* player, Transform* pose);
  // Marks the arsenal's selected weapon owned and returns its kit weapon (the first one when the
  // arsenal has none or names a weapon the mission lacks).
  FpsWeapon* CarrySelected();
  // One kit weapon named `name` under `pose`, with the game weapon's statistics when there is one,
  // and auto fire attached.
  static FpsWeapon* BuildWeapon(FpsPlayer* player, Transform* pose, const std::string& name,
                                const Weapon* stats);
};

}  // namespace ls

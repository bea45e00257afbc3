// The player's weapon slots in order, each with an owned flag; the first weapon is chosen when play
// begins, and number keys ("Weapon1".."Weapon9"), the wheel (unless the player's view is zoomed) or
// "NextWeapon"/"PreviousWeapon" switch between owned weapons.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace ls {

class FpsWeapon;

class WeaponOrder : public Component {
 public:
  struct Slot {
    Handle<FpsWeapon> weapon;  // may be empty
    bool owned = false;
  };
  std::vector<Slot> slots;
  // The slot chosen when play begins; when it is not owned, the first owned slot is.
  int firstWeapon = 0;

  // Adds a slot at the end; the weapon object is switched off until it is selected.
  int AddSlot(FpsWeapon* weapon, bool owned);
  // Marks a slot owned or not; a slot out of range is ignored.
  void SetOwned(int slot, bool owned);
  bool IsOwned(int slot) const;

  // Makes an owned slot with a weapon the active one; anything else changes nothing.
  bool Select(int slot);
  // The next or previous owned slot, wrapping.
  bool Cycle(int step);
  int current() const { return current_; }
  FpsWeapon* currentWeapon() const;

  // Raised after each switch, with the new slot.
  Event<int> switched;

  // Chooses the first weapon.
  void Start() override;
  // Every frame: switching input.
  void Update() override;

 private:
  int current_ = -1;
};

}  // namespace ls

// Only the selected weapon's object is active, so only it aims and fires.
#include "platform/fps/WeaponOrder.h"

#include <string>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/IronSights.h"
#include "platform/input/Input.h"

namespace ls {

// Keeps the weapon slots and which one is in use. AddSlot fills the list, and Start, the number
// keys and Cycle all switch through Select, the one place that moves `current_`, toggles the
// weapon objects and raises `switched`.
int WeaponOrder::AddSlot(FpsWeapon* weapon, bool owned) {
  slots.push_back({weapon, owned});
  if (weapon && static_cast<int>(slots.size()) - 1 != current_) weapon->gameObject()->SetActive(false);
  return static_cast<int>(slots.size()) - 1;
}

void WeaponOrder::SetOwned(int slot, bool owned) {
  if (slot >= 0 && slot < static_cast<int>(slots.size())) slots[slot].owned = owned;
}

bool WeaponOrder::IsOwned(int slot) const {
  return slot >= 0 && slot < static_cast<int>(slots.size()) && slots[slot].owned;
}

FpsWeapon* WeaponOrder::currentWeapon() const {
  if (current_ < 0 || current_ >= static_cast<int>(slots.size())) return nullptr;
  return slots[current_].weapon.get();
}

bool WeaponOrder::Select(int slot) {
  if (!IsOwned(slot) || !slots[slot].weapon) return false;
  // Choosing the current slot again succeeds but does not raise `switched`.
  if (slot == current_) return true;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    if (FpsWeapon* w = slots[i].weapon.get(); w && i != slot) w->gameObject()->SetActive(false);
  current_ = slot;
  slots[slot].weapon->gameObject()->SetActive(true);
  switched.Invoke(slot);
  return true;
}

bool WeaponOrder::Cycle(int step) {
  int n = static_cast<int>(slots.size());
  if (n == 0) return false;
  int start = current_ < 0 ? 0 : current_;
  // Runs to n, not n - 1, so the last slot tried is the starting one: with a single usable weapon,
  // Cycle lands on it again and returns true.
  for (int k = 1; k <= n; ++k) {
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: from slot 0 of 3 with step -1, -1 becomes 2.
    int i = ((start + step * k) % n + n) % n;
    if (IsOwned(i) && slots[i].weapon) return Select(i);
  }
  return false;
}

void WeaponOrder::Start() {
  // Select refuses an out-of-range, unowned or empty slot, and then the first usable one is taken.
  // With none, `current_` stays -1.
  if (Select(firstWeapon)) return;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    if (Select(i)) return;
}

void WeaponOrder::Update() {
  for (int k = 1; k <= 9; ++k)
    if (Input::GetButtonDown("Weapon" + std::to_string(k))) Select(k);
  // While the view is zoomed the wheel belongs to the zoom.
  IronSights* sights = GetComponent<IronSights>();
  float wheel = sights && sights->zoomed ? 0.0f : Input::mouseScrollDelta();
  if (wheel > 0 || Input::GetButtonDown("NextWeapon")) Cycle(1);
  if (wheel < 0 || Input::GetButtonDown("PreviousWeapon")) Cycle(-1);
}

}  // namespace ls

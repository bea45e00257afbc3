// Diamond balance owner.
#include "state/DiamondManager.h"

#include "platform/store/Prefs.h"
#include "state/Saturate.h"

namespace ls {

// Loads the diamond balance, zero if none is stored; AddDiamond goes through SetDiamond, which
// saves the new value before telling listeners, so they can read it back.
void DiamondManager::Awake() { _diamond = Prefs::GetInt(kKey, 0); }

void DiamondManager::SetDiamond(int value) {
  _diamond = value;
  Prefs::SetInt(kKey, value);
  OnDiamondChanged();
}

void DiamondManager::AddDiamond(int64_t amount) { SetDiamond(Saturate::Add(_diamond, amount)); }

void DiamondManager::OnDiamondChanged() {
  if (DiamondChanged.Count() > 0) DiamondChanged.Invoke(_diamond);
}

}  // namespace ls

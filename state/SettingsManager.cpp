// Blood switch.
#include "state/SettingsManager.h"

#include "platform/store/Prefs.h"

namespace ls {

void SettingsManager::SetBloodStatus(bool isActive) {
  Prefs::SetInt("bloodactive", isActive ? 1 : 0);
  IS_BLOOD_ACTIVE = isActive;
}

bool SettingsManager::BloodActive() { return Prefs::GetInt("bloodactive", 1) == 1; }

void SettingsManager::Awake() { IS_BLOOD_ACTIVE = BloodActive(); }

}  // namespace ls

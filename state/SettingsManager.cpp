// Blood switch.
#include "state/SettingsManager.h"

#include "platform/engine/ProcessState.h"
#include "platform/store/Prefs.h"

namespace ls {

namespace {
// Keeps the blood switch both in the store and in a static copy, which SetBloodStatus updates
// together and Awake reloads.
const ProcessState::Part kReset{[] { SettingsManager::IS_BLOOD_ACTIVE = true; }};
}  // namespace

void SettingsManager::SetBloodStatus(bool isActive) {
  Prefs::SetInt("bloodactive", isActive ? 1 : 0);
  IS_BLOOD_ACTIVE = isActive;
}

// A missing key counts as 1, so blood starts on; a stored 2 would read as off.
bool SettingsManager::BloodActive() { return Prefs::GetInt("bloodactive", 1) == 1; }

void SettingsManager::Awake() { IS_BLOOD_ACTIVE = BloodActive(); }

}  // namespace ls

// The top bar and the menu popups as templates: "TopBar", "StorePopup", "ExchangePopup",
// "EnergyPopup", "DamageAlertPopup", "SettingsPopup", "ExitPopup", "TimedRewardPopup".
#pragma once

namespace ls {

class MenuTemplates {
 public:
  static void Register();
};

}  // namespace ls

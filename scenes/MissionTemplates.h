// The templates a mission scene instantiates while it plays: the pause, win and fail popups and the
// filmed bullet with its follow camera.
#pragma once

namespace ls {

class MissionTemplates {
 public:
  // Registers "PopupPause", "PopupLevelComplete", "PopupLevelFail" and the filmed bullet's template.
  static void Register();
};

}  // namespace ls

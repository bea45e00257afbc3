// The splash and loading scenes, and the screens that later subsystems fill.
#pragma once

namespace ls {

class BootScenes {
 public:
  static void Register();
};

}  // namespace ls

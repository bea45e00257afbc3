// The splash and loading scenes.
#pragma once

namespace ls {

class BootScenes {
 public:
  static void Register();
};

}  // namespace ls

// Every mission group's scene.
#pragma once

namespace ls {

class MissionScenes {
 public:
  static void Register();
};

}  // namespace ls

// The "PortsideNight" mission scene.
#pragma once

namespace ls {

class PortsideNightScene {
 public:
  static void Register();
};

}  // namespace ls

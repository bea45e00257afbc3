// The "PortsideConvoy" mission scene.
#pragma once

namespace ls {

class PortsideConvoyScene {
 public:
  static void Register();
};

}  // namespace ls

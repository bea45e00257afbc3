// The "PortsideDocks" mission scene.
#pragma once

namespace ls {

class PortsideDocksScene {
 public:
  static void Register();
};

}  // namespace ls

// The "FrostholmDam" mission scene.
#pragma once

namespace ls {

class FrostholmDamScene {
 public:
  static void Register();
};

}  // namespace ls

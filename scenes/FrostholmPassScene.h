// The "FrostholmPass" mission scene.
#pragma once

namespace ls {

class FrostholmPassScene {
 public:
  static void Register();
};

}  // namespace ls

// The "FrostholmSummit" mission scene.
#pragma once

namespace ls {

class FrostholmSummitScene {
 public:
  static void Register();
};

}  // namespace ls

// The "DustvaleCanyon" mission scene.
#pragma once

namespace ls {

class DustvaleCanyonScene {
 public:
  static void Register();
};

}  // namespace ls

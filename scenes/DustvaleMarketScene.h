// The "DustvaleMarket" mission scene.
#pragma once

namespace ls {

class DustvaleMarketScene {
 public:
  static void Register();
};

}  // namespace ls

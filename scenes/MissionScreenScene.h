// The mission screen scene and the city maps ("Maps/" + city name).
#pragma once

namespace ls {

class MissionScreenScene {
 public:
  static void Register();
};

}  // namespace ls

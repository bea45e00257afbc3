// The pictures the mission scene draws in code: the sniper reticle and the auto-fire switch's icons.
#pragma once

namespace ls {

class MissionPictures {
 public:
  // Registers "sniper_reticle", "autofire_on" and "autofire_off" with the texture library.
  static void Register();
};

}  // namespace ls

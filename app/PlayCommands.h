// Automation of mission play: aiming at the mission's enemies, shooting them, hurting the player.
#pragma once

namespace ls {

void RegisterPlayCommands();

}  // namespace ls

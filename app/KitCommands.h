// The automation's commands for first-person play: loading a scene, aiming, moving, and checks on
// enemies and hit points.
#pragma once

namespace ls {

// load SCENE, aim PATH, aim enemy, aim head, move FORWARD RIGHT SECONDS, expect enemies N,
// expect alive PATH, expect dead PATH, expect hp PATH VALUE.
void RegisterKitCommands();

}  // namespace ls

// The "PortsideDocks" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/PortsideDocksScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void PortsideDocksScene::Register() {
  MissionLook look;
  look.skyTop = {0.32f, 0.55f, 0.85f};
  look.skyHorizon = {0.78f, 0.85f, 0.92f};
  MissionSceneKit::RegisterScene("PortsideDocks", look,
                                 [](Transform* world) { MissionScenery::Harbour(world, 11, false); });
}

}  // namespace ls

// The "PortsideConvoy" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/PortsideConvoyScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void PortsideConvoyScene::Register() {
  MissionLook look;
  look.skyTop = {0.4f, 0.55f, 0.75f};
  look.skyHorizon = {0.85f, 0.8f, 0.75f};
  MissionSceneKit::RegisterScene("PortsideConvoy", look,
                                 [](Transform* world) { MissionScenery::Rooftops(world, 37); });
}

}  // namespace ls

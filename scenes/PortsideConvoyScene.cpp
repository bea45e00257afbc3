// The "PortsideConvoy" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/PortsideConvoyScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/PortsideKit.h"

namespace ls {

void PortsideConvoyScene::Register() {
  MissionLook look;
  look.skyTop = {0.26f, 0.38f, 0.64f};
  look.skyHorizon = {0.95f, 0.74f, 0.55f};
  look.ambient = {0.36f, 0.38f, 0.48f};
  look.fogColor = {0.82f, 0.68f, 0.6f};
  look.sunEuler = {30, -65, 0};
  look.sunColor = {1, 0.78f, 0.56f};
  look.sunIntensity = 1.05f;
  MissionSceneKit::RegisterScene("PortsideConvoy", look,
                                 [](Transform* world) { PortsideKit::Rooftops(world, 37); });
}

}  // namespace ls

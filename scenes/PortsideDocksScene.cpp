// The "PortsideDocks" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/PortsideDocksScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/PortsideKit.h"

namespace ls {

void PortsideDocksScene::Register() {
  MissionLook look;
  look.skyTop = {0.22f, 0.33f, 0.6f};
  look.skyHorizon = {0.98f, 0.7f, 0.48f};
  look.ambient = {0.34f, 0.36f, 0.48f};
  look.fogColor = {0.86f, 0.66f, 0.55f};
  look.fogStart = 70;
  // The sun low at dusk, for long shadows across the yard.
  look.sunEuler = {15, 70, 0};
  look.sunColor = {1, 0.74f, 0.5f};
  look.sunIntensity = 1.1f;
  MissionSceneKit::RegisterScene("PortsideDocks", look,
                                 [](Transform* world) { PortsideKit::Harbour(world, 11, false); });
}

}  // namespace ls

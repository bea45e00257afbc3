// The "PortsideNight" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/PortsideNightScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/PortsideKit.h"

namespace ls {

void PortsideNightScene::Register() {
  MissionLook look;
  look.skyTop = {0.03f, 0.04f, 0.1f};
  look.skyHorizon = {0.55f, 0.3f, 0.22f};
  look.ambient = {0.22f, 0.22f, 0.3f};
  look.fogColor = {0.2f, 0.16f, 0.2f};
  look.fogEnd = 260;
  look.sunEuler = {12, 60, 0};
  look.sunColor = {1, 0.55f, 0.35f};
  look.sunIntensity = 0.7f;
  look.clouds = 0.2f;
  look.night = true;
  MissionSceneKit::RegisterScene("PortsideNight", look,
                                 [](Transform* world) { PortsideKit::Harbour(world, 23, true); });
}

}  // namespace ls

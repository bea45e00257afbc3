// The "PortsideNight" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/PortsideNightScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/PortsideKit.h"

namespace ls {

void PortsideNightScene::Register() {
  MissionLook look;
  // A moonlit night: cool and dim, so the lamps and the lit windows carry the yard.
  look.skyTop = {0.02f, 0.03f, 0.08f};
  look.skyHorizon = {0.2f, 0.16f, 0.24f};
  look.ambient = {0.17f, 0.18f, 0.27f};
  look.fogColor = {0.1f, 0.1f, 0.16f};
  look.fogEnd = 260;
  look.sunEuler = {28, 60, 0};
  look.sunColor = {0.62f, 0.72f, 1};
  look.sunIntensity = 0.42f;
  look.clouds = 0.2f;
  look.night = true;
  MissionSceneKit::RegisterScene("PortsideNight", look,
                                 [](Transform* world) { PortsideKit::Harbour(world, 23, true); });
}

}  // namespace ls

// The "DustvaleMarket" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/DustvaleMarketScene.h"

#include "scenes/DustvaleKit.h"
#include "scenes/MissionSceneKit.h"

namespace ls {

void DustvaleMarketScene::Register() {
  MissionLook look;
  look.skyTop = {0.22f, 0.48f, 0.88f};
  look.skyHorizon = {0.95f, 0.86f, 0.7f};
  look.ambient = {0.46f, 0.42f, 0.38f};
  look.fogColor = {0.92f, 0.82f, 0.66f};
  look.sunEuler = {66, 35, 0};
  look.sunColor = {1, 0.95f, 0.82f};
  look.sunIntensity = 1.1f;
  MissionSceneKit::RegisterScene("DustvaleMarket", look,
                                 [](Transform* world) { DustvaleKit::Desert(world, 41, false); });
}

}  // namespace ls

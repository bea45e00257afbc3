// The "DustvaleMarket" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/DustvaleMarketScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void DustvaleMarketScene::Register() {
  MissionLook look;
  look.skyTop = {0.35f, 0.6f, 0.9f};
  look.skyHorizon = {0.95f, 0.85f, 0.7f};
  look.fogColor = {0.92f, 0.82f, 0.66f};
  look.sunColor = {1, 0.92f, 0.75f};
  look.sunIntensity = 1.15f;
  MissionSceneKit::RegisterScene("DustvaleMarket", look,
                                 [](Transform* world) { MissionScenery::Desert(world, 41, false); });
}

}  // namespace ls

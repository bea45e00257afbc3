// The "FrostholmPass" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/FrostholmPassScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void FrostholmPassScene::Register() {
  MissionLook look;
  look.skyTop = {0.45f, 0.6f, 0.82f};
  look.skyHorizon = {0.88f, 0.9f, 0.95f};
  look.fogColor = {0.86f, 0.9f, 0.95f};
  look.fogEnd = 300;
  look.ambient = {0.5f, 0.52f, 0.58f};
  MissionSceneKit::RegisterScene("FrostholmPass", look,
                                 [](Transform* world) { MissionScenery::Mountain(world, 61, false, false); });
}

}  // namespace ls

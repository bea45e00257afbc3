// The "FrostholmDam" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/FrostholmDamScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void FrostholmDamScene::Register() {
  MissionLook look;
  look.skyTop = {0.3f, 0.42f, 0.6f};
  look.skyHorizon = {0.75f, 0.8f, 0.86f};
  look.fogColor = {0.7f, 0.75f, 0.82f};
  look.fogEnd = 280;
  look.sunIntensity = 0.85f;
  MissionSceneKit::RegisterScene("FrostholmDam", look,
                                 [](Transform* world) { MissionScenery::Mountain(world, 73, true, false); });
}

}  // namespace ls

// The "FrostholmSummit" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/FrostholmSummitScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void FrostholmSummitScene::Register() {
  MissionLook look;
  look.skyTop = {0.2f, 0.35f, 0.7f};
  look.skyHorizon = {0.8f, 0.86f, 0.95f};
  look.fogColor = {0.85f, 0.88f, 0.95f};
  look.fogEnd = 340;
  look.ambient = {0.52f, 0.54f, 0.6f};
  look.sunIntensity = 1.1f;
  MissionSceneKit::RegisterScene("FrostholmSummit", look,
                                 [](Transform* world) { MissionScenery::Mountain(world, 89, false, true); });
}

}  // namespace ls

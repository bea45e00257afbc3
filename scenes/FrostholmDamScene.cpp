// The "FrostholmDam" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/FrostholmDamScene.h"

#include "scenes/FrostholmKit.h"
#include "scenes/MissionSceneKit.h"
#include "scenes/SightLines.h"

namespace ls {

void FrostholmDamScene::Register() {
  MissionLook look;
  look.skyTop = {0.3f, 0.42f, 0.62f};
  look.skyHorizon = {0.82f, 0.8f, 0.82f};
  look.ambient = {0.4f, 0.45f, 0.58f};
  look.fogColor = {0.72f, 0.76f, 0.84f};
  look.fogEnd = 280;
  look.sunEuler = {20, 70, 0};
  look.sunColor = {1, 0.86f, 0.72f};
  look.sunIntensity = 0.9f;
  MissionSceneKit::RegisterScene("FrostholmDam", look, [](Transform* world) {
    FrostholmKit::Dam(world, SightLines(MissionSceneKit::CurrentPlan("FrostholmDam")));
  });
}

}  // namespace ls

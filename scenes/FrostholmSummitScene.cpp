// The "FrostholmSummit" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/FrostholmSummitScene.h"

#include "scenes/FrostholmKit.h"
#include "scenes/MissionSceneKit.h"
#include "scenes/SightLines.h"

namespace ls {

void FrostholmSummitScene::Register() {
  MissionLook look;
  look.skyTop = {0.18f, 0.32f, 0.7f};
  look.skyHorizon = {0.86f, 0.86f, 0.92f};
  look.ambient = {0.44f, 0.5f, 0.64f};
  look.fogColor = {0.85f, 0.88f, 0.95f};
  look.fogEnd = 340;
  look.sunEuler = {22, -75, 0};
  look.sunColor = {1, 0.92f, 0.8f};
  look.sunIntensity = 1.05f;
  MissionSceneKit::RegisterScene("FrostholmSummit", look, [](Transform* world) {
    FrostholmKit::Summit(world, SightLines(MissionSceneKit::CurrentPlan("FrostholmSummit")));
  });
}

}  // namespace ls

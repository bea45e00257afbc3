// The "FrostholmPass" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/FrostholmPassScene.h"

#include "scenes/FrostholmKit.h"
#include "scenes/MissionSceneKit.h"
#include "scenes/SightLines.h"

namespace ls {

void FrostholmPassScene::Register() {
  MissionLook look;
  look.skyTop = {0.36f, 0.52f, 0.8f};
  look.skyHorizon = {0.9f, 0.88f, 0.88f};
  look.ambient = {0.42f, 0.48f, 0.62f};
  look.fogColor = {0.86f, 0.9f, 0.95f};
  look.fogEnd = 300;
  look.sunEuler = {18, -70, 0};
  look.sunColor = {1, 0.9f, 0.76f};
  look.sunIntensity = 0.95f;
  MissionSceneKit::RegisterScene("FrostholmPass", look, [](Transform* world) {
    FrostholmKit::Pass(world, SightLines(MissionSceneKit::CurrentPlan("FrostholmPass")));
  });
}

}  // namespace ls

// The "DustvaleCanyon" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/DustvaleCanyonScene.h"

#include "scenes/DustvaleKit.h"
#include "scenes/MissionSceneKit.h"

namespace ls {

void DustvaleCanyonScene::Register() {
  MissionLook look;
  look.skyTop = {0.3f, 0.52f, 0.86f};
  look.skyHorizon = {0.98f, 0.75f, 0.5f};
  look.ambient = {0.46f, 0.4f, 0.36f};
  look.fogColor = {0.9f, 0.7f, 0.5f};
  look.sunEuler = {58, 75, 0};
  look.sunColor = {1, 0.9f, 0.74f};
  look.sunIntensity = 1.1f;
  MissionSceneKit::RegisterScene("DustvaleCanyon", look,
                                 [](Transform* world) { DustvaleKit::Desert(world, 53, true); });
}

}  // namespace ls

// The "DustvaleCanyon" mission scene: its look and its place. Its missions are set up in
// resources/mission-setups.json.
#include "scenes/DustvaleCanyonScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void DustvaleCanyonScene::Register() {
  MissionLook look;
  look.skyTop = {0.4f, 0.58f, 0.85f};
  look.skyHorizon = {0.98f, 0.75f, 0.5f};
  look.fogColor = {0.9f, 0.7f, 0.5f};
  look.sunEuler = {30, 80, 0};
  look.sunColor = {1, 0.8f, 0.6f};
  MissionSceneKit::RegisterScene("DustvaleCanyon", look,
                                 [](Transform* world) { MissionScenery::Desert(world, 53, true); });
}

}  // namespace ls

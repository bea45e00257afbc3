// The "DustvaleCanyon" mission scene: its place, its look and how its missions grow.
#include "scenes/DustvaleCanyonScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void DustvaleCanyonScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 11.0f, 0), Vec3(-2.5f, 11.0f, -1), Vec3(2.5f, 11.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {{Vec3(-6.0f, 0.0f, 30.0f), 180}, {Vec3(8.0f, 0.0f, 36.0f), 90},
                  {Vec3(-14.0f, 0.0f, 48.0f), 0},  {Vec3(16.0f, 0.0f, 52.0f), 180},
                  {Vec3(0.0f, 0.0f, 62.0f), 270},  {Vec3(-18.0f, 0.0f, 38.0f), 90},
                  {Vec3(20.0f, 0.0f, 44.0f), 180}, {Vec3(4.0f, 0.0f, 70.0f), 0}};
  layout.targets = {2, 3, 3, 4, 4, 6};
  MissionSceneLayout plan;
  plan.scene = "DustvaleCanyon";
  plan.headShotScore = 70;
  plan.bodyShotScore = 35;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.4f, 0.58f, 0.85f};
  look.skyHorizon = {0.98f, 0.75f, 0.5f};
  look.fogColor = {0.9f, 0.7f, 0.5f};
  look.sunEuler = {30, 80, 0};
  look.sunColor = {1, 0.8f, 0.6f};
  MissionSceneKit::RegisterScene(plan, look,
                                 [](Transform* world) { MissionScenery::Desert(world, 53, true); });
}

}  // namespace ls

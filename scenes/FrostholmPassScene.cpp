// The "FrostholmPass" mission scene: its place, its look and how its missions grow.
#include "scenes/FrostholmPassScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void FrostholmPassScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 10.0f, 0), Vec3(-2.5f, 10.0f, -1), Vec3(2.5f, 10.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {{Vec3(-3.0f, 0.0f, 32.0f), 180}, {Vec3(3.0f, 0.0f, 40.0f), 90},
                  {Vec3(-12.0f, 0.0f, 48.0f), 0},  {Vec3(10.0f, 0.0f, 54.0f), 180},
                  {Vec3(0.0f, 0.0f, 64.0f), 270},  {Vec3(-16.0f, 0.0f, 36.0f), 90},
                  {Vec3(14.0f, 0.0f, 44.0f), 180}};
  layout.targets = {2, 2, 3, 4, 5};
  MissionSceneLayout plan;
  plan.scene = "FrostholmPass";
  plan.headShotScore = 60;
  plan.bodyShotScore = 30;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.45f, 0.6f, 0.82f};
  look.skyHorizon = {0.88f, 0.9f, 0.95f};
  look.fogColor = {0.86f, 0.9f, 0.95f};
  look.fogEnd = 300;
  look.ambient = {0.5f, 0.52f, 0.58f};
  MissionSceneKit::RegisterScene(plan, look,
                                 [](Transform* world) { MissionScenery::Mountain(world, 61, false, false); });
}

}  // namespace ls

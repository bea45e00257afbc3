// The "FrostholmDam" mission scene: its place, its look and how its missions grow.
#include "scenes/FrostholmDamScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void FrostholmDamScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 22.0f, 0), Vec3(-2.5f, 22.0f, -1), Vec3(2.5f, 22.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {{Vec3(-22.0f, 18.8f, 70.0f), 180}, {Vec3(6.0f, 18.8f, 70.0f), 90},
                  {Vec3(-24.0f, 18.8f, 70.0f), 270}, {Vec3(20.0f, 18.8f, 70.0f), 180},
                  {Vec3(0.0f, 0.0f, 50.0f), 270},    {Vec3(-8.0f, 0.0f, 40.0f), 90},
                  {Vec3(14.0f, 0.0f, 60.0f), 180},   {Vec3(32.0f, 18.8f, 70.0f), 90}};
  layout.targets = {2, 3, 3, 4, 4, 5};
  MissionSceneLayout plan;
  plan.scene = "FrostholmDam";
  plan.headShotScore = 70;
  plan.bodyShotScore = 35;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.3f, 0.42f, 0.6f};
  look.skyHorizon = {0.75f, 0.8f, 0.86f};
  look.fogColor = {0.7f, 0.75f, 0.82f};
  look.fogEnd = 280;
  look.sunIntensity = 0.85f;
  MissionSceneKit::RegisterScene(plan, look,
                                 [](Transform* world) { MissionScenery::Mountain(world, 73, true, false); });
}

}  // namespace ls

// The "FrostholmSummit" mission scene: its place, its look and how its missions grow.
#include "scenes/FrostholmSummitScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void FrostholmSummitScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 17.0f, 0), Vec3(-2.5f, 17.0f, -1), Vec3(2.5f, 17.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {
      {Vec3(-6.0f, 0.0f, 62.0f), 180}, {Vec3(8.0f, 0.0f, 64.0f), 90},  {Vec3(-14.0f, 0.0f, 55.0f), 0},
      {Vec3(16.0f, 0.0f, 58.0f), 180}, {Vec3(0.0f, 0.0f, 48.0f), 270}, {Vec3(-20.0f, 0.0f, 66.0f), 90},
      {Vec3(20.0f, 0.0f, 68.0f), 180}, {Vec3(4.0f, 0.0f, 40.0f), 0},   {Vec3(-10.0f, 0.0f, 45.0f), 90}};
  layout.targets = {2, 3, 3, 4, 4, 5, 5, 6};
  MissionSceneLayout plan;
  plan.scene = "FrostholmSummit";
  plan.headShotScore = 80;
  plan.bodyShotScore = 40;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.2f, 0.35f, 0.7f};
  look.skyHorizon = {0.8f, 0.86f, 0.95f};
  look.fogColor = {0.85f, 0.88f, 0.95f};
  look.fogEnd = 340;
  look.ambient = {0.52f, 0.54f, 0.6f};
  look.sunIntensity = 1.1f;
  MissionSceneKit::RegisterScene(plan, look,
                                 [](Transform* world) { MissionScenery::Mountain(world, 89, false, true); });
}

}  // namespace ls

// The "PortsideConvoy" mission scene: its place, its look and how its missions grow.
#include "scenes/PortsideConvoyScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void PortsideConvoyScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 15.0f, 0), Vec3(-2.5f, 15.0f, -1), Vec3(2.5f, 15.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {
      {Vec3(0.0f, 0.0f, 45.0f), 90},   {Vec3(-10.0f, 0.0f, 45.0f), 270}, {Vec3(12.0f, 0.0f, 47.0f), 90},
      {Vec3(-22.0f, 0.0f, 43.0f), 90}, {Vec3(24.0f, 0.0f, 44.0f), 270},  {Vec3(-4.0f, 0.0f, 50.0f), 180},
      {Vec3(8.0f, 0.0f, 43.0f), 0},    {Vec3(-30.0f, 0.0f, 48.0f), 90},  {Vec3(32.0f, 0.0f, 45.0f), 180}};
  layout.targets = {2, 3, 3, 4, 4, 5, 6};
  MissionSceneLayout plan;
  plan.scene = "PortsideConvoy";
  plan.headShotScore = 70;
  plan.bodyShotScore = 35;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.4f, 0.55f, 0.75f};
  look.skyHorizon = {0.85f, 0.8f, 0.75f};
  MissionSceneKit::RegisterScene(plan, look, [](Transform* world) { MissionScenery::Rooftops(world, 37); });
}

}  // namespace ls

// The "PortsideDocks" mission scene: its place, its look and how its missions grow.
#include "scenes/PortsideDocksScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void PortsideDocksScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 9.0f, 0), Vec3(-2.5f, 9.0f, -1), Vec3(2.5f, 9.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {{Vec3(-12.0f, 0.0f, 30.0f), 180}, {Vec3(10.0f, 0.0f, 34.0f), 90},
                  {Vec3(-20.0f, 0.0f, 44.0f), 0},   {Vec3(22.0f, 0.0f, 40.0f), 180},
                  {Vec3(0.0f, 0.0f, 52.0f), 270},   {Vec3(-6.0f, 0.0f, 24.0f), 90},
                  {Vec3(30.0f, 0.0f, 55.0f), 180},  {Vec3(-32.0f, 0.0f, 36.0f), 90}};
  layout.targets = {1, 2, 2, 3, 3, 4};
  MissionSceneLayout plan;
  plan.scene = "PortsideDocks";
  plan.headShotScore = 50;
  plan.bodyShotScore = 25;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.32f, 0.55f, 0.85f};
  look.skyHorizon = {0.78f, 0.85f, 0.92f};
  MissionSceneKit::RegisterScene(plan, look,
                                 [](Transform* world) { MissionScenery::Harbour(world, 11, false); });
}

}  // namespace ls

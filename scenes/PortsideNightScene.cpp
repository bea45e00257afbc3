// The "PortsideNight" mission scene: its place, its look and how its missions grow.
#include "scenes/PortsideNightScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void PortsideNightScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 9.0f, 0), Vec3(-2.5f, 9.0f, -1), Vec3(2.5f, 9.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {{Vec3(-8.0f, 0.0f, 28.0f), 180}, {Vec3(14.0f, 0.0f, 32.0f), 90},
                  {Vec3(-20.0f, 0.0f, 40.0f), 0},  {Vec3(4.0f, 0.0f, 46.0f), 180},
                  {Vec3(24.0f, 0.0f, 38.0f), 270}, {Vec3(-28.0f, 0.0f, 50.0f), 90},
                  {Vec3(12.0f, 0.0f, 56.0f), 180}, {Vec3(-2.0f, 0.0f, 36.0f), 0}};
  layout.targets = {2, 3, 3, 4, 5};
  MissionSceneLayout plan;
  plan.scene = "PortsideNight";
  plan.headShotScore = 60;
  plan.bodyShotScore = 30;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.03f, 0.04f, 0.1f};
  look.skyHorizon = {0.55f, 0.3f, 0.22f};
  look.ambient = {0.22f, 0.22f, 0.3f};
  look.fogColor = {0.2f, 0.16f, 0.2f};
  look.fogEnd = 260;
  look.sunEuler = {12, 60, 0};
  look.sunColor = {1, 0.55f, 0.35f};
  look.sunIntensity = 0.7f;
  MissionSceneKit::RegisterScene(plan, look,
                                 [](Transform* world) { MissionScenery::Harbour(world, 23, true); });
}

}  // namespace ls

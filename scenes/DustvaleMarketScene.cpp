// The "DustvaleMarket" mission scene: its place, its look and how its missions grow.
#include "scenes/DustvaleMarketScene.h"

#include "scenes/MissionSceneKit.h"
#include "scenes/MissionScenery.h"

namespace ls {

void DustvaleMarketScene::Register() {
  GroupLayout layout;
  layout.starts = {Vec3(0, 11.0f, 0), Vec3(-2.5f, 11.0f, -1), Vec3(2.5f, 11.0f, -1)};
  layout.startYaws = {0, 8, -8};
  layout.spots = {{Vec3(-14.0f, 0.0f, 38.0f), 180}, {Vec3(6.0f, 0.0f, 44.0f), 90},
                  {Vec3(-26.0f, 0.0f, 46.0f), 0},   {Vec3(20.0f, 0.0f, 40.0f), 180},
                  {Vec3(0.0f, 0.0f, 55.0f), 270},   {Vec3(-8.0f, 0.0f, 30.0f), 90},
                  {Vec3(28.0f, 0.0f, 52.0f), 180},  {Vec3(-34.0f, 0.0f, 34.0f), 90}};
  layout.targets = {1, 2, 3, 3, 4, 4, 5};
  MissionSceneLayout plan;
  plan.scene = "DustvaleMarket";
  plan.headShotScore = 60;
  plan.bodyShotScore = 30;
  plan.setups = DifficultyCurve::GrowSetups(layout);
  MissionLook look;
  look.skyTop = {0.35f, 0.6f, 0.9f};
  look.skyHorizon = {0.95f, 0.85f, 0.7f};
  look.fogColor = {0.92f, 0.82f, 0.66f};
  look.sunColor = {1, 0.92f, 0.75f};
  look.sunIntensity = 1.15f;
  MissionSceneKit::RegisterScene(plan, look,
                                 [](Transform* world) { MissionScenery::Desert(world, 41, false); });
}

}  // namespace ls

// Registers the mission scenes of every group.
#include "scenes/MissionScenes.h"

#include "platform/engine/Templates.h"
#include "scenes/DustvaleCanyonScene.h"
#include "scenes/DustvaleMarketScene.h"
#include "scenes/FrostholmDamScene.h"
#include "scenes/FrostholmPassScene.h"
#include "scenes/FrostholmSummitScene.h"
#include "scenes/MissionSceneKit.h"
#include "scenes/PortsideConvoyScene.h"
#include "scenes/PortsideDocksScene.h"
#include "scenes/PortsideNightScene.h"

namespace ls {

// Registers the scenes of the three cities first and reads their plans last. LoadPlans hands plans
// only to scenes already in the catalogue, so a scene registered after it would keep its empty
// plan until the resources folder changes.
void MissionScenes::Register() {
  PortsideDocksScene::Register();
  PortsideNightScene::Register();
  PortsideConvoyScene::Register();
  DustvaleMarketScene::Register();
  DustvaleCanyonScene::Register();
  FrostholmPassScene::Register();
  FrostholmDamScene::Register();
  FrostholmSummitScene::Register();
  MissionSceneKit::LoadPlans(Resources::Root());
}

}  // namespace ls

// The game's scenes and templates. Each subsystem registers its own here, in one place.
#include "scenes/GameContent.h"

#include "platform/engine/ProcessState.h"
#include "scenes/BootScenes.h"
#include "scenes/LoadoutScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MainParent.h"
#include "scenes/MenuTemplates.h"
#include "scenes/MissionScenes.h"
#include "scenes/MissionScreenScene.h"
#include "scenes/RangeScene.h"
#include "scenes/WeaponModels.h"
#include "scenes/WeaponScreenScene.h"
#include "scenes/WeaponStoreScene.h"
#include "state/GameLayers.h"

namespace ls {

void GameContent::Register() {
  // Told on every call, so a kit that something else told meanwhile (a test of the kit alone) is the
  // game's again.
  GameLayers::TellKit();
  static ProcessState::Once once;  // again after a reset has cleared the tables
  if (!once.First()) return;
  MainParent::RegisterTemplate();
  BootScenes::Register();
  MenuTemplates::Register();
  MainMenuScene::Register();
  MissionScreenScene::Register();
  WeaponScreenScene::Register();
  RangeScene::Register();
  WeaponModels::RegisterTemplates();
  WeaponStoreScene::Register();
  LoadoutScene::Register();
  MissionScenes::Register();
}

}  // namespace ls

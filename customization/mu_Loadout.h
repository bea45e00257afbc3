// The loadout screen's widgets, templates and camera, shared by the weapon list and the
// customization panel.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Text.h"

namespace ls {

class mu_Loadout : public Component {
 public:
  static inline Handle<mu_Loadout> LoadoutInstance;

  Handle<GameObject> winWeaponsHandler;
  Handle<GameObject> BGCanvas;
  std::string weaponCatButtonTemplate = "LoadoutCategoryButton";
  Handle<GameObject> weaponCatParent;
  std::string weaponButtonTemplate = "LoadoutWeaponButton";
  Handle<GameObject> weaponListParent;
  Handle<GameObject> btnEquipe;
  Handle<GameObject> btnEquiped;
  Handle<GameObject> btnBuy;
  Handle<GameObject> btnCustomization;
  Handle<Text> txtWeaponNameInWeaponScreen;
  Handle<GameObject> weaponLocation;

  Handle<GameObject> winCustomization;
  std::string customizationHeaderTemplate = "LoadoutHeaderButton";
  Handle<GameObject> customizationHeaderParent;
  std::string customizationPartTemplate = "LoadoutPartButton";
  Handle<GameObject> customizationDetailParent;
  Handle<GameObject> btnCloseCustomization;
  Handle<GameObject> btnEquipCustomization;
  Handle<GameObject> btnUnEquipCustomization;
  Handle<GameObject> btnBuyCustomization;

  Handle<Camera> Cam;
  float speed = 0.5f;
  bool CameraLerpForWeapon = false;
  float CamTargetTime = 0;

  void CanvasHandler(bool val);
  void WeaponWindowClose();

  // When the screen is built: becomes the screen's holder.
  void Awake() override { LoadoutInstance = this; }

  // Every child of `parent` destroyed.
  static void DestroyChildren(const Handle<GameObject>& parent);
};

}  // namespace ls

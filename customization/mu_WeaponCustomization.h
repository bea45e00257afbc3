// On a loadout weapon model: its muzzles, sights and skins, the customization panel that buys, equips
// and removes them, and the camera glide to each category's viewpoint.
#pragma once

#include <string>
#include <vector>

#include "customization/Customizations.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Object.h"
#include "platform/render/Mesh.h"

namespace ls {

class mu_Loadout;

class mu_WeaponCustomization : public Component {
 public:
  static inline Handle<mu_WeaponCustomization> Instance;
  // A move of the camera takes kGlide / speed seconds.
  static constexpr float kGlide = 0.6f;

  std::vector<Customizations> weaponCustomization;
  std::vector<Handle<MeshRenderer>> meshRenderers;
  int textureId_ = 0;
  int currentCatId = 0;
  int currentListId = 0;
  int weaponCatId = 0;
  int weaponListId = 0;
  std::vector<Handle<GameObject>> customizationGameObj;
  std::vector<Handle<GameObject>> customizationListGameObj;
  Handle<mu_Loadout> mu_loadout;
  // Set by the store that shows this weapon: the popup a short balance opens, and what closing the
  // customization tells it (so it can bring its weapon list back).
  std::string StorePopup = "StorePopup";
  Event<> onClose;
  Vec3 StartPos{0, 0, 0};
  Quat StartRot{1, 0, 0, 0};
  Vec3 TargetPos{0, 0, 0};

  // The stored keys of part `d` of category `c` of this weapon: "Buy23Sight11" and the like.
  std::string BuyKey(int c, int d) const;
  std::string SelectedKey(int c, int d) const;
  // The same keys for any weapon, for the content check.
  static std::string PartKey(const std::string& prefix, int weaponCat, int weaponList, CustomizableType type,
                             int c, int d);

  // The buy button's caption for a price.
  static std::string PriceText(int price, BuyOptions currency);

  void SetWeaponData(int weaponCatId_, int weaponListId_);
  void ActivateCustomData();
  void OnStart();
  void CustomizationCategoryClick(int catId, int listId);
  void CustomizationListClick(int catIndex, int listIndex);
  void BuyClick(int catId, int listId);
  void Equiped(int catId, int listId);
  void UnEquiped(int catId, int listId);
  void CloseCustomization();
  void EquipeButtonHandler(bool val);
  void RemoveCameraTarget();

  // When the model is created: becomes the instance and finds the screen's holder.
  void Awake() override;
  // First frame: the camera's pose is where the return path starts.
  void Start() override;
  // Every frame: the camera glides toward the open category's pose, or back to the origin.
  void Update() override;

 private:
  WeaponCustomizationDetail* Part(int c, int d);
  void PutTexture(const std::string& texture);
  void RefreshButton(int catId, int listId);
};

}  // namespace ls

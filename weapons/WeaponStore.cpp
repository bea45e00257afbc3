// The loadout screen's weapon rules.
#include "weapons/WeaponStore.h"

#include "customization/mu_Loadout.h"
#include "customization/mu_WeaponCatButton.h"
#include "customization/mu_WeaponCustomization.h"
#include "customization/mu_WeaponListButton.h"
#include "platform/engine/Runtime.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Button.h"
#include "state/ShopWallet.h"
#include "state/mu_GlobalValue.h"
#include "weapons/WeaponsAsset.h"

namespace ls {
namespace {
// Runs the loadout's weapon lists: it builds category and weapon buttons, shows the chosen
// weapon's model, and handles buying, equipping and customizing. Awake restores the saved state
// into the weapons asset, and Start builds the categories and opens the saved weapon. A category
// click rebuilds the weapon list and passes on to WeaponListClick, which sets the current indices
// that equipping and customizing work on. The asset holds the bought and selected flags, so
// changes are made there first, then shown on the buttons and saved.
void SetActive(const Handle<GameObject>& o, bool v) {
  if (GameObject* g = o.get()) g->SetActive(v);
}
// Null for an empty handle or an object without a button, so callers can test and subscribe in one
// step.
Button* ButtonOf(const Handle<GameObject>& o) { return o ? o->GetComponent<Button>() : nullptr; }
}  // namespace

bool WeaponStore::Valid(int cat, int list) const {
  // The category is checked first because the next line indexes with it. An empty category has no
  // valid weapon.
  if (cat < 0 || static_cast<size_t>(cat) >= weaponsAsset->weaponsData.size()) return false;
  return list >= 0 && static_cast<size_t>(list) < weaponsAsset->weaponsData[cat].weaponsList.size();
}

void WeaponStore::Awake() {
  Instance = this;
  // The asset has to be in place before anything below, since saving, loading and checking all go
  // through it.
  if (!weaponsAsset) weaponsAsset = WeaponsAsset::HoldShared();
  if (mu_GlobalValue::FirstOpen() != 1) {
    mu_GlobalValue::SetFirstOpen(1);
    // On the first launch the starting state is saved before the saved text is read below.
    SaveGame();
  }
  SavedWeaponDataJson = Prefs::GetString(WeaponsAsset::SaveKey);
  if (!SavedWeaponDataJson.empty()) weaponsAsset->LoadSaved(SavedWeaponDataJson, currentCatId, currentListId);
  // Checked after loading, because a saved place may not exist in the present catalogue.
  if (!Valid(currentCatId, currentListId)) {
    Log::Warning("saved loadout weapon " + std::to_string(currentCatId) + "/" +
                 std::to_string(currentListId) + " is not in the loadout; showing the first weapon");
    // If the first category is empty, 0/0 is not valid either; the click methods check again and
    // then do nothing.
    currentCatId = currentListId = 0;
  }
}

void WeaponStore::Start() {
  mu_loadout = GetComponent<mu_Loadout>();
  mu_Loadout* l = mu_loadout.get();
  // With no categories there is nothing to build, and the buttons below stay unconnected.
  if (!l || weaponsAsset->weaponsData.empty()) return;
  SetActive(l->winWeaponsHandler, true);
  for (size_t x = 0; x < weaponsAsset->weaponsData.size(); ++x) {
    GameObject* b = Instantiate(l->weaponCatButtonTemplate,
                                l->weaponCatParent ? l->weaponCatParent->transform() : nullptr);
    if (!b) break;
    b->name = "Category" + std::to_string(x);
    const auto& cat = weaponsAsset->weaponsData[x];
    if (auto* cb = b->GetComponent<mu_WeaponCatButton>()) {
      if (Image* i = cb->imgGun.get()) i->sprite = cat.weaponCatBtnSprite;
      if (Text* t = cb->txtweaponCatName.get()) t->text = cat.name;
      cb->UpdateData(cat.name);
    }
    // Copied for the click handler, which runs long after the loop has ended.
    int index = static_cast<int>(x);
    if (Button* button = b->GetComponent<Button>())
      button->onClick.Subscribe(this, [this, index] { WeaponCategoryClick(index, 0); });
  }
  // Opens the restored weapon through the same path as a click, so list, model and buttons are set
  // up alike.
  WeaponCategoryClick(currentCatId, currentListId);
  if (Button* b = ButtonOf(l->btnEquipe)) b->onClick.Subscribe(this, [this] { EquipeClick(); });
  if (Button* b = ButtonOf(l->btnBuy))
    b->onClick.Subscribe(this, [this] { BuyClick(currentCatId, currentListId); });
  if (Button* b = ButtonOf(l->btnCustomization))
    b->onClick.Subscribe(this, [this] { OpenCustomizationPanel(true); });
}

void WeaponStore::WeaponCategoryClick(int catId, int listId) {
  mu_Loadout* l = mu_loadout.get();
  if (!l || !Valid(catId, listId)) return;
  mu_Loadout::DestroyChildren(l->weaponListParent);
  // Cleared together with the buttons, since a position in this list stands for the weapon at the
  // same position in the category.
  weaponListGameObj.clear();
  const auto& weapons = weaponsAsset->weaponsData[catId].weaponsList;
  for (size_t x = 0; x < weapons.size(); ++x) {
    GameObject* b = Instantiate(l->weaponButtonTemplate,
                                l->weaponListParent ? l->weaponListParent->transform() : nullptr);
    // Stops instead of skipping: a gap would shift later buttons away from their weapons'
    // positions. The list may then be shorter than the category, so its users check the size.
    if (!b) break;
    b->name = "Weapon" + std::to_string(x);
    weaponListGameObj.emplace_back(b);
    const auto& w = weapons[x];
    // The rifle's picture goes on the button's picture, not over its background.
    auto* wb = b->GetComponent<mu_WeaponListButton>();
    Image* picture = wb ? wb->imgGun.get() : nullptr;
    if (!picture) picture = b->GetComponent<Image>();
    if (picture) picture->sprite = w.weaponBtnSprite;
    if (wb) {
      if (Text* t = wb->txtWeaponName.get()) t->text = w.name;
      wb->UpdateData(w.name, w.unlock, w.selected, w.buy);
    }
    int list = static_cast<int>(x);
    if (Button* button = b->GetComponent<Button>())
      button->onClick.Subscribe(this, [this, catId, list] { WeaponListClick(catId, list); });
  }
  // Building the list selects nothing by itself; this sets the current weapon and shows its model.
  WeaponListClick(catId, listId);
}

void WeaponStore::WeaponListClick(int catIndex, int listIndex) {
  mu_Loadout* l = mu_loadout.get();
  if (!l || !Valid(catIndex, listIndex)) return;
  // Set before the rest, since the handlers for buying, equipping and customizing read them later.
  currentCatId = catIndex;
  currentListId = listIndex;
  const auto& w = weaponsAsset->weaponsData[catIndex].weaponsList[listIndex];
  if (Text* t = l->txtWeaponNameInWeaponScreen.get()) t->text = w.name;
  // Removes the previous model first, so two never stand in the same place.
  CloseWindow();
  // The previously marked button is not remembered, so the border is taken off each one before the
  // new one gets it.
  for (auto& b : weaponListGameObj)
    if (GameObject* g = b.get())
      if (auto* wb = g->GetComponent<mu_WeaponListButton>())
        if (Image* border = wb->imgBorder.get()) border->gameObject()->SetActive(false);
  GameObject* model =
      Instantiate(w.weaponModel, l->weaponLocation ? l->weaponLocation->transform() : nullptr);
  // Stored before the buttons are set below, because EquipeButtonHandler looks at this model to
  // decide on the customization button.
  displayModel = model;
  if (model)
    if (auto* custom = model->GetComponent<mu_WeaponCustomization>()) {
      // Every stored key carries the weapon's place, so it comes first.
      custom->SetWeaponData(catIndex, listIndex);
      custom->ActivateCustomData();
      custom->StorePopup = StorePopup;
      custom->onClose.Subscribe(this, [this] { OpenCustomizationPanel(false); });
    }
  if (static_cast<size_t>(listIndex) < weaponListGameObj.size())
    if (GameObject* g = weaponListGameObj[listIndex].get())
      if (auto* wb = g->GetComponent<mu_WeaponListButton>())
        if (Image* border = wb->imgBorder.get()) border->gameObject()->SetActive(true);
  // Bought and unlocked both count as owned: either one hides the price and offers equipping.
  if (w.buy || w.unlock) {
    SetActive(l->btnBuy, false);
    EquipeButtonHandler(!w.selected);
  } else {
    SetActive(l->btnEquipe, false);
    SetActive(l->btnEquiped, false);
    SetActive(l->btnCustomization, false);
    SetActive(l->btnBuy, true);
    if (GameObject* b = l->btnBuy.get())
      if (Text* t = b->GetComponentInChildren<Text>(true))
        t->text = mu_WeaponCustomization::PriceText(w.Price, w.buyOptions);
  }
}

void WeaponStore::EquipeButtonHandler(bool val) {
  mu_Loadout* l = mu_loadout.get();
  if (!l) return;
  // True offers equipping, false shows the weapon as equipped; the two are never shown together.
  SetActive(l->btnEquipe, val);
  SetActive(l->btnEquiped, !val);
  SetActive(l->btnBuy, false);
  GameObject* model = displayModel.get();
  // Offered only when the model on display can be customized.
  SetActive(l->btnCustomization, model && model->GetComponent<mu_WeaponCustomization>());
}

void WeaponStore::RefreshButton(int list) {
  if (list < 0 || static_cast<size_t>(list) >= weaponListGameObj.size()) return;
  // The buttons belong to the category being browsed, so the position is looked up there.
  const auto& w = weaponsAsset->weaponsData[currentCatId].weaponsList[list];
  if (GameObject* g = weaponListGameObj[list].get())
    if (auto* wb = g->GetComponent<mu_WeaponListButton>())
      wb->UpdateData(w.name, w.unlock, w.selected, w.buy);
}

void WeaponStore::BuyClick(int catId, int listId) {
  if (!Valid(catId, listId)) return;
  auto& w = weaponsAsset->weaponsData[catId].weaponsList[listId];
  // Each price against its own balance, paid through that balance's owner; a short balance opens the store.
  CoinType currency = w.buyOptions == BuyOptions::WithDiamonds ? CoinType::Diamond : CoinType::Gold;
  // Stays alive to the end of the method, so the payment, the bought flag and the save fall within
  // it.
  StoreTransaction operation;
  // An owned weapon is not charged again; its button is just refreshed and the game saved.
  if (!w.buy && !w.unlock) {
    if (ShopWallet::Pay(currency, w.Price)) {
      // Set only once the payment has gone through. Buying does not equip, so the equip button
      // appears next.
      w.buy = true;
      EquipeButtonHandler(true);
    } else {
      ShopWallet::OpenPopup(StorePopup);
    }
  }
  RefreshButton(listId);
  SaveGame();
}

void WeaponStore::EquipeClick() {
  EquipeButtonHandler(false);
  // Cleared across all categories, since the weapon equipped before may be in another one.
  for (auto& c : weaponsAsset->weaponsData) {
    c.selected = false;
    for (auto& w : c.weaponsList) w.selected = false;
  }
  // Takes the equipped mark off the buttons on screen, now that the flags are cleared.
  for (size_t i = 0; i < weaponListGameObj.size(); ++i) RefreshButton(static_cast<int>(i));
  if (!Valid(currentCatId, currentListId)) return;
  weaponsAsset->weaponsData[currentCatId].selected = true;
  weaponsAsset->weaponsData[currentCatId].weaponsList[currentListId].selected = true;
  // The pass above drew this button as not selected, so it is drawn again with its new flag.
  RefreshButton(currentListId);
  SaveGame();
}

void WeaponStore::OpenCustomizationPanel(bool val) {
  mu_Loadout* l = mu_loadout.get();
  if (!l) return;
  // The two windows swap: opening one closes the other.
  SetActive(l->winCustomization, val);
  SetActive(l->winWeaponsHandler, !val);
  // Closing needs just the swap; the model is prepared when the panel opens.
  if (!val) return;
  GameObject* model = displayModel.get();
  if (auto* custom = model ? model->GetComponent<mu_WeaponCustomization>() : nullptr) {
    custom->OnStart();
    custom->SetWeaponData(currentCatId, currentListId);
  }
}

void WeaponStore::SaveGame() { weaponsAsset->SaveGame(); }

void WeaponStore::CloseWindow() {
  if (GameObject* m = displayModel.get()) Destroy(m);
  // Cleared at once, so later code finds no model rather than the one being destroyed.
  displayModel = nullptr;
}

}  // namespace ls

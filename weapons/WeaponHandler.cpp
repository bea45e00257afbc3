// The weapon store screen's rules.
#include "weapons/WeaponHandler.h"

#include "customization/mu_WeaponListButton.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/LinkOpener.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Button.h"
#include "services/AdmobManager.h"
#include "services/FirebaseManager.h"
#include "services/ServiceSettings.h"
#include "state/GlobalValue.h"
#include "state/ScreenManager.h"
#include "state/ShopWallet.h"
#include "state/SoundManager.h"
#include "weapons/InAppWeaponTextureHandler.h"
#include "weapons/ModelEntryAnimation.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponsManager.h"

namespace ls {
namespace {

// The browsed indices are static and outlive a single screen. This hands ProcessState the code
// that puts them back to weapon 0, skin 0.
const ProcessState::Part kResetSelection{[] {
  WeaponHandler::selectedIndexForWeapon = 0;
  WeaponHandler::selectedIndexForTexture = 0;
}};
// An unset handle is skipped, so a scene without one of the panels or buttons still works with the
// rest.
void SetActive(const Handle<GameObject>& object, bool value) {
  if (GameObject* o = object.get()) o->SetActive(value);
}
}  // namespace

// Data assigned beforehand is kept. Otherwise the screen holds the shared asset itself, so a
// ReloadShared cannot pull it away while the screen is alive. Start and the click handlers
// dereference weaponData, so this has to run before them.
void WeaponHandler::Awake() {
  Instance = this;
  if (!weaponData) weaponData = WeaponData::HoldShared();
}

void WeaponHandler::Start() {
  WeaponData& data = *weaponData;
  // Any value other than 1 counts as a first launch. The reset is saved before the text is fetched
  // below, so the fetch returns the fresh flags and not an older text.
  if (GlobalValue::FirstOpen() != 1) {
    GlobalValue::SetFirstOpen(1);
    data.ResetData();
    data.SaveGame();
  }
  SavedWeaponDataJson = GlobalValue::WeaponsData();
  // LoadSaved may also rewrite the stored weapon and texture ids, so it must run before those are
  // read further down.
  ParseAllWeapons();
  // Past this point weapon 0 with skin 0 is known to exist, which is what makes it usable as the
  // fallback for a bad selection.
  if (data.weaponsList.empty() || data.weaponsList[0].texturesForWeapons.empty()) {
    Log::Error("the weapon store has no weapon to show");
    return;
  }

  // A stored selection the data cannot show (the data shrank, or the store was edited) is corrupt.
  int weapon = GlobalValue::CurrentWeaponID();
  int skin = GlobalValue::CurrentWeaponTextureID();
  if (!data.ValidSkin(weapon, skin)) {
    Log::Warning("stored weapon " + std::to_string(weapon) + " skin " + std::to_string(skin) +
                 " is not in the weapon store data; showing weapon 0 skin 0");
    weapon = skin = 0;
    GlobalValue::SetCurrentWeaponID(0);
    GlobalValue::SetCurrentWeaponTextureID(0);
  }
  if (!data.ValidSkin(selectedIndexForWeapon, selectedIndexForTexture)) {
    selectedIndexForWeapon = weapon;
    selectedIndexForTexture = skin;
  }

  if (GameObject* main = GameObject::FindWithTag("MainScripts")) {
    ScreenMngr = main->GetComponent<ScreenManager>();
    WeaponsMngr = main->GetComponent<WeaponsManager>();
    SoundMngr = main->GetComponent<SoundManager>();
  }
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::Weapon;

  ShowModel(weapon);
  if (auto* h = InAppWeaponTextureHandler::Instance.get()) h->ChangeTexture(weapon, skin);
  // The pair was either found valid or replaced by 0 and 0, so Skin cannot return null here.
  BuyButtonHandler(!data.Skin(weapon, skin)->buy);

  if (GameObject* content = weaponListParentContent.get()) {
    for (size_t n = 0; n < data.weaponsList.size(); ++n) {
      GameObject* b = Instantiate(weaponButtonTemplate, content->transform());
      // Every button comes from the same template, so once one cannot be created the rest are not
      // tried.
      if (!b) break;
      b->name = "Weapon" + std::to_string(n);
      if (auto* list = b->GetComponent<mu_WeaponListButton>()) {
        if (Image* gun = list->imgGun.get()) gun->sprite = data.weaponsList[n].weaponBtnSprite;
        if (Image* border = list->imgBorder.get()) border->gameObject()->SetActive(false);
        if (Text* label = list->txtWeaponName.get()) label->text = data.weaponsList[n].name;
      }
      if (auto* button = b->GetComponent<Button>()) {
        // Each click handler captures its own copy of the number. A reference to the loop variable
        // would be dangling by the time a button is clicked. The handler opens the weapon in its
        // first skin.
        int index = static_cast<int>(n);
        button->onClick.Subscribe(this, [this, index] { WeaponButtonClick(index, 0); });
      }
    }
  }
}

void WeaponHandler::ParseAllWeapons() {
  if (SavedWeaponDataJson.empty()) return;
  weaponData->LoadSaved(SavedWeaponDataJson);
}

// The old model goes and its handle is cleared before the range check, so an index outside the
// list leaves the display empty with no handle to a destroyed object.
void WeaponHandler::ShowModel(int weapon) {
  if (GameObject* old = weaponObj.get()) Destroy(old);
  weaponObj = nullptr;
  if (weapon < 0 || static_cast<size_t>(weapon) >= weaponData->weaponsList.size()) return;
  const auto& entry = weaponData->weaponsList[weapon];
  GameObject* pos = weaponPosObject.get();
  GameObject* model = Instantiate(entry.weaponModel, pos ? pos->transform() : nullptr);
  weaponObj = model;
  if (model)
    if (auto* anim = model->GetComponent<ModelEntryAnimation>()) anim->Play();
}

// Both the list buttons and the stored ids come through here, so the pair is checked again. With 5
// weapons, index 7 is logged and shown as weapon 0, skin 0.
void WeaponHandler::WeaponButtonClick(int index_, int textureIndex_) {
  if (!weaponData->ValidSkin(index_, textureIndex_)) {
    Log::Warning("weapon " + std::to_string(index_) + " skin " + std::to_string(textureIndex_) +
                 " is not in the weapon store data; showing weapon 0 skin 0");
    index_ = textureIndex_ = 0;
    if (!weaponData->ValidSkin(0, 0)) return;  // nothing to show at all
  }
  ShowModel(index_);
  if (auto* h = InAppWeaponTextureHandler::Instance.get()) h->ChangeTexture(index_, textureIndex_);
  // The indices must be stored before AfterSkinChange, which reads the skin through them to set
  // the price and buttons.
  selectedIndexForWeapon = index_;
  selectedIndexForTexture = textureIndex_;
  AfterSkinChange();
}

void WeaponHandler::AfterSkinChange() {
  const auto* skin = weaponData->Skin(selectedIndexForWeapon, selectedIndexForTexture);
  if (!skin) return;
  // The price is refreshed only for a skin not yet owned, because the buy button is hidden
  // otherwise.
  if (skin->buy) {
    BuyButtonHandler(false);
  } else {
    UpdatePriceText();
    BuyButtonHandler(true);
  }
}

void WeaponHandler::Right() {
  // A valid skin 0 proves that the weapon index is in range and that the count below is at least
  // 1, which the wrap-around relies on.
  if (!weaponData->ValidSkin(selectedIndexForWeapon, 0)) return;  // no weapon data to browse
  const int count =
      static_cast<int>(weaponData->weaponsList[selectedIndexForWeapon].texturesForWeapons.size());
  // With 3 skins, index 2 becomes 3 and wraps to 0. The model stays in place: only its entry
  // animation is replayed and its texture changed.
  if (++selectedIndexForTexture >= count) selectedIndexForTexture = 0;
  if (GameObject* model = weaponObj.get())
    if (auto* anim = model->GetComponent<ModelEntryAnimation>()) anim->Play();
  if (auto* h = InAppWeaponTextureHandler::Instance.get())
    h->ChangeTexture(selectedIndexForWeapon, selectedIndexForTexture);
  AfterSkinChange();
}

void WeaponHandler::Left() {
  if (!weaponData->ValidSkin(selectedIndexForWeapon, 0)) return;  // no weapon data to browse
  const int count =
      static_cast<int>(weaponData->weaponsList[selectedIndexForWeapon].texturesForWeapons.size());
  // With 3 skins, index 0 becomes -1 and wraps to 2.
  if (--selectedIndexForTexture < 0) selectedIndexForTexture = count - 1;
  if (GameObject* model = weaponObj.get())
    if (auto* anim = model->GetComponent<ModelEntryAnimation>()) anim->Play();
  if (auto* h = InAppWeaponTextureHandler::Instance.get())
    h->ChangeTexture(selectedIndexForWeapon, selectedIndexForTexture);
  AfterSkinChange();
}

void WeaponHandler::UpdatePriceText() {
  const auto* skin = weaponData->Skin(selectedIndexForWeapon, selectedIndexForTexture);
  if (!skin) return;
  if (Text* t = txtBtnCash.get()) t->text = std::to_string(skin->priceCoins);
  if (Text* t = txtBtnDiamond.get()) t->text = std::to_string(skin->priceDiamonds);
}

// The argument decides only about the buy button, and the browsed skin's flags decide the rest. A
// selected skin hides both buttons, an owned but unselected one shows select, and one not owned
// hides select.
void WeaponHandler::BuyButtonHandler(bool val) {
  SetActive(btnBuy, val);
  const auto* skin = weaponData->Skin(selectedIndexForWeapon, selectedIndexForTexture);
  if (skin && skin->selected) {
    SetActive(btnBuy, false);
    SetActive(btnSelect, false);
  } else {
    // Only an owned skin can be equipped: equipping is not a way to get a skin, or its weapon, free.
    SetActive(btnSelect, skin && skin->buy);
  }
}

void WeaponHandler::WeaponSelected() {
  WeaponData& data = *weaponData;
  const auto* browsedSkin = data.Skin(selectedIndexForWeapon, selectedIndexForTexture);
  // Ownership is tested here as well as in the button's visibility, so equipping does not depend
  // on which buttons happen to be shown.
  if (!browsedSkin || !browsedSkin->buy) {
    Log::Warning("weapon " + std::to_string(selectedIndexForWeapon) + " skin " +
                 std::to_string(selectedIndexForTexture) + " is not owned; it cannot be equipped");
    return;
  }
  SetActive(btnSelect, false);
  // Only one weapon may be selected, so this flag is cleared on all of them. Skin flags are
  // cleared just for the browsed weapon, which lets the others keep the skin they were last
  // equipped with.
  for (auto& w : data.weaponsList) w.selected = false;
  auto& browsed = data.weaponsList[selectedIndexForWeapon];
  for (auto& s : browsed.texturesForWeapons) s.selected = false;
  // The ids and the flags must agree, because the next LoadSaved derives the ids from the flags
  // again.
  GlobalValue::SetCurrentWeaponID(selectedIndexForWeapon);
  GlobalValue::SetCurrentWeaponTextureID(selectedIndexForTexture);
  browsed.selected = true;
  browsed.texturesForWeapons[selectedIndexForTexture].selected = true;
  // Saving comes last so that the text holds the new selection, and also the buy flag that Buy
  // sets just before calling this method.
  data.SaveGame();
}

void WeaponHandler::Buy(bool withDiamonds) {
  auto* skin = weaponData->Skin(selectedIndexForWeapon, selectedIndexForTexture);
  if (!skin) return;
  CoinType currency = withDiamonds ? CoinType::Diamond : CoinType::Gold;
  // This object lives until the function returns, so the payment, the gun key and the saved flags
  // all fall within its lifetime.
  StoreTransaction operation;
  // Payment comes before any flag changes. When it is refused, the store popup opens and the skin
  // stays as it was.
  if (!ShopWallet::Pay(currency, withDiamonds ? skin->priceDiamonds : skin->priceCoins)) {
    ShopWallet::OpenPopup(StorePopup);
    return;
  }
  // This has to precede WeaponSelected, which refuses a skin that is not owned.
  skin->buy = true;
  BuyButtonHandler(false);
  // The key carries the weapon's index and not the skin's: buying any skin of weapon 2 sets
  // "gun2".
  Prefs::SetInt("gun" + std::to_string(selectedIndexForWeapon), 1);
  // A bought skin is equipped at once, and this call is also what saves the purchase flag.
  WeaponSelected();
}

void WeaponHandler::BuySelectedWeaponWithCash() { Buy(false); }
void WeaponHandler::BuyWithDiamonds() { Buy(true); }

void WeaponHandler::ClickSound() {
  if (SoundManager* s = SoundMngr.get()) s->ButtonClickSound();
}

void WeaponHandler::OpenWeaponBuyScreen() {
  ClickSound();
  SetActive(BottomMenuPanel, false);
  SetActive(WeaponListPanel, true);
  // The panel opens on the equipped weapon and skin, replacing whatever was browsed before. The
  // click handler checks the stored ids and falls back to weapon 0 if they do not fit.
  WeaponButtonClick(GlobalValue::CurrentWeaponID(), GlobalValue::CurrentWeaponTextureID());
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::WeaponBuy;
}

void WeaponHandler::OpenCharactersPanel() {
  SetActive(CharactersPanel, true);
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::CharactersPanel;
}

// Closing sets the active screen to Weapon whatever it was before the panel opened.
void WeaponHandler::CloseCharactersPanel() {
  SetActive(CharactersPanel, false);
  if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::Weapon;
}

void WeaponHandler::OpenSettingsPopup() {
  ClickSound();
  ShopWallet::OpenPopup(SettingsPopup);
}

void WeaponHandler::OpenStorePopup() {
  ClickSound();
  ShopWallet::OpenPopup(StorePopup);
}

void WeaponHandler::GoToMissionScreen() {
  ClickSound();
  FirebaseManager::Instance()->LogEvent("Next_Button_WeaponScreen");
  SceneManager::LoadSceneAsync("MissionScreen");
}

void WeaponHandler::RateUsClick() {
  FirebaseManager::Instance()->LogEvent("RateUs_Button_WeaponScreen");
  LinkOpener::Open(ServiceSettings::Current().RateLink());
}

void WeaponHandler::WatchVideoClicked() {
  ClickSound();
  FirebaseManager::Instance()->LogEvent("Watch_Video_Button_MenuScreen");
  // This only asks for the video. The reward kind and the amount of 100 travel with the request,
  // and nothing is credited here.
  AdmobManager::RequestVideo(AdmobManager::VideoReward::Cash, 100);
}

}  // namespace ls

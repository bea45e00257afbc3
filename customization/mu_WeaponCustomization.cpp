// Customization of a loadout weapon model.
#include "customization/mu_WeaponCustomization.h"

#include "customization/mu_CustomizationButton.h"
#include "customization/mu_CustomizationHeaderButton.h"
#include "customization/mu_Loadout.h"
#include "platform/engine/Runtime.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Button.h"
#include "state/ShopWallet.h"

namespace ls {
namespace {
// Runs the customization panel of one weapon model: it previews, buys, equips and removes parts
// and glides the camera. SetWeaponData comes first, because its two ids are part of the keys under
// which Prefs keeps purchases and selections. OnStart builds the headers, a header click rebuilds
// the part buttons and ends in a part click, and that click sets the current category and part on
// which the equip and buy buttons act. A part click changes only the model and the buttons; buying
// and equipping also write to Prefs.
void SetActive(const Handle<GameObject>& o, bool v) {
  if (GameObject* g = o.get()) g->SetActive(v);
}
void SetActive(const Handle<Image>& i, bool v) {
  if (Image* img = i.get()) img->gameObject()->SetActive(v);
}
Button* ButtonOf(const Handle<GameObject>& o) { return o ? o->GetComponent<Button>() : nullptr; }
}  // namespace

// A price of 500 in diamonds reads "BUY 500 GEMS"; any other currency reads as coins.
std::string mu_WeaponCustomization::PriceText(int price, BuyOptions currency) {
  return "BUY " + std::to_string(price) + (currency == BuyOptions::WithDiamonds ? " GEMS" : " COINS");
}

// For weapon category 1, weapon 2, part category 0 and part 3 the key is the prefix, "12", the
// type's name and "03". Saved purchases are found by this text, so a change to its form leaves
// them unread. The last two numbers are positions in the lists, not Ids, so reordering categories
// or parts moves the saved marks to other parts.
std::string mu_WeaponCustomization::PartKey(const std::string& prefix, int weaponCat, int weaponList,
                                            CustomizableType type, int c, int d) {
  return prefix + std::to_string(weaponCat) + std::to_string(weaponList) + std::string(Enums::NameOf(type)) +
         std::to_string(c) + std::to_string(d);
}

// The category is indexed without a test, so c has to be in range; the callers check it through
// Part, a loop or their own test.
std::string mu_WeaponCustomization::BuyKey(int c, int d) const {
  return PartKey("Buy", weaponCatId, weaponListId, weaponCustomization[c].customizableType, c, d);
}
std::string mu_WeaponCustomization::SelectedKey(int c, int d) const {
  return PartKey("Selected", weaponCatId, weaponListId, weaponCustomization[c].customizableType, c, d);
}

// Null for an index outside either list, which the click handlers use as their range check. The
// pointer leads into the list itself, so it holds only while that list is not resized.
WeaponCustomizationDetail* mu_WeaponCustomization::Part(int c, int d) {
  if (c < 0 || static_cast<size_t>(c) >= weaponCustomization.size()) return nullptr;
  auto& parts = weaponCustomization[c].weaponCustomizationDetail;
  if (d < 0 || static_cast<size_t>(d) >= parts.size()) return nullptr;
  return &parts[d];
}

void mu_WeaponCustomization::Awake() {
  Instance = this;
  mu_loadout = FindObjectOfType<mu_Loadout>();
}

// Remembers the camera's pose as the start of the glide that Update runs while no category is
// open.
void mu_WeaponCustomization::Start() {
  if (mu_Loadout* l = mu_loadout.get())
    if (Camera* cam = l->Cam.get()) {
      StartPos = cam->transform()->position();
      StartRot = cam->transform()->rotation();
    }
}

void mu_WeaponCustomization::SetWeaponData(int weaponCatId_, int weaponListId_) {
  weaponCatId = weaponCatId_;
  weaponListId = weaponListId_;
}

void mu_WeaponCustomization::PutTexture(const std::string& texture) {
  for (auto& r : meshRenderers)
    if (MeshRenderer* m = r.get()) m->material.texture = texture;
}

// Puts the saved selection on the model without the panel being open. It reads Prefs and leaves
// the parts' selected flags alone; those are filled when a category is opened.
void mu_WeaponCustomization::ActivateCustomData() {
  for (size_t c = 0; c < weaponCustomization.size(); ++c) {
    auto& cat = weaponCustomization[c];
    for (size_t d = 0; d < cat.weaponCustomizationDetail.size(); ++d) {
      auto& part = cat.weaponCustomizationDetail[d];
      // A key that was never written reads as 0, so the part counts as not equipped.
      bool on = Prefs::GetInt(SelectedKey(static_cast<int>(c), static_cast<int>(d)), 0) == 1;
      if (cat.customizableType == CustomizableType::Texture) {
        if (on) {
          PutTexture(part.btnTexture);
          // The equipped skin is what closing the panel puts back.
          textureId_ = static_cast<int>(d);
        }
      } else {
        SetActive(part.customizeObject, on);
      }
    }
  }
}

// Can run again for a panel opened before: the old headers are destroyed and their handles dropped
// before new ones are made.
void mu_WeaponCustomization::OnStart() {
  mu_Loadout* l = mu_loadout.get();
  if (!l) return;
  mu_Loadout::DestroyChildren(l->customizationHeaderParent);
  customizationGameObj.clear();
  for (size_t x = 0; x < weaponCustomization.size(); ++x) {
    GameObject* header =
        Instantiate(l->customizationHeaderTemplate,
                    l->customizationHeaderParent ? l->customizationHeaderParent->transform() : nullptr);
    if (!header) break;
    header->name = "Header" + std::to_string(x);
    customizationGameObj.emplace_back(header);
    // A copy for the click handler to capture, so each header keeps its own index after the loop
    // has moved on.
    int cat = static_cast<int>(x);
    if (auto* b = header->GetComponent<Button>())
      b->onClick.Subscribe(this, [this, cat] { CustomizationCategoryClick(cat, 0); });
    if (auto* h = header->GetComponent<mu_CustomizationHeaderButton>()) {
      if (Text* t = h->txtName.get()) t->text = weaponCustomization[x].name;
      if (Image* i = h->imgGun.get()) i->sprite = weaponCustomization[x].customizationSprite;
      SetActive(h->imgBorder, false);
    }
  }
  if (weaponCustomization.empty()) return;
  // The index is left from the last part click. The cast turns a negative value into a huge one,
  // so this test catches that too.
  if (static_cast<size_t>(currentCatId) >= weaponCustomization.size()) currentCatId = 0;
  CustomizationCategoryClick(currentCatId, 0);

  // These buttons belong to the shared loadout screen and outlast one opening of the panel. Their
  // old handlers are cleared first, or one click would run an action more than once.
  auto bind = [this](const Handle<GameObject>& o, std::function<void()> call) {
    if (Button* b = ButtonOf(o)) {
      b->onClick.Clear();
      b->onClick.Subscribe(this, std::move(call));
    }
  };
  // The current indexes are read when the button is clicked, not when it is bound, so one handler
  // serves whichever part is selected then.
  bind(l->btnEquipCustomization, [this] { Equiped(currentCatId, currentListId); });
  bind(l->btnUnEquipCustomization, [this] { UnEquiped(currentCatId, currentListId); });
  bind(l->btnBuyCustomization, [this] { BuyClick(currentCatId, currentListId); });
  bind(l->btnCloseCustomization, [this] { CloseCustomization(); });
}

void mu_WeaponCustomization::CustomizationCategoryClick(int catId, int listId) {
  mu_Loadout* l = mu_loadout.get();
  if (!l || catId < 0 || static_cast<size_t>(catId) >= weaponCustomization.size()) return;
  l->CameraLerpForWeapon = true;
  // Restarts the glide's clock, so Update begins a new move towards this category's camera pose.
  l->CamTargetTime = Time::time();
  mu_Loadout::DestroyChildren(l->customizationDetailParent);
  SetActive(l->btnCloseCustomization, true);
  for (size_t i = 0; i < customizationGameObj.size(); ++i)
    if (GameObject* h = customizationGameObj[i].get())
      if (auto* hb = h->GetComponent<mu_CustomizationHeaderButton>())
        SetActive(hb->imgBorder, static_cast<int>(i) == catId);

  // The list holds the buttons of one category at a time, in the order of its parts, so an index
  // into one is an index into the other.
  customizationListGameObj.clear();
  auto& parts = weaponCustomization[catId].weaponCustomizationDetail;
  for (size_t x = 0; x < parts.size(); ++x) {
    auto& part = parts[x];
    // Both flags are read again from Prefs on each opening, so they follow the ids given to
    // SetWeaponData.
    part.unlock = Prefs::GetInt(BuyKey(catId, static_cast<int>(x)), 0) == 1;
    part.selected = Prefs::GetInt(SelectedKey(catId, static_cast<int>(x)), 0) == 1;
    GameObject* b =
        Instantiate(l->customizationPartTemplate,
                    l->customizationDetailParent ? l->customizationDetailParent->transform() : nullptr);
    if (!b) break;
    b->name = "Part" + std::to_string(x);
    customizationListGameObj.emplace_back(b);
    if (auto* pb = b->GetComponent<mu_CustomizationButton>()) {
      SetActive(pb->imgBorder, false);
      pb->UpdateData(part.unlock, part.selected, part.buy);
      // A skin's texture is what the model wears; its button shows a rifle wearing it.
      const bool skin = weaponCustomization[catId].customizableType == CustomizableType::Texture;
      if (Image* i = pb->imgGun.get())
        i->sprite = skin ? WeaponCustomizationDetail::SkinButtonPicture(part.btnTexture) : part.btnTexture;
      if (Text* t = pb->txtName.get()) t->text = part.name;
    }
    int list = static_cast<int>(x);
    if (auto* button = b->GetComponent<Button>())
      button->onClick.Subscribe(this, [this, catId, list] { CustomizationListClick(catId, list); });
  }
  // Ends as if the part had been clicked, which also makes this category the current one. With no
  // part at that index, the current category and part stay as they were.
  CustomizationListClick(catId, listId);
}

void mu_WeaponCustomization::CustomizationListClick(int catIndex, int listIndex) {
  WeaponCustomizationDetail* part = Part(catIndex, listIndex);
  mu_Loadout* l = mu_loadout.get();
  if (!part || !l) return;
  currentCatId = catIndex;
  currentListId = listIndex;
  auto& cat = weaponCustomization[catIndex];
  const bool skin = cat.customizableType == CustomizableType::Texture;
  // Clears the last preview first. Parts are separate objects, so the others have to be hidden
  // before the chosen one is shown; a skin simply replaces the texture and needs no hiding.
  for (size_t i = 0; i < cat.weaponCustomizationDetail.size(); ++i) {
    if (!skin) SetActive(cat.weaponCustomizationDetail[i].customizeObject, false);
    // There can be fewer buttons than parts, as the building loop stops when the template gives no
    // object.
    if (i < customizationListGameObj.size())
      if (GameObject* b = customizationListGameObj[i].get())
        if (auto* pb = b->GetComponent<mu_CustomizationButton>()) SetActive(pb->imgBorder, false);
  }
  if (part->unlock || part->buy) {
    SetActive(l->btnEquipCustomization, true);
    // An owned part that is not equipped offers the equip button, and an equipped one the button
    // to take it off.
    EquipeButtonHandler(!part->selected);
  } else {
    SetActive(l->btnEquipCustomization, false);
    SetActive(l->btnUnEquipCustomization, false);
    SetActive(l->btnBuyCustomization, true);
    if (GameObject* b = l->btnBuyCustomization.get())
      if (Text* t = b->GetComponentInChildren<Text>(true)) t->text = PriceText(part->price, part->buyOptions);
  }
  if (static_cast<size_t>(listIndex) < customizationListGameObj.size())
    if (GameObject* b = customizationListGameObj[listIndex].get())
      if (auto* pb = b->GetComponent<mu_CustomizationButton>()) SetActive(pb->imgBorder, true);
  // Shows the part on the model even when it is not owned; nothing is saved.
  if (skin)
    PutTexture(part->btnTexture);
  else
    SetActive(part->customizeObject, true);
}

void mu_WeaponCustomization::RefreshButton(int catId, int listId) {
  WeaponCustomizationDetail* part = Part(catId, listId);
  // Only the current category has buttons, so with another category the index would reach the
  // wrong button. Part has already ruled out a negative index.
  if (!part || catId != currentCatId || static_cast<size_t>(listId) >= customizationListGameObj.size())
    return;
  if (GameObject* b = customizationListGameObj[listId].get())
    if (auto* pb = b->GetComponent<mu_CustomizationButton>())
      pb->UpdateData(part->unlock, part->selected, part->buy);
}

void mu_WeaponCustomization::BuyClick(int catId, int listId) {
  WeaponCustomizationDetail* part = Part(catId, listId);
  if (!part) return;
  // Each price against its own balance, paid through that balance's owner.
  CoinType currency = part->buyOptions == BuyOptions::WithDiamonds ? CoinType::Diamond : CoinType::Gold;
  // It lives until the method returns, so the payment and the purchase key written after it both
  // fall within it.
  StoreTransaction operation;
  if (part->unlock || part->buy) {
    // Already owned: nothing more to pay.
  } else if (ShopWallet::Pay(currency, part->price)) {
    // Buying sets this flag at once; unlock follows when the category is next opened and the key
    // is read. The part is not equipped yet, so the equip button is offered.
    part->buy = true;
    Prefs::SetInt(BuyKey(catId, listId), 1);
    EquipeButtonHandler(true);
  } else {
    // When the payment is refused no key is written, and the store popup is opened instead.
    ShopWallet::OpenPopup(StorePopup);
  }
  RefreshButton(catId, listId);
}

// Keeps at most one part selected in a category. Ownership is not tested here: the equip button is
// shown only for an owned part.
void mu_WeaponCustomization::Equiped(int catId, int listId) {
  WeaponCustomizationDetail* chosen = Part(catId, listId);
  if (!chosen) return;
  EquipeButtonHandler(false);
  auto& cat = weaponCustomization[catId];
  const bool skin = cat.customizableType == CustomizableType::Texture;
  // Clears the whole category, the chosen part included, so the chosen part's flag and key have to
  // be set after this loop.
  for (size_t i = 0; i < cat.weaponCustomizationDetail.size(); ++i) {
    auto& p = cat.weaponCustomizationDetail[i];
    p.selected = false;
    if (!skin) SetActive(p.customizeObject, false);
    Prefs::SetInt(SelectedKey(catId, static_cast<int>(i)), 0);
    RefreshButton(catId, static_cast<int>(i));
  }
  chosen->selected = true;
  if (skin) {
    textureId_ = listId;
    PutTexture(chosen->btnTexture);
  } else {
    SetActive(chosen->customizeObject, true);
  }
  Prefs::SetInt(SelectedKey(catId, listId), 1);
  RefreshButton(catId, listId);
}

void mu_WeaponCustomization::UnEquiped(int catId, int listId) {
  WeaponCustomizationDetail* part = Part(catId, listId);
  if (!part) return;
  EquipeButtonHandler(true);
  part->selected = false;
  Prefs::SetInt(SelectedKey(catId, listId), 0);
  if (weaponCustomization[catId].customizableType == CustomizableType::Texture) {
    // With no skin equipped, closing the panel falls back to the first skin in the list.
    textureId_ = 0;
    RefreshButton(catId, 0);
  } else {
    RefreshButton(catId, listId);
  }
}

void mu_WeaponCustomization::CloseCustomization() {
  // Listeners run first, while the camera and the model are still as the panel left them.
  onClose.Invoke();
  if (mu_Loadout* l = mu_loadout.get()) l->CameraLerpForWeapon = false;
  RemoveCameraTarget();
  for (auto& cat : weaponCustomization) {
    auto& parts = cat.weaponCustomizationDetail;
    if (cat.customizableType != CustomizableType::Texture) {
      // Ends the preview: a part clicked but not equipped is hidden, and the selected one is
      // shown.
      for (auto& p : parts) SetActive(p.customizeObject, p.selected);
      continue;
    }
    // Taking the last part of an empty list is undefined, so a category without parts is skipped.
    if (parts.empty()) continue;
    // The last part's own skin when it is equipped, otherwise the remembered equipped skin.
    if (parts.back().selected)
      PutTexture(parts.back().btnTexture);
    else if (static_cast<size_t>(textureId_) < parts.size())
      PutTexture(parts[textureId_].btnTexture);
  }
}

// True offers to equip and false offers to take off. The buy button is hidden either way, so this
// is for owned parts only.
void mu_WeaponCustomization::EquipeButtonHandler(bool val) {
  mu_Loadout* l = mu_loadout.get();
  if (!l) return;
  SetActive(l->btnEquipCustomization, val);
  SetActive(l->btnUnEquipCustomization, !val);
  SetActive(l->btnBuyCustomization, false);
}

// Starts the glide back from where the camera is now, so it does not jump even if the move towards
// a part was unfinished.
void mu_WeaponCustomization::RemoveCameraTarget() {
  mu_Loadout* l = mu_loadout.get();
  if (!l) return;
  if (Camera* cam = l->Cam.get()) {
    StartPos = cam->transform()->position();
    StartRot = cam->transform()->rotation();
  }
  TargetPos = Vec3(0, 0, 0);
  // Without a new start time the progress could already be at 1, and the camera would reach its
  // target in a single frame.
  l->CamTargetTime = Time::time();
}

void mu_WeaponCustomization::Update() {
  mu_Loadout* l = mu_loadout.get();
  if (!l) return;
  Camera* cam = l->Cam.get();
  if (!cam) return;
  Transform* t = cam->transform();
  // Progress from 0 to 1, reached after kGlide / speed seconds: at a speed of 0.5 that is twice
  // kGlide. The clamp then holds the camera at its target.
  float k = math::Clamp01((Time::time() - l->CamTargetTime) * l->speed / kGlide);
  if (l->CameraLerpForWeapon) {
    if (static_cast<size_t>(currentCatId) >= weaponCustomization.size()) return;
    GameObject* target = weaponCustomization[currentCatId].camTargetPos.get();
    if (!target) return;
    // Starts from the present pose and not a stored one, so each frame covers the share k of what
    // is left: at k = 0.5 the remaining distance halves. The camera gets close well before k
    // reaches 1.
    Vec3 p = t->position();
    t->SetRotation(math::Nlerp(t->rotation(), target->transform()->rotation(), k));
    t->SetPosition(p + (target->transform()->position() - p) * k);
  } else {
    // Starts from the stored pose, so the position moves evenly with k. This branch also runs
    // before the panel is first opened, as CameraLerpForWeapon begins as false.
    t->SetRotation(math::Nlerp(StartRot, math::Identity(), k));
    t->SetPosition(StartPos + (TargetPos - StartPos) * k);
  }
}

}  // namespace ls

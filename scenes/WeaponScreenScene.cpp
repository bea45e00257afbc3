// Builds the arsenal: the camera and the stage for the display model, the statistics board, the bottom
// menu, the upgrade menu, the weapon list and the characters panel.
#include "scenes/WeaponScreenScene.h"

#include <string>
#include <utility>

#include "menus/TopBarController.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "scenes/MenuSet.h"
#include "scenes/WeaponScreenWeapons.h"
#include "weapons/UpgradeMenuControler.h"
#include "weapons/WeaponListController.h"
#include "weapons/WeaponStatHudController.h"
#include "weapons/WeaponsScreenController.h"

namespace ls {
namespace {

// Assembles the arsenal scene object by object and ties the parts to their controllers. The screen
// controller comes first: the camera takes its position from it, and the camera and panels are
// then stored in its fields. The upgrade menu and the weapon list have controllers of their own,
// which get a pointer back to the screen. Clicks reach a controller through a Handle that is
// tested at each click. The bottom menu, the upgrade menu and the weapon list fill the same strip
// at the bottom, and only the first starts active.
const Color kPanel = UiStyle::kPanel;
const Color kAccent = UiStyle::kAccent;
const Color kMuted = UiStyle::kMuted;
// Shared by the upgrade segment and the UpgradeValue text in StatRow, so the number and its piece
// of bar match in colour.
const Color kPreview{0.45f, 0.9f, 0.4f, 1};
const Color kTrack{0.22f, 0.25f, 0.3f, 1};

// A styled button wired to `handler`; `color` replaces the usual fill for the buttons that lead on.
template <class F>
Button* Action(const std::string& name, Transform* parent, const std::string& label, Vec2 anchor, Vec2 pos,
               Vec2 size, F handler, Color color = UiStyle::kButton, float fontSize = UiStyle::kBodySize) {
  // Builds on UiStyle::MakeButton, then overrides the fill and font size. The button needs a child
  // named "Text": a missing Text component is skipped, but the child itself is dereferenced
  // unchecked.
  Button* b = UiStyle::MakeButton(name, parent, label, anchor, pos, size);
  b->GetComponent<Image>()->color = color;
  if (Text* t = b->transform()->Find("Text")->gameObject()->GetComponent<Text>()) t->fontSize = fontSize;
  b->onClick.Subscribe(b, std::move(handler));
  return b;
}

// Finds the label by its child name, so captions added to the same button must be named something
// other than "Text". The child has to exist, as the lookup is not checked.
Text* LabelOf(Button* b) { return b->transform()->Find("Text")->gameObject()->GetComponent<Text>(); }

// One bar of the board: "Title", the slider with "Fill Area/Upgrade" under "Fill Area/Fill", "Value" and
// "UpgradeValue". The bar is exactly the board's scale wide, so a segment's width reads in its pixels.
Slider* StatRow(Transform* board, const std::string& name, const std::string& title, float y,
                float maxValue) {
  // Lays out one row from the left edge of a 420 wide node: the title takes 0 to 100, the bar
  // starts at 100, Value takes 300 to 360 and UpgradeValue 364 to 420. A BarScale above 200 would
  // therefore run the bar into Value. The child names and their nesting are part of the contract
  // described above, so rename them with care.
  GameObject* row = UiFactory::Node(name, board, {0, 0}, {220, y}, {420, 40});
  Text* t = UiFactory::Label("Title", row->transform(), title, {0, 0.5f}, {50, 0}, {100, 30}, 17, kMuted);
  t->alignment = TextAnchor::MiddleLeft;
  const float w = WeaponStatHudController::BarScale;
  // The node is placed by its middle, hence the added w / 2: it keeps the left end at 100 whatever
  // the scale is.
  GameObject* sliderGo = UiFactory::Node("Slider", row->transform(), {0, 0.5f}, {100 + w / 2, 0}, {w, 10});
  UiFactory::Fill("Background", sliderGo->transform(), kTrack);
  GameObject* area = GameObject::Create("Fill Area", sliderGo->transform());
  area->layer = 5;
  // Stretched over the whole slider, so x = 0 inside the area is the bar's zero and both the fill
  // and the upgrade segment measure from there.
  area->AddComponent<RectTransform>()->SetStretch();
  // Made before Fill so that it lies beneath it. It starts with no width, so no preview shows
  // until a width is set.
  GameObject* seg = UiFactory::Node("Upgrade", area->transform(), {0, 0.5f}, {0, 0}, {0, 6});
  // With the pivot on the left edge, a change of width grows the segment to the right and leaves
  // its start in place.
  seg->GetComponent<RectTransform>()->pivot = {0, 0.5f};
  seg->AddComponent<Image>()->color = kPreview;
  GameObject* fill = UiFactory::Fill("Fill", area->transform(), kAccent);
  fill->GetComponent<Image>()->raycastTarget = false;
  auto* slider = sliderGo->AddComponent<Slider>();
  // The slider only displays a value; the player must not be able to drag it.
  slider->interactable = false;
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->SetRange(0, maxValue);
  Text* value = UiFactory::Label("Value", row->transform(), "", {0, 0.5f}, {330, 0}, {60, 28}, 18);
  value->alignment = TextAnchor::MiddleRight;
  value->bold = true;
  Text* preview =
      UiFactory::Label("UpgradeValue", row->transform(), "", {0, 0.5f}, {392, 0}, {56, 28}, 16, kPreview);
  preview->alignment = TextAnchor::MiddleLeft;
  preview->bold = true;
  return slider;
}

// The controller must exist already, because the camera starts at its TargetPos and is handed back
// through its Camera field.
void BuildStage(WeaponsScreenController* screen) {
  UiStyle::ApplySceneLook();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = screen->TargetPos;
  auto* c = cam->AddComponent<ls::Camera>();
  c->fieldOfView = 40;
  c->keepWidthAspect = 16.0f / 9.0f;  // the canvas keeps 16:9 inside any window; so does the model
  // In model units: at 560 units a metre this is about 9 millimetres, so close views of a part are
  // not cut off.
  c->nearClipPlane = 5;
  c->clearFlags = CameraClear::SolidColor;  // the set draws its own sky, where its window shows it
  c->backgroundColor = {MenuSet::kHorizon.x, MenuSet::kHorizon.y, MenuSet::kHorizon.z, 1};
  screen->Camera = cam;

  GameObject* light = GameObject::Create("Directional Light");
  light->transform()->SetEulerAngles({40, -35, 0});
  auto* key = light->AddComponent<Light>();
  key->intensity = 1.1f;
  key->color = MenuSet::kKeyColor;

  // The models are some 560 units a metre; the set is scaled to match, and the far plane reaches the
  // harbour outside its window.
  constexpr float kUnitsPerMetre = 560;
  // The set is anchored at the same PositionX and PositionY that WeaponScreenWeapons::Build gives
  // a model's root, so moving the weapon takes its surroundings along.
  MenuSet::Build(
      {{WeaponScreenWeapons::PositionX, WeaponScreenWeapons::PositionY, 0}, kUnitsPerMetre, 0.22f});
  // Depth and margin are both in metres before scaling; the extra 40 adds 22,400 units beyond the
  // set's depth.
  c->farClipPlane = (MenuSet::kDepth + 40) * kUnitsPerMetre;
}

}  // namespace

// Registers the weapon model templates outside the scene lambda, so building the scene does not
// register them again.
void WeaponScreenScene::Register() {
  WeaponScreenWeapons::Register();
  Engine::RegisterScene("WeaponScreen", [] {
    GameObject* root = GameObject::Create("WeaponScreen");
    auto* screen = root->AddComponent<WeaponsScreenController>();
    BuildStage(screen);

    GameObject* canvas = UiFactory::Canvas("Canvas");
    Transform* ct = canvas->transform();
    UiStyle::Backdrop(ct, 0.6f);

    // Statistics board, always on the left; a part the camera looks at shows right of the middle.
    GameObject* boardGo = UiFactory::Panel("StatBoard", ct, {0, 0}, {240, 440}, {450, 300}, kPanel);
    auto* board = boardGo->AddComponent<WeaponStatHudController>();
    Text* name =
        UiFactory::Label("Name", boardGo->transform(), "", {0.5f, 0}, {0, 26}, {420, 40}, 28, kAccent);
    name->bold = true;
    board->Name = name;
    // The last two arguments are the row's y and the value at which the bar is full: a damage of
    // 125 fills half of 250. Rows are 37 apart, so the last, at 250 and 40 high, ends at 270
    // inside the 300 high board. A new row needs a taller board.
    board->DamageSlider = StatRow(boardGo->transform(), "DamageStat", "DAMAGE", 65, 250);
    board->RangeSlider = StatRow(boardGo->transform(), "RangeStat", "RANGE", 102, 1500);
    board->StabilitySlider = StatRow(boardGo->transform(), "StabilityStat", "STABILITY", 139, 100);
    board->MaxZoomSlider = StatRow(boardGo->transform(), "MaxZoomStat", "ZOOM", 176, 20);
    board->ClipSizeSlider = StatRow(boardGo->transform(), "ClipSizeStat", "CLIP", 213, 25);
    board->ReloadSlider = StatRow(boardGo->transform(), "ReloadStat", "RELOAD", 250, 5);
    screen->StatController = board;

    Handle<WeaponsScreenController> s = screen;
    // Turns a controller method without arguments into a click handler. The lambda copies the
    // Handle and the method pointer, so it does not depend on this function's locals, and a click
    // does nothing once the controller is gone.
    auto call = [s](void (WeaponsScreenController::*f)()) {
      return [s, f] {
        if (WeaponsScreenController* c = s.get()) (c->*f)();
      };
    };

    // Bottom menu.
    GameObject* bottom = UiFactory::Panel("BottomMenu", ct, {0.5f, 1}, {0, -60}, {1280, 120}, kPanel);
    Transform* bt = bottom->transform();
    Action("WeaponsButton", bt, "WEAPONS", {0.5f, 0.5f}, {-420, 0}, {210, 70},
           call(&WeaponsScreenController::OpenWeaponBuyScreen));
    Action("UpgradeButton", bt, "UPGRADE", {0.5f, 0.5f}, {-190, 0}, {210, 70},
           call(&WeaponsScreenController::OpenUpgradeScreen));
    Action("CharactersButton", bt, "SNIPER", {0.5f, 0.5f}, {40, 0}, {210, 70},
           call(&WeaponsScreenController::OpenCharactersPanel));
    Button* next = Action("NextButton", bt, "NEXT", {0.5f, 0.5f}, {420, 0}, {260, 80},
                          call(&WeaponsScreenController::GoToMissionScreen), {0.85f, 0.5f, 0.12f, 1});
    // The column has its own node, outside the bottom menu panel, so hiding BottomMenuPanel does
    // not hide these buttons.
    GameObject* side = UiFactory::Node("SideButtons", ct, {1, 0}, {-80, 380}, {150, 280});
    Action("WatchVideoButton", side->transform(), "+100 COINS", {0.5f, 0}, {0, 30}, {150, 50},
           call(&WeaponsScreenController::WatchVideoClicked), UiStyle::kButton, UiStyle::kSmallSize);
    Action("StoreButton", side->transform(), "STORE", {0.5f, 0}, {0, 90}, {150, 50},
           call(&WeaponsScreenController::OpenStorePopup), UiStyle::kButton, UiStyle::kSmallSize);
    Action("SettingsButton", side->transform(), "SETTINGS", {0.5f, 0}, {0, 150}, {150, 50},
           call(&WeaponsScreenController::OpenSettingsPopup), UiStyle::kButton, UiStyle::kSmallSize);
    Action("RateUsButton", side->transform(), "RATE US", {0.5f, 0}, {0, 210}, {150, 50},
           call(&WeaponsScreenController::RateUsClick), UiStyle::kButton, UiStyle::kSmallSize);
    screen->BottomMenuPanel = bottom;

    // Upgrade menu: a button per part and the buy button.
    GameObject* upgrade = UiFactory::Panel("UpgradeMenu", ct, {0.5f, 1}, {0, -60}, {1280, 120}, kPanel);
    auto* menu = upgrade->AddComponent<UpgradeMenuControler>();
    menu->StatController = board;
    menu->WeaponScreenController = screen;
    Handle<UpgradeMenuControler> mh = menu;
    // Pairs each part with the address of the menu field that will hold its button, so one loop
    // creates the buttons and fills the fields.
    const std::pair<Upgrade, Handle<Button>*> parts[] = {
        {Upgrade::Muzzle, &menu->MuzzleBtn}, {Upgrade::Ammo, &menu->AmmoBtn},
        {Upgrade::Body, &menu->BodyBtn},     {Upgrade::Grip, &menu->GripBtn},
        {Upgrade::Scope, &menu->ScopeBtn},   {Upgrade::Clip, &menu->ClipBtn}};
    // Six buttons at steps of 160 put the last at 280, its right edge at 355; the buy button
    // starts at 380. A seventh would land at 440 and cover it.
    float x = -520;
    for (auto& [part, slot] : parts) {
      std::string partName(Enums::NameOf(part));
      std::string label = partName;
      // The cast to unsigned char matters: toupper is undefined for negative char values. Only the
      // label is upper-cased; the object name keeps the enum's spelling.
      for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      // A plain int copied into the handler, so it stays valid after the loop has moved on.
      int type = static_cast<int>(part);
      *slot = Action(
          partName + "Button", upgrade->transform(), label, {0.5f, 0.5f}, {x, 0}, {150, 64},
          [mh, type] {
            if (UpgradeMenuControler* m = mh.get()) m->ShowUpgradeInfo(type);
          },
          UiStyle::kButton, UiStyle::kSmallSize + 4);
      x += 160;
    }
    Button* buy = Action("BuyUpgradeButton", upgrade->transform(), "", {0.5f, 0.5f}, {480, 0}, {200, 76},
                         [mh] {
                           if (UpgradeMenuControler* m = mh.get()) m->BuyUpgrade();
                         },
                         {0.2f, 0.55f, 0.25f, 1});
    UiFactory::Label("Caption", buy->transform(), "BUY FOR COINS", {0.5f, 0}, {0, -12}, {200, 18}, 13,
                     kMuted);
    // Hidden at first and shared: both the upgrade menu and the screen controller keep a reference
    // to this one button, so either can change its state.
    buy->gameObject()->SetActive(false);
    menu->BuyBtn = buy;
    screen->BuyUpgradeBtn = buy;
    upgrade->SetActive(false);
    screen->UpgradeMenuPanel = upgrade;

    // Weapon list: a button per weapon in the catalogue's order, the buy buttons and the equip button.
    GameObject* listPanel = UiFactory::Panel("WeaponList", ct, {0.5f, 1}, {0, -60}, {1280, 120}, kPanel);
    auto* list = listPanel->AddComponent<WeaponListController>();
    list->WeaponScrnCtrl = screen;
    // An empty container; no weapon buttons are added to it here, and the list controller receives
    // it through WeaponButtons.
    GameObject* buttons =
        UiFactory::Node("Weapons", listPanel->transform(), {0.5f, 0.5f}, {0, 0}, {1240, 80});
    list->WeaponButtons = buttons;
    Handle<WeaponListController> lh = list;
    // Sits 80 above the panel's top edge, centred on the same point as the EQUIP button below.
    // Both start hidden, and showing both at once would overlap them.
    GameObject* buyGroup = UiFactory::Node("Buy", listPanel->transform(), {0, 0}, {760, -80}, {300, 80});
    Button* cash = Action("BuyCashButton", buyGroup->transform(), "", {0.5f, 0.5f}, {-74, 0}, {140, 64},
                          [lh] {
                            if (WeaponListController* l = lh.get()) l->BuySelectedWeaponWithCash();
                          },
                          {0.75f, 0.58f, 0.15f, 1});
    Button* diamond = Action("BuyDiamondButton", buyGroup->transform(), "", {0.5f, 0.5f}, {74, 0}, {140, 64},
                             [lh] {
                               if (WeaponListController* l = lh.get()) l->BuyWithDiamonds();
                             },
                             {0.2f, 0.5f, 0.8f, 1});
    // These take the buttons' own, still empty "Text" labels; the COINS and DIAMONDS captions are
    // separate children.
    list->txtBtnCash = LabelOf(cash);
    list->txtBtnDiamond = LabelOf(diamond);
    UiFactory::Label("CashLabel", cash->transform(), "COINS", {0.5f, 0}, {0, -10}, {130, 18}, 13, kMuted);
    UiFactory::Label("DiamondLabel", diamond->transform(), "DIAMONDS", {0.5f, 0}, {0, -12}, {200, 20}, 14,
                     kMuted);
    buyGroup->SetActive(false);
    list->btnBuy = buyGroup;
    Button* equip = Action("SelectButton", listPanel->transform(), "EQUIP", {0, 0}, {760, -80}, {270, 64},
                           [lh] {
                             if (WeaponListController* l = lh.get()) l->ChangeWeapon();
                           },
                           {0.2f, 0.55f, 0.25f, 1});
    equip->gameObject()->SetActive(false);
    list->SelectBtn = equip;
    listPanel->SetActive(false);
    screen->WeaponListPanel = listPanel;

    // Characters panel: who carries the rifle.
    // Solid, and right of the statistics board, so neither the board nor the rifle reads through it.
    GameObject* chars = UiFactory::Panel("Characters", ct, {0.5f, 0.5f}, {100, -20}, {560, 300},
                                         {kPanel.x, kPanel.y, kPanel.z, 1});
    UiFactory::Label("Title", chars->transform(), "YOUR SNIPER", {0.5f, 0}, {0, 40}, {500, 40}, 30, kAccent)
        ->bold = true;
    UiFactory::Label("Info", chars->transform(),
                     "Ghost, marksman of the northern ridge. More snipers are on their way.", {0.5f, 0.5f},
                     {0, 0}, {500, 80}, 20, kMuted);
    Button* closeChars = Action("CloseButton", chars->transform(), "CLOSE", {0.5f, 1}, {0, -45}, {180, 56},
                                call(&WeaponsScreenController::CloseCharactersPanel));
    // CLOSE is passed twice: it answers back and also takes the first focus while the panel is
    // open.
    FocusScope::On(chars, true, closeChars, closeChars);
    // The focus starts on NEXT; back is the top bar's, which steps out of a panel first.
    FocusScope::On(canvas, false, nullptr, next);
    chars->SetActive(false);
    screen->CharactersPanel = chars;

    // The balances and the back button, which steps back by the screen value.
    TopBarController::Create();
  });
}

}  // namespace ls

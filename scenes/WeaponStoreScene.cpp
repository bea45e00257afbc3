// The weapon store screen: the display model in a small studio, the bottom menu, the weapon list with
// skin arrows, prices, buy and equip, and the characters panel.
#include "scenes/WeaponStoreScene.h"

#include <functional>

#include "menus/TopBarController.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "scenes/MenuSet.h"
#include "weapons/WeaponHandler.h"

namespace ls {
namespace {

// Builds the store scene from nothing: camera, light and studio, then a WeaponHandler, then the
// canvas whose buttons call it. Control runs from a button's click through a small lambda into the
// handler, and the handler gets its panels, texts and buttons back through public fields filled in
// here. The handler is therefore created before the widgets that capture it. The skins list and
// the characters panel start inactive, which leaves the bottom menu as the first view.
const Color kAccent{0.95f, 0.62f, 0.18f, 1};
const Color kPanel{0.1f, 0.12f, 0.16f, 0.92f};

// Makes a button and attaches its click action in one step. The button itself is given as the
// subscriber, and the action is moved in because it is not needed here afterwards. Callers that
// pass no colour get the dark default; the buy and equip buttons pass their own.
Button* Btn(const std::string& name, Transform* parent, const std::string& label, Vec2 anchor, Vec2 pos,
            Vec2 size, std::function<void()> call, Color colour = {0.16f, 0.2f, 0.26f, 0.95f}) {
  Button* b = UiFactory::MakeButton(name, parent, label, anchor, pos, size, colour);
  b->onClick.Subscribe(b, std::move(call));
  return b;
}

void Build() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = CameraClear::SolidColor;  // the set draws its own sky, where its window shows it
  // Takes the set's horizon colour, with full opacity added, so whatever the set leaves uncovered
  // matches its sky.
  c->backgroundColor = {MenuSet::kHorizon.x, MenuSet::kHorizon.y, MenuSet::kHorizon.z, 1};
  c->fieldOfView = 35;
  c->keepWidthAspect = 16.0f / 9.0f;  // the canvas keeps 16:9 inside any window; so does the model
  cam->transform()->localPosition = {0, 1.05f, -2.4f};
  cam->transform()->SetEulerAngles({4, 0, 0});
  GameObject* light = GameObject::Create("Directional Light");
  light->transform()->SetEulerAngles({40, -35, 0});
  auto* key = light->AddComponent<Light>();
  key->color = MenuSet::kKeyColor;
  // The rifle rests just over the bench in the middle of the armoury.
  MenuSet::Build({{0, 0.95f, 0.4f}, 1, 0.3f});
  // Uses the same point as the one given to MenuSet::Build above. Move both together, or the rifle
  // no longer sits where the set was arranged for it.
  GameObject* weaponPos = GameObject::Create("WeaponPos");
  weaponPos->transform()->localPosition = {0, 0.95f, 0.4f};

  GameObject* screen = GameObject::Create("WeaponHandler");
  auto* h = screen->AddComponent<WeaponHandler>();
  h->weaponPosObject = weaponPos;

  GameObject* canvas = UiFactory::Canvas("Canvas");
  Transform* ct = canvas->transform();
  Text* title = UiFactory::Label("Title", ct, "WEAPON STORE", {0.5f, 0.18f}, {0, 0}, {600, 50}, 36, kAccent);
  title->bold = true;
  title->shadow = true;

  GameObject* bottom = UiFactory::Panel("BottomMenuPanel", ct, {0.5f, 1}, {0, -60}, {1240, 100}, kPanel);
  Transform* bt = bottom->transform();
  // Centre of the first of eight buttons. With a step of 150 they land at -525, -375, -225, -75,
  // 75, 225, 375 and 525, which is symmetric about the panel's middle. Buttons 140 wide leave gaps
  // of 10. A ninth button needs a new start value, or the row drifts to the right.
  float x = -525;
  // Captures by reference because each call advances x for the next one, so the order of the calls
  // below is the order on screen. It must not outlive Build.
  auto add = [&](const std::string& name, const std::string& label, std::function<void()> call) {
    Btn(name, bt, label, {0.5f, 0.5f}, {x, 0}, {140, 70}, std::move(call));
    x += 150;
  };
  // The lambdas copy this handle instead of the raw pointer and test it on each click, so a click
  // that arrives after the handler is gone does nothing.
  Handle<WeaponHandler> handler = h;
  add("WeaponsButton", "SKINS", [handler] {
    if (handler) handler->OpenWeaponBuyScreen();
  });
  // The one bottom button that bypasses the handler: it only changes scene, so it captures
  // nothing.
  add("LoadoutButton", "LOADOUT", [] { SceneManager::LoadScene("Loadout"); });
  add("CharactersButton", "SNIPER", [handler] {
    if (handler) handler->OpenCharactersPanel();
  });
  add("SettingsButton", "SETTINGS", [handler] {
    if (handler) handler->OpenSettingsPopup();
  });
  add("StoreButton", "STORE", [handler] {
    if (handler) handler->OpenStorePopup();
  });
  add("RateButton", "RATE", [handler] {
    if (handler) handler->RateUsClick();
  });
  add("VideoButton", "+100", [handler] {
    if (handler) handler->WatchVideoClicked();
  });
  add("NextButton", "NEXT", [handler] {
    if (handler) handler->GoToMissionScreen();
  });
  h->BottomMenuPanel = bottom;
  // The focus starts on NEXT; back is the top bar's.
  if (Transform* next = bt->Find("NextButton"))
    FocusScope::On(canvas, false, nullptr, next->gameObject()->GetComponent<Button>());

  GameObject* list = UiFactory::Panel("WeaponListPanel", ct, {0.5f, 1}, {0, -130}, {1240, 240}, kPanel);
  Transform* lt = list->transform();
  GameObject* row = UiFactory::Node("WeaponRow", lt, {0.5f, 1}, {0, -62}, {1200, 100});
  auto* layout = row->AddComponent<HorizontalLayout>();
  layout->spacing = 12;
  layout->childAlignment = TextAnchor::MiddleCenter;
  // The row is handed over empty; its layout component spaces whatever children are put in it, so
  // they need no positions of their own.
  h->weaponListParentContent = row;
  Btn("LeftButton", lt, "<", {0, 0}, {70, 70}, {80, 80}, [handler] {
    if (handler) handler->Left();
  });
  Btn("RightButton", lt, ">", {1, 0}, {-70, 70}, {80, 80}, [handler] {
    if (handler) handler->Right();
  });
  // Both buy buttons share this parent, so the handler can show or hide the pair through btnBuy
  // alone.
  GameObject* buy = UiFactory::Node("BuyButtons", lt, {0.5f, 0}, {-120, 70}, {420, 80});
  Button* cash = Btn("CashButton", buy->transform(), "", {0, 0.5f}, {100, 0}, {190, 70},
                     [handler] {
                       if (handler) handler->BuySelectedWeaponWithCash();
                     },
                     {0.62f, 0.45f, 0.1f, 1});
  Button* gems = Btn("DiamondButton", buy->transform(), "", {1, 0.5f}, {-100, 0}, {190, 70},
                     [handler] {
                       if (handler) handler->BuyWithDiamonds();
                     },
                     {0.2f, 0.42f, 0.7f, 1});
  // Hands over the captions themselves so that prices can be written into them. The lookup relies
  // on MakeButton naming its label child "Text".
  h->txtBtnCash = cash->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  h->txtBtnDiamond = gems->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  h->btnBuy = buy;
  Button* equip = Btn("SelectButton", lt, "EQUIP", {0.5f, 0}, {230, 70}, {200, 70},
                      [handler] {
                        if (handler) handler->WeaponSelected();
                      },
                      {0.2f, 0.55f, 0.3f, 1});
  h->btnSelect = equip->gameObject();
  // Hidden only after its children are built and wired. The handler keeps the pointer, so it can
  // activate the panel later without searching for it.
  list->SetActive(false);
  h->WeaponListPanel = list;

  GameObject* chars = UiFactory::Panel("CharactersPanel", ct, {0.5f, 0.5f}, {0, 0}, {640, 360}, kPanel);
  UiFactory::Label("Caption", chars->transform(), "YOUR SNIPER", {0.5f, 0.2f}, {0, 0}, {600, 50}, 32,
                   kAccent);
  UiFactory::Label("Body", chars->transform(), "Ghillie suit, steady hands, one shot.", {0.5f, 0.5f}, {0, 0},
                   {560, 80}, 22);
  Button* closeChars =
      Btn("CloseButton", chars->transform(), "CLOSE", {0.5f, 0.85f}, {0, 0}, {180, 60}, [handler] {
        if (handler) handler->CloseCharactersPanel();
      });
  // CLOSE is passed both as the panel's back action and as its first focus, unlike the canvas
  // scope above, which names no back button.
  FocusScope::On(chars, true, closeChars, closeChars);
  chars->SetActive(false);
  h->CharactersPanel = chars;
  // The balances and the back button: back from the skins list or the characters panel returns to
  // the bottom menu, back from the bottom menu goes home.
  TopBarController::Create();
}

}  // namespace

// Only stores Build under the scene's name; nothing is created until that scene is loaded. Code
// that loads the store must use this exact name.
void WeaponStoreScene::Register() { Engine::RegisterScene("WeaponScreen_New", Build); }

}  // namespace ls

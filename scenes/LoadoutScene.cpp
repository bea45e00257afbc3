// The loadout screen: category and weapon rows, buy, equip and customize, and the customization panel
// with its category headers, parts and buy, equip and remove buttons. The camera rests at the origin
// and glides to each category's viewpoint on the model.
#include "scenes/LoadoutScene.h"

#include <functional>

#include "customization/mu_Loadout.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "scenes/MenuSet.h"
#include "weapons/WeaponStore.h"

namespace ls {
namespace {

const Color kAccent{0.95f, 0.62f, 0.18f, 1};

Button* Btn(const std::string& name, Transform* parent, const std::string& label, Vec2 anchor, Vec2 pos,
            Vec2 size, Color colour = {0.16f, 0.2f, 0.26f, 0.95f}) {
  return UiFactory::MakeButton(name, parent, label, anchor, pos, size, colour);
}

GameObject* Row(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* row = UiFactory::Node(name, parent, anchor, pos, size);
  auto* layout = row->AddComponent<HorizontalLayout>();
  layout->spacing = 10;
  layout->childAlignment = TextAnchor::MiddleCenter;
  return row;
}

void Build() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = CameraClear::SolidColor;  // the set draws its own sky, where its window shows it
  c->backgroundColor = {MenuSet::kHorizon.x, MenuSet::kHorizon.y, MenuSet::kHorizon.z, 1};
  c->fieldOfView = 40;
  c->keepWidthAspect = 16.0f / 9.0f;  // the canvas keeps 16:9 inside any window; so does the model
  GameObject* light = GameObject::Create("Directional Light");
  light->transform()->SetEulerAngles({45, -30, 0});
  light->AddComponent<Light>()->color = MenuSet::kKeyColor;
  // The model sits in front of the resting camera, just above the category buttons, over the bench.
  const Vec3 rest{0, 0.02f, 1.5f};
  MenuSet::Build({rest, 1, 0.3f});
  GameObject* location = GameObject::Create("WeaponLocation");
  location->transform()->localPosition = rest;

  GameObject* screen = GameObject::Create("Loadout");
  auto* l = screen->AddComponent<mu_Loadout>();
  l->Cam = c;
  l->weaponLocation = location;

  GameObject* canvas = UiFactory::Canvas("Canvas");
  Transform* ct = canvas->transform();
  GameObject* bg = UiFactory::Node("BGCanvas", ct, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  l->BGCanvas = bg;
  Button* back = Btn("BackButton", ct, "BACK", {0, 0}, {90, 45}, {140, 56});
  back->onClick.Subscribe(screen, [] { SceneManager::LoadScene("WeaponScreen_New"); });

  // The buttons beside the rifle sit above it, at the top right, so the model never hides them.
  GameObject* weapons = UiFactory::Node("WeaponsWindow", ct, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  Transform* wt = weapons->transform();
  l->winWeaponsHandler = weapons;
  Text* title = UiFactory::Label("Title", wt, "LOADOUT", {0.5f, 0.07f}, {0, 0}, {600, 50}, 36, kAccent);
  title->bold = true;
  title->shadow = true;
  Text* name = UiFactory::Label("WeaponName", wt, "", {0.5f, 0.16f}, {0, 0}, {600, 40}, 28);
  name->shadow = true;
  l->txtWeaponNameInWeaponScreen = name;
  l->weaponCatParent = Row("Categories", wt, {0.5f, 1}, {0, -215}, {1200, 60});
  l->weaponListParent = Row("WeaponList", wt, {0.5f, 1}, {0, -125}, {1200, 104});
  l->btnBuy =
      Btn("BuyButton", wt, "BUY", {1, 0}, {-120, 170}, {190, 64}, {0.62f, 0.45f, 0.1f, 1})->gameObject();
  l->btnEquipe =
      Btn("EquipButton", wt, "EQUIP", {1, 0}, {-120, 170}, {190, 64}, {0.2f, 0.55f, 0.3f, 1})->gameObject();
  l->btnEquiped = Btn("EquippedMark", wt, "EQUIPPED", {1, 0}, {-120, 170}, {190, 64}, {0.12f, 0.3f, 0.18f, 1})
                      ->gameObject();
  l->btnEquiped->GetComponent<Button>()->interactable = false;
  l->btnCustomization = Btn("CustomizeButton", wt, "CUSTOMIZE", {1, 0}, {-120, 245}, {190, 64})->gameObject();

  GameObject* custom = UiFactory::Node("CustomizationWindow", ct, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  Transform* cu = custom->transform();
  l->winCustomization = custom;
  GameObject* headers = UiFactory::Node("Headers", cu, {0, 0.5f}, {100, 0}, {170, 300});
  auto* vl = headers->AddComponent<VerticalLayout>();
  vl->spacing = 10;
  l->customizationHeaderParent = headers;
  l->customizationDetailParent = Row("Parts", cu, {0.5f, 1}, {0, -70}, {1200, 104});
  l->btnBuyCustomization =
      Btn("BuyPartButton", cu, "BUY", {1, 0.5f}, {-120, 0}, {190, 64}, {0.62f, 0.45f, 0.1f, 1})->gameObject();
  l->btnEquipCustomization =
      Btn("EquipPartButton", cu, "EQUIP", {1, 0.5f}, {-120, 0}, {190, 64}, {0.2f, 0.55f, 0.3f, 1})
          ->gameObject();
  l->btnUnEquipCustomization =
      Btn("RemovePartButton", cu, "REMOVE", {1, 0.5f}, {-120, 80}, {190, 64}, {0.55f, 0.2f, 0.2f, 1})
          ->gameObject();
  l->btnCloseCustomization = Btn("CloseButton", cu, "DONE", {1, 0}, {-120, 60}, {190, 64})->gameObject();
  // Back closes the customization window, then leaves for the weapon store.
  FocusScope::On(custom, true, l->btnCloseCustomization->GetComponent<Button>(),
                 l->btnCloseCustomization->GetComponent<Button>());
  FocusScope::On(canvas, false, back, l->btnEquipe->GetComponent<Button>());
  custom->SetActive(false);

  screen->AddComponent<WeaponStore>();
}

}  // namespace

void LoadoutScene::Register() { Engine::RegisterScene("Loadout", Build); }

}  // namespace ls

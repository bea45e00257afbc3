// The main menu: the title, the menu buttons, the daily reward calendar and the top bar.
#include "scenes/MainMenuScene.h"

#include <string>

#include "menus/DailyRewardPanel.h"
#include "menus/MainMenuController.h"
#include "menus/TopBarController.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/render/Turntable.h"
#include "platform/render/WeaponShowcase.h"
#include "platform/sdk/DailyRewards.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuSet.h"

namespace ls {
namespace {

// Sets up the 3D part of the menu: camera, key light, armoury set and turning rifle. It shares its
// name with the engine's camera type and hides it within this unnamed namespace, so the type has
// to be written `ls::Camera` below.
void Camera() {
  UiStyle::ApplySceneLook();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  // Only the angle is set, not a position, so the camera stays at its parentless default place and
  // `rest` reads as an offset from it: 0.55 down and 2.9 ahead.
  cam->transform()->SetEulerAngles({6, 0, 0});
  auto* c = cam->AddComponent<ls::Camera>();
  c->clearFlags = CameraClear::SolidColor;  // the set draws its own sky, where its window shows it
  c->backgroundColor = {MenuSet::kHorizon.x, MenuSet::kHorizon.y, MenuSet::kHorizon.z, 1};
  c->fieldOfView = 45;
  c->keepWidthAspect = 16.0f / 9.0f;  // the canvas keeps 16:9 inside any window; so does the set
  GameObject* light = GameObject::Create("Directional Light");
  light->transform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>()->color = MenuSet::kKeyColor;
  // The armoury seen across its bench; the rifle turns on the bench, left of the play button.
  const Vec3 rest{0.1f, -0.55f, 2.9f};
  // The set and the rifle are both placed from `rest`, so moving that one point keeps the rifle
  // over its bench.
  MenuSet::Build({rest, 1, 0.12f});
  GameObject* rifle = GameObject::Create("ShowcaseRifle");
  // Works out at (-0.95, -0.55, 2.8): left of the middle, level with `rest` and slightly nearer
  // the camera.
  rifle->transform()->localPosition = rest + Vec3(-1.05f, 0, -0.1f);
  rifle->transform()->localScale = Vec3(0.55f);
  auto* r = rifle->AddComponent<MeshRenderer>();
  r->mesh = WeaponShowcase::RifleMesh();
  rifle->AddComponent<Turntable>();
}

const char* IconOf(RewardType t) {
  switch (t) {
    case RewardType::Gold: return "icon_coin";
    case RewardType::Diamonds: return "icon_diamond";
    case RewardType::GoldAndDiamondPack: return "icon_gift";
  }
  // Reached only by a value outside the listed types, which then shows as a coin rather than
  // leaving the image without a sprite name.
  return "icon_coin";
}

// Builds the daily reward window over the whole canvas and returns its root switched off, for the
// menu's button to show later. The cells follow the calendar's entries, while claiming and
// doubling are left to the DailyRewardPanel component on the root.
GameObject* BuildDailyPanel(Transform* canvas, MainMenuController* menu) {
  GameObject* root = GameObject::Create("DailyRewardPanel", canvas);
  root->layer = 5;
  root->AddComponent<RectTransform>()->SetStretch();
  UiFactory::Fill("Dim", root->transform(), {0, 0, 0, 0.6f});
  // Takes the style's panel colour but forces its alpha to 1, so the menu behind does not show
  // through the window.
  GameObject* frame = UiFactory::Panel("Panel", root->transform(), {0.5f, 0.5f}, {0, 40}, {1040, 500},
                                       {UiStyle::kPanel.x, UiStyle::kPanel.y, UiStyle::kPanel.z, 1});
  auto* img = frame->GetComponent<Image>();
  img->cornerRadius = 16;
  img->borderWidth = 2;
  img->borderColor = UiStyle::kAccent;
  Transform* f = frame->transform();
  UiStyle::Label(f, "Title", "DAILY REWARD", {0.5f, 0}, {0, 44}, {900, 56}, UiStyle::kHeadingSize,
                 UiStyle::kAccent)
      ->bold = true;
  auto* panel = root->AddComponent<DailyRewardPanel>();
  const auto& days = DailyRewards::Calendar();
  for (size_t i = 0; i < days.size(); ++i) {
    // Centres a row of seven: day 1 lands at -435, day 4 at 0 and day 7 at 435. Cells are 130
    // wide, leaving gaps of 15, and the row ends at 500 either side inside the frame's 520. An
    // eighth day would land at 580, outside the frame.
    float x = -435 + static_cast<float>(i) * 145;
    GameObject* cell =
        UiFactory::Panel("Day" + std::to_string(i + 1), f, {0.5f, 0}, {x, 200}, {130, 170}, UiStyle::kButton);
    auto* cellImage = cell->GetComponent<Image>();
    cellImage->cornerRadius = 12;
    cellImage->raycastTarget = false;
    // Pushed in calendar order, so `dayCells[i]` is the cell of `days[i]`.
    panel->dayCells.push_back(cellImage);
    UiStyle::Label(cell->transform(), "Label", "Day " + std::to_string(i + 1), {0.5f, 0}, {0, 22}, {120, 30},
                   UiStyle::kSmallSize, UiStyle::kMuted);
    GameObject* icon = UiFactory::Node("Icon", cell->transform(), {0.5f, 0.5f}, {0, -5}, {56, 56});
    auto* iconImage = icon->AddComponent<Image>();
    iconImage->sprite = IconOf(days[i].type);
    iconImage->raycastTarget = false;
    // A pack shows a word in place of its `amount`; the single rewards show the number.
    std::string amount =
        days[i].type == RewardType::GoldAndDiamondPack ? "Pack" : std::to_string(days[i].amount);
    UiStyle::Label(cell->transform(), "Amount", amount, {0.5f, 1}, {0, -24}, {120, 30}, 22)->bold = true;
  }
  panel->statusText = UiStyle::Label(f, "StatusText", "", {0.5f, 0}, {0, 330}, {900, 40}, UiStyle::kBodySize);
  panel->statusText->bold = true;
  Button* claim = UiStyle::MakeButton("ClaimButton", f, "Claim", {0.5f, 1}, {-150, -60}, {260, 64});
  Button* twice = UiStyle::MakeButton("DoubleButton", f, "Double it", {0.5f, 1}, {150, -60}, {260, 64});
  panel->claimButton = claim;
  panel->doubleButton = twice;
  // The lambda holds a bare pointer, so it must not run once the panel is destroyed; the same goes
  // for the one below.
  claim->onClick.Subscribe(panel, [panel] { panel->ClaimClicked(); });
  twice->onClick.Subscribe(panel, [panel] { panel->DoubleClicked(); });
  Button* close = UiStyle::MakeButton("CloseButton", f, "X", {1, 0}, {-34, 34}, {48, 48});
  // Closing is the top bar's back on the daily reward screen (it also gives the bar its caption back).
  Handle<GameObject> self = root;
  // The bar is looked up at the click, not captured, because BuildMainMenu creates it only after
  // this panel. With no bar found, the panel still hides itself.
  close->onClick.Subscribe(panel, [self] {
    GameObject* bar = GameObject::FindWithTag("TopBar");
    auto* top = bar ? bar->GetComponent<TopBarController>() : nullptr;
    if (top) top->BackBtn();
    if (GameObject* g = self.get()) g->SetActive(false);
  });
  // Cancelling goes through the close button, so it takes the same path as a click on X and the
  // top bar is told too.
  auto* scope = root->AddComponent<FocusScope>();
  scope->cancelButton = close;
  scope->initial = claim;
  root->SetActive(false);
  return root;
}

// Builds the scene in dependency order: the controller comes before the buttons whose handlers
// capture it, and the daily panel before the handler that shows it.
void BuildMainMenu() {
  Camera();
  GameObject* canvas = UiFactory::Canvas("Canvas");
  Transform* c = canvas->transform();
  UiStyle::Backdrop(c, 0.7f);
  GameObject* logic = GameObject::Create("MainMenu");
  auto* menu = logic->AddComponent<MainMenuController>();

  UiStyle::Title(c, "LONGSHOT", {0.5f, 0.3f}, {0, 0});
  // Shadowed, to stand off the lit wall behind.
  UiStyle::Label(c, "Subtitle", "one shot, one target", {0.5f, 0.3f}, {0, 70}, {900, 40}, UiStyle::kBodySize,
                 UiStyle::kText)
      ->shadow = true;
  Button* play = UiStyle::MakeButton("PlayButton", c, "PLAY", {0.5f, 0.55f}, {0, 0}, {360, 84});
  // The label is the button's child named "Text"; if there is none, this step is skipped.
  if (Transform* t = play->transform()->Find("Text")) t->gameObject()->GetComponent<Text>()->fontSize = 40;

  // `x` is an offset from the canvas's middle and `y` a share of its height. Columns are 230 apart
  // and buttons 210 wide, which leaves gaps of 20.
  struct Entry {
    const char* name;
    const char* label;
    float x, y;
  } entries[] = {
      {"SettingsButton", "Settings", -345, 0.7f},
      {"StoreButton", "Store", -115, 0.7f},
      {"DailyRewardButton", "Daily Reward", 115, 0.7f},
      {"WatchVideoButton", "Free 100", 345, 0.7f},
      {"ShareButton", "Share", -345, 0.82f},
      {"RateButton", "Rate Us", -115, 0.82f},
      {"MoreGamesButton", "More Games", 115, 0.82f},
      {"ExitButton", "Exit", 345, 0.82f},
  };
  // The size here and the loop's bound must both match the number of rows in `entries`.
  Button* b[8];
  for (int i = 0; i < 8; ++i)
    b[i] = UiStyle::MakeButton(entries[i].name, c, entries[i].label, {0.5f, entries[i].y}, {entries[i].x, 0},
                               {210, 64});
  GameObject* daily = BuildDailyPanel(c, menu);
  menu->winDailyReward = daily;

  play->onClick.Subscribe(menu, [menu] { menu->WeaponScreenBtnClicked(); });
  // Handlers are matched to buttons by row position in `entries`, not by name: 0 is Settings, 7 is
  // Exit. Reordering the rows without these lines would give buttons each other's actions.
  b[0]->onClick.Subscribe(menu, [menu] { menu->OpenSettingsPopup(); });
  b[1]->onClick.Subscribe(menu, [menu] { menu->OpenStorePopup(); });
  // The panel is shown by the button itself, then the menu notes the screen.
  b[2]->onClick.Subscribe(menu, [menu, daily] {
    daily->SetActive(true);
    menu->DailyRewardButtonClick();
  });
  b[3]->onClick.Subscribe(menu, [menu] { menu->WatchVideoClicked(); });
  b[4]->onClick.Subscribe(menu, [menu] { menu->Share(); });
  b[5]->onClick.Subscribe(menu, [menu] { menu->RateUsClick(); });
  b[6]->onClick.Subscribe(menu, [menu] { menu->MoreGame(); });
  b[7]->onClick.Subscribe(menu, [menu] { menu->Exit(); });

  TopBarController::Create(/*onMainMenu=*/true);
  // The focus starts on PLAY; back is the top bar's Exit.
  auto* scope = canvas->AddComponent<FocusScope>();
  // This scope covers the base screen, not a window over it, and is given no cancel button of its
  // own.
  scope->modal = false;
  scope->initial = play;
}

}  // namespace

// Hands over the builder under the name "MainMenu" without calling it here.
void MainMenuScene::Register() { Engine::RegisterScene("MainMenu", BuildMainMenu); }

}  // namespace ls

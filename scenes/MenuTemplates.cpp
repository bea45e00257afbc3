// Builders of the top bar and the menu popups.
#include "scenes/MenuTemplates.h"

#include <string>

#include "menus/DamageAlertPopupScript.h"
#include "menus/EnergyBuyPopupController.h"
#include "menus/ExchangePopup.h"
#include "menus/ExitPopupController.h"
#include "menus/SettingsPageController.h"
#include "menus/SettingsPopupController.h"
#include "menus/StorePopupController.h"
#include "menus/TimedRewardPanel.h"
#include "menus/TopBarController.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuIcons.h"
#include "state/EnergyTimerController.h"

namespace ls {
namespace {

// Builds the top bar and the menu popups as trees of UI objects and registers each builder under a
// template name. Small helpers make the repeated parts, and PopupRoot gives every popup its
// canvas, dim, panel, title and FocusScope. A builder then adds the popup's controller where it
// has one, hands it the widgets it works on and subscribes the buttons to its methods. The scope
// must be on the root before a builder sets its initial or cancel button. Popups open one another
// by template name, so those names must match the ones registered at the end.
constexpr int kTopBarOrder = 50;
// Higher than the top bar's order, so an open popup covers the bar too.
constexpr int kPopupOrder = 100;
constexpr Color kStrip{0.06f, 0.08f, 0.11f, 0.94f};
// Popups are solid: the screen behind must not read through them.
constexpr Color kPopupPanel{UiStyle::kPanel.x, UiStyle::kPanel.y, UiStyle::kPanel.z, 1};

Image* Icon(const std::string& name, Transform* parent, const std::string& sprite, Vec2 anchor, Vec2 pos,
            float size) {
  GameObject* go = UiFactory::Node(name, parent, anchor, pos, {size, size});
  auto* img = go->AddComponent<Image>();
  img->sprite = sprite;
  // Icons are laid on top of buttons here; if they took the pointer, a click on the picture would
  // not reach the button under it.
  img->raycastTarget = false;
  return img;
}

// The "0" is only a start value; the controller that gets the returned pointer has to write the
// real amount.
Text* Value(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, float width) {
  Text* t = UiStyle::Label(parent, name, "0", anchor, pos, {width, 40}, UiStyle::kBodySize);
  t->alignment = TextAnchor::MiddleLeft;
  t->bold = true;
  return t;
}

// A slider used purely as a display: it is not interactable and neither of its images takes the
// pointer. It moves in whole steps from 0 to `max`, so with a `max` of 5 each point of energy is a
// fifth of the bar.
Slider* Gauge(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, float max) {
  GameObject* go = UiFactory::Node(name, parent, anchor, pos, size);
  auto* bg = go->AddComponent<Image>();
  bg->color = {0.18f, 0.2f, 0.24f, 1};
  // Half the height makes the ends full half circles: 10 for a gauge 20 high.
  bg->cornerRadius = size.y / 2;
  bg->raycastTarget = false;
  GameObject* fill = UiFactory::Fill("Fill", go->transform(), {0.45f, 0.9f, 0.3f, 1});
  fill->GetComponent<Image>()->cornerRadius = size.y / 2;
  fill->GetComponent<Image>()->raycastTarget = false;
  auto* s = go->AddComponent<Slider>();
  s->interactable = false;
  s->fillRect = fill->GetComponent<RectTransform>();
  s->SetWholeNumbers(true);
  s->SetRange(0, max);
  return s;
}

// A styled button with smaller lettering. The label is looked up as a child named "Text", and
// builders below take that child without a check, even for an empty label, so the name and the
// child's presence must be kept.
Button* SmallButton(const std::string& name, Transform* parent, const std::string& label, Vec2 anchor,
                    Vec2 pos, Vec2 size) {
  Button* b = UiStyle::MakeButton(name, parent, label, anchor, pos, size);
  if (Transform* t = b->transform()->Find("Text")) t->gameObject()->GetComponent<Text>()->fontSize = 20;
  return b;
}

// A popup: its own canvas over the screen, a dim that takes the clicks, a framed panel and a title.
GameObject* PopupRoot(const std::string& name, Vec2 size, const std::string& title, Transform*& panel) {
  GameObject* root = UiFactory::Canvas(name, kPopupOrder);
  UiFactory::Fill("Dim", root->transform(), {0, 0, 0, 0.62f});
  // Set 20 below the middle of the screen, as y counts downwards; the settings page moves its own
  // panel back.
  GameObject* p = UiFactory::Panel("Panel", root->transform(), {0.5f, 0.5f}, {0, 20}, size, kPopupPanel);
  auto* img = p->GetComponent<Image>();
  img->cornerRadius = 16;
  img->borderWidth = 2;
  img->borderColor = {UiStyle::kAccent.x, UiStyle::kAccent.y, UiStyle::kAccent.z, 0.7f};
  // Handed back through the reference because callers hang their widgets on the panel but return
  // the root, which is what has to be destroyed to close the popup.
  panel = p->transform();
  root->AddComponent<FocusScope>();  // keys and back stay inside the popup while it is open
  // The name "Title" matters: the damage alert finds this label by it to get at the text.
  Text* t = UiStyle::Label(panel, "Title", title, {0.5f, 0}, {0, 44}, {size.x - 40, 56},
                           UiStyle::kHeadingSize, UiStyle::kAccent);
  t->bold = true;
  return root;
}

// Puts an X in the panel's top right corner that calls the owner's DisposePopup. The owner must
// sit on the popup's root, since the scope is looked for on the owner's own object; once found,
// back does the same as the X.
template <class T>
void CloseButton(Transform* panel, Vec2 size, T* owner) {
  Button* b = SmallButton("CloseButton", panel, "X", {1, 0}, {-34, 34}, {48, 48});
  b->onClick.Subscribe(owner, [owner] { owner->DisposePopup(); });
  // The word `template` is needed here because the owner's type depends on T; without it the `<`
  // would be read as less-than.
  if (auto* scope = owner->gameObject()->template GetComponent<FocusScope>()) scope->cancelButton = b;
}

GameObject* BuildTopBar(Transform* parent) {
  GameObject* root = UiFactory::Canvas(TopBarController::kTemplate, kTopBarOrder);
  // A null parent is allowed and leaves the bar as an object of its own at the top of the scene.
  if (parent) root->transform()->SetParent(parent, false);
  root->tag = "TopBar";
  GameObject* bar = UiFactory::Panel("Bar", root->transform(), {0.5f, 0}, {0, 44}, {1280, 88}, kStrip);
  bar->GetComponent<Image>()->borderWidth = 0;
  // Across the whole width, so on a wide window the right-hand buttons sit at the right edge.
  if (auto* rt = bar->GetComponent<RectTransform>()) {
    // With anchors at 0 and 1 the width is the parent's plus sizeDelta.x, which is 0 here, so the
    // 1280 given above no longer counts. Both y anchors are 0, so the height stays at 88, and the
    // pivot at y 0 hangs the bar from the top edge.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 88};
  }
  Transform* b = bar->transform();
  auto* top = root->AddComponent<TopBarController>();

  Button* back = SmallButton("BackButton", b, "Exit", {0, 0.5f}, {84, 0}, {140, 56});
  // The controller holds the label, so the word on the button can change without the button being
  // rebuilt.
  top->txtExitButton = back->transform()->Find("Text")->gameObject()->GetComponent<Text>();

  Icon("CoinIcon", b, "icon_coin", {0, 0.5f}, {200, 0}, 40);
  top->CoinText = Value("CoinText", b, {0, 0.5f}, {290, 0}, 140);
  Icon("DiamondIcon", b, "icon_diamond", {0, 0.5f}, {390, 0}, 40);
  top->DiamondText = Value("DiamondText", b, {0, 0.5f}, {480, 0}, 140);

  Icon("EnergyIcon", b, "icon_energy", {0, 0.5f}, {580, 0}, 40);
  // The 5 is the full gauge. The store's gauge has the same range, so change the two together.
  top->Energy = Gauge("EnergySlider", b, {0, 0.5f}, {700, -10}, {190, 20}, 5);
  // The points in numbers over the gauge ("3/5").
  top->EnergyText =
      UiStyle::Label(top->Energy->transform(), "EnergyText", "", {0.5f, 0.5f}, {0, 0}, {190, 20}, 16);
  top->EnergyText->bold = true;
  Text* timer = UiStyle::Label(b, "EnergyTimer", "", {0, 0.5f}, {700, 20}, {190, 26}, UiStyle::kSmallSize,
                               UiStyle::kMuted);
  // The timer's script sits on the label's own object and is given that label to write to; the top
  // bar's controller has no part in it.
  timer->gameObject()->AddComponent<EnergyTimerController>()->label = timer;
  Button* energy = SmallButton("EnergyButton", b, "+", {0, 0.5f}, {830, 0}, {52, 52});

  Button* daily = SmallButton("DailyRewardButton", b, "", {1, 0.5f}, {-370, 0}, {64, 56});
  Icon("Icon", daily->transform(), "icon_gift", {0.5f, 0.5f}, {0, 0}, 38);
  Button* video = SmallButton("WatchVideoButton", b, "Free +20", {1, 0.5f}, {-250, 0}, {150, 56});
  // The video pays diamonds: their icon before the words.
  Icon("Icon", video->transform(), "icon_diamond", {0, 0.5f}, {22, 0}, 28);
  // Keeps 34 units free at the left end so the words do not run under the diamond.
  if (Transform* t = video->transform()->Find("Text"))
    t->gameObject()->GetComponent<RectTransform>()->SetStretch(34, 0, 0, 0);
  Button* store = SmallButton("StoreButton", b, "Store", {1, 0.5f}, {-95, 0}, {130, 56});

  // The handlers hold a plain pointer to the controller. It is a component of the same root the
  // buttons hang from, and is also given as the subscriber.
  back->onClick.Subscribe(top, [top] { top->BackBtn(); });
  // With no popup open, the back keys do what this button does on the screen.
  auto* scope = root->AddComponent<FocusScope>();
  // Unlike a popup's scope, this one must not hold the keys to itself, or the screen's own
  // controls could not be reached while the bar is up.
  scope->modal = false;
  scope->cancelButton = back;
  energy->onClick.Subscribe(top, [top] { top->OpenEnergyBuyPopup(); });
  daily->onClick.Subscribe(top, [top] { top->OpenDailyReward(); });
  video->onClick.Subscribe(top, [top] { top->WatchVideoClicked(); });
  store->onClick.Subscribe(top, [top] { top->OpenStorePopup(); });
  return root;
}

// The parent is left unnamed in the popup builders, as PopupRoot makes a canvas that stands by
// itself; the parameter is there to fit the template's signature.
GameObject* BuildStorePopup(Transform*) {
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("StorePopup", {820, 500}, "STORE", panel);
  auto* store = root->AddComponent<StorePopupController>();
  Icon("CoinIcon", panel, "icon_coin", {0.5f, 0}, {-300, 120}, 36);
  store->CoinText = Value("CoinText", panel, {0.5f, 0}, {-200, 120}, 150);
  Icon("DiamondIcon", panel, "icon_diamond", {0.5f, 0}, {-80, 120}, 36);
  store->DiamondText = Value("DiamondText", panel, {0.5f, 0}, {20, 120}, 150);
  Icon("EnergyIcon", panel, "icon_energy", {0.5f, 0}, {130, 120}, 36);
  store->Energy = Gauge("EnergySlider", panel, {0.5f, 0}, {250, 120}, {180, 18}, 5);

  GameObject* free = UiFactory::Panel("winFree", panel, {0.5f, 0}, {0, 285}, {760, 210}, {0, 0, 0, 0.25f});
  free->GetComponent<Image>()->cornerRadius = 12;
  // Built hidden, together with the offers in it. The controller is given the object so that it
  // can be switched on later.
  free->SetActive(false);
  store->winFree = free;
  UiStyle::Label(free->transform(), "Heading", "Watch a video for free rewards", {0.5f, 0}, {0, 30},
                 {700, 36}, UiStyle::kBodySize, UiStyle::kMuted);
  // The order of these rows is the order of the handlers below, which pick buttons by index. The
  // labels are words only: the amounts really asked for are the arguments 500, 10 and 1 further
  // down, so a changed reward must be changed in both places.
  struct Offer {
    const char* name;
    const char* label;
    const char* icon;
    float x;
  } offers[] = {{"WatchCashButton", "+500", "icon_coin", -250},
                {"WatchDiamondButton", "+10", "icon_diamond", 0},
                {"WatchEnergyButton", "+1", "icon_energy", 250}};
  Button* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = UiStyle::MakeButton(offers[i].name, free->transform(), offers[i].label, {0.5f, 0},
                                     {offers[i].x, 125}, {220, 100});
    if (Transform* t = buttons[i]->transform()->Find("Text"))
      t->gameObject()->GetComponent<RectTransform>()->SetStretch(70, 0, 0, 0);
    Icon("Icon", buttons[i]->transform(), offers[i].icon, {0, 0.5f}, {50, 0}, 48);
  }
  buttons[0]->onClick.Subscribe(store, [store] { store->WatchAdForCash(500); });
  buttons[1]->onClick.Subscribe(store, [store] { store->WatchAdForDiamond(10); });
  buttons[2]->onClick.Subscribe(store, [store] { store->WatchAdForEnergy(1); });

  Button* exchange =
      UiStyle::MakeButton("ExchangeButton", panel, "Exchange diamonds", {0.5f, 1}, {0, -50}, {340, 60});
  // Opens the exchange on top and leaves the store open beneath it, so closing the exchange leads
  // back here.
  exchange->onClick.Subscribe(store, [] { Instantiate("ExchangePopup"); });
  // The offers start hidden, so the focus begins on a button that is shown from the start.
  root->GetComponent<FocusScope>()->initial = exchange;
  CloseButton(panel, {820, 500}, store);
  return root;
}

GameObject* BuildExchangePopup(Transform*) {
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("ExchangePopup", {620, 400}, "EXCHANGE", panel);
  auto* ex = root->AddComponent<ExchangePopup>();
  // Only words: nothing here reckons with the rate, so this line must agree with the one
  // ExchangePopup applies.
  UiStyle::Label(panel, "Rate", "1 diamond = 20 coins", {0.5f, 0}, {0, 100}, {560, 32}, UiStyle::kBodySize,
                 UiStyle::kMuted);
  GameObject* fieldGo =
      UiFactory::Panel("DiamondIF", panel, {0.5f, 0}, {-40, 170}, {260, 60}, {0.05f, 0.06f, 0.08f, 1});
  fieldGo->GetComponent<Image>()->cornerRadius = 8;
  fieldGo->GetComponent<Image>()->borderWidth = 2;
  fieldGo->GetComponent<Image>()->borderColor = UiStyle::kMuted;
  // The typed text and the hint lie in the same place; the field gets both, so that it can show
  // the hint while there is nothing typed.
  Text* typed = UiStyle::Label(fieldGo->transform(), "Text", "", {0.5f, 0.5f}, {0, 0}, {240, 50}, 28);
  Text* hint = UiStyle::Label(fieldGo->transform(), "Placeholder", "diamonds", {0.5f, 0.5f}, {0, 0},
                              {240, 50}, 24, UiStyle::kMuted);
  auto* field = fieldGo->AddComponent<InputField>();
  // Keeps out signs and decimal points, but the text can still be empty or as long as ten digits.
  // That reaches 9999999999, which is more than a 32-bit int holds, so code that reads the field
  // has to allow for both.
  field->contentType = InputContentType::DigitsOnly;
  field->characterLimit = 10;
  field->textComponent = typed;
  field->placeholder = hint;
  ex->DiamondIF = field;
  Icon("DiamondIcon", panel, "icon_diamond", {0.5f, 0}, {120, 170}, 40);
  Icon("CoinIcon", panel, "icon_coin", {0.5f, 0}, {-60, 240}, 34);
  ex->CoinText = Value("CoinText", panel, {0.5f, 0}, {70, 240}, 220);  // reads "0"
  // Runs on every edit. The new text is not passed on, as the controller has the field itself
  // through DiamondIF.
  field->onValueChanged.Subscribe(ex, [ex](const std::string&) { ex->DiamondChanged(); });
  Button* go = UiStyle::MakeButton("ExchangeButton", panel, "Exchange", {0.5f, 1}, {0, -50}, {260, 60});
  go->onClick.Subscribe(ex, [ex] { ex->Exchange(); });
  // The focus starts in the field, so an amount can be typed without a click first.
  root->GetComponent<FocusScope>()->initial = field;
  CloseButton(panel, {620, 400}, ex);
  return root;
}

GameObject* BuildEnergyPopup(Transform*) {
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("EnergyPopup", {640, 400}, "REFILL ENERGY", panel);
  auto* pop = root->AddComponent<EnergyBuyPopupController>();
  Icon("EnergyIcon", panel, "icon_energy", {0.5f, 0}, {0, 130}, 72);
  UiStyle::Label(panel, "Message", "Refill your energy to the top, or watch a video for one point.",
                 {0.5f, 0}, {0, 205}, {580, 60}, 22, UiStyle::kMuted);
  // The 15 is part of the label; the price is not passed to BuyEnergyClicked, so the two have to
  // be kept equal by hand.
  Button* buy =
      UiStyle::MakeButton("BuyEnergyButton", panel, "Refill  15", {0.5f, 1}, {-140, -60}, {240, 64});
  Icon("DiamondIcon", buy->transform(), "icon_diamond", {1, 0.5f}, {-30, 0}, 30);
  Button* video =
      UiStyle::MakeButton("WatchVideoButton", panel, "Video  +1", {0.5f, 1}, {140, -60}, {240, 64});
  buy->onClick.Subscribe(pop, [pop] { pop->BuyEnergyClicked(); });
  // The focus starts on the video, so an Enter pressed as the popup opens does not spend diamonds.
  root->GetComponent<FocusScope>()->initial = video;
  video->onClick.Subscribe(pop, [pop] { pop->WatchVideoClicked(); });
  CloseButton(panel, {640, 400}, pop);
  return root;
}

GameObject* BuildDamageAlert(Transform*) {
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("DamageAlertPopup", {640, 340}, "WEAPON TOO WEAK", panel);
  auto* pop = root->AddComponent<DamageAlertPopupScript>();
  // PopupRoot does not return its title, so it is fetched by name; the controller can then replace
  // the heading given above.
  pop->title = panel->Find("Title")->gameObject()->GetComponent<Text>();
  // Empty until the controller fills it in; wrapping is turned on because the text's length is not
  // known here.
  pop->message = UiStyle::Label(panel, "Message", "", {0.5f, 0}, {0, 150}, {580, 100}, 22, UiStyle::kMuted);
  pop->message->wrap = true;
  Button* go = UiStyle::MakeButton("GoToArsenalButton", panel, "Arsenal", {0.5f, 1}, {0, -60}, {260, 64});
  go->onClick.Subscribe(pop, [pop] { pop->GoToArsenal(); });
  root->GetComponent<FocusScope>()->initial = go;
  CloseButton(panel, {640, 340}, pop);
  return root;
}

GameObject* BuildSettingsPopup(Transform*) {
  const Vec2 size{700, 530};
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("SettingsPopup", size, "SETTINGS", panel);
  auto* pop = root->AddComponent<SettingsPopupController>();
  // Row i goes with images[i] and buttons[i], which are tied to the controller by index below. A
  // new row needs kRows raised, an image and a handler of its own, and its y 90 below the last:
  // 140, 230, 320, 410.
  struct Row {
    const char* name;
    const char* label;
    float y;
  } rows[] = {{"MusicButton", "Music", 140},
              {"SoundButton", "Sound effects", 230},
              {"AnalyticsButton", "Analytics", 320},
              {"BulletCamButton", "Bullet camera on the final kill", 410}};
  constexpr int kRows = 4;
  Image* images[kRows];
  Button* buttons[kRows];
  for (int i = 0; i < kRows; ++i) {
    Text* l = UiStyle::Label(panel, std::string(rows[i].name) + "Label", rows[i].label, {0.5f, 0},
                             {-110, rows[i].y}, {400, 50}, UiStyle::kBodySize);
    l->alignment = TextAnchor::MiddleLeft;
    GameObject* go = UiFactory::Node(rows[i].name, panel, {0.5f, 0}, {220, rows[i].y}, {120, 60});
    images[i] = go->AddComponent<Image>();
    // Every switch is first drawn as on, in picture and in word, whatever the setting is. The
    // controller is handed the images below and has to bring them into line with the saved state.
    images[i]->sprite = "icon_on";
    buttons[i] = go->AddComponent<Button>();
    // The switch's state in words, left of the switch.
    Text* state =
        UiStyle::Label(go->transform(), "State", "ON", {0, 0.5f}, {-40, 0}, {60, 24}, 16, UiStyle::kMuted);
    state->alignment = TextAnchor::MiddleRight;
  }
  pop->musicImage = images[0];
  pop->soundImage = images[1];
  pop->analyticsImage = images[2];
  pop->bulletCamImage = images[3];
  buttons[0]->onClick.Subscribe(pop, [pop] { pop->MusicButton(); });
  buttons[1]->onClick.Subscribe(pop, [pop] { pop->SoundButton(); });
  buttons[2]->onClick.Subscribe(pop, [pop] { pop->AnalyticsButton(); });
  buttons[3]->onClick.Subscribe(pop, [pop] { pop->BulletCamButton(); });
  // Everything a desktop player looks for lives on the page behind this.
  Button* more = SmallButton("MoreButton", panel, "More settings", {0.5f, 1}, {0, -40}, {300, 52});
  // The full page opens over this popup, which is not closed here.
  more->onClick.Subscribe(pop, [] { Instantiate(SettingsPageController::kTemplate); });
  CloseButton(panel, size, pop);
  return root;
}

// A slider of the settings page: a track, a fill up to the value and a round handle.
Slider* PageSlider(const std::string& name, Transform* parent, Vec2 pos, float lo, float hi, bool whole) {
  // Unlike Gauge, this slider is for dragging: the track keeps taking the pointer, while the fill
  // and the knob let it through, so a press on any of the three lands on the object that holds the
  // Slider.
  GameObject* go = UiFactory::Node(name, parent, {0.5f, 0}, pos, {300, 26});
  auto* track = go->AddComponent<Image>();
  track->color = {0.18f, 0.2f, 0.24f, 1};
  // Half the track's height of 26, for round ends.
  track->cornerRadius = 13;
  GameObject* fill = UiFactory::Fill("Fill", go->transform(), UiStyle::kAccent);
  fill->GetComponent<Image>()->cornerRadius = 13;
  fill->GetComponent<Image>()->raycastTarget = false;
  GameObject* handle = UiFactory::Node("Handle", go->transform(), {0, 0.5f}, {0, 0}, {30, 30});
  auto* knob = handle->AddComponent<Image>();
  knob->sprite = "circle";
  knob->raycastTarget = false;
  auto* s = go->AddComponent<Slider>();
  s->fillRect = fill->GetComponent<RectTransform>();
  s->handleRect = handle->GetComponent<RectTransform>();
  s->SetRange(lo, hi);
  s->SetWholeNumbers(whole);
  return s;
}

GameObject* BuildSettingsPage(Transform*) {
  const Vec2 size{1200, 660};
  Transform* panel = nullptr;
  GameObject* root = PopupRoot(SettingsPageController::kTemplate, size, "SETTINGS", panel);
  // PopupRoot puts panels 20 below the middle; this tall page is set back to the exact middle.
  if (auto* rt = panel->gameObject()->GetComponent<RectTransform>()) rt->anchoredPosition = {0, 0};
  auto* page = root->AddComponent<SettingsPageController>();
  Button* general = SmallButton("GeneralTabButton", panel, "GENERAL", {0.5f, 0}, {-130, 104}, {240, 48});
  Button* keys = SmallButton("KeysTabButton", panel, "KEYS", {0.5f, 0}, {130, 104}, {240, 48});
  // Both tabs fill the same area and are built active, so they would show through each other until
  // ShowKeys has picked one.
  general->onClick.Subscribe(page, [page] { page->ShowKeys(false); });
  keys->onClick.Subscribe(page, [page] { page->ShowKeys(true); });

  // General: one row per setting, the label left, the control and its value right.
  GameObject* g = UiFactory::Node("General", panel, {0.5f, 0}, {0, 330}, {size.x, 660});
  Transform* gt = g->transform();
  page->generalTab = g;
  // The height of row i from the tab's middle, 52 apart: row 0 is at -150 and row 8, the last one
  // used, at 266.
  auto rowY = [](int i) { return -150 + i * 52.0f; };
  auto label = [&](const std::string& name, const std::string& text, int i) {
    Text* t = UiStyle::Label(gt, name + "Label", text, {0.5f, 0.5f}, {-300, rowY(i)}, {380, 44}, 22);
    t->alignment = TextAnchor::MiddleLeft;
  };
  auto value = [&](const std::string& name, int i) {
    Text* t =
        UiStyle::Label(gt, name + "Value", "", {0.5f, 0.5f}, {400, rowY(i)}, {110, 44}, 20, UiStyle::kMuted);
    t->alignment = TextAnchor::MiddleLeft;
    return t;
  };
  // Builds one labelled row and ties the slider to `set`, a pointer to a method of the page that
  // takes the new value. The helper captures by reference and is used only during this call; the
  // handler copies `page` and `set`, as it runs long after.
  auto slider = [&](const std::string& name, const std::string& text, int i, float lo, float hi, bool whole,
                    auto set) {
    label(name, text, i);
    Slider* s = PageSlider(name, gt, {170, rowY(i) + 330}, lo, hi, whole);
    // PageSlider anchors to the parent's top, while the rest of the row is anchored to its middle.
    // The anchors are moved first and the position given again after, since it is measured from
    // them. Row 0 stays in place: 180 from the top is -150 from the middle of a tab 660 high.
    s->GetComponent<RectTransform>()->anchorMin = s->GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
    s->GetComponent<RectTransform>()->anchoredPosition = {170, rowY(i)};
    // Subscribed after the range is set, so a value shifted by the set-up above does not reach the
    // page as a change made by the player.
    s->onValueChanged.Subscribe(page, [page, set](float v) { (page->*set)(v); });
    return s;
  };
  // A row whose button shows the setting as its own label. It starts empty, and the label is
  // returned for the page to write the current state into; each press calls `action`, which takes
  // no value.
  auto toggle = [&](const std::string& name, const std::string& text, int i, auto action) {
    label(name, text, i);
    Button* b = SmallButton(name, gt, "", {0.5f, 0.5f}, {170, rowY(i)}, {300, 44});
    b->onClick.Subscribe(page, [page, action] { (page->*action)(); });
    return b->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  };
  // The range starts at 0.1 rather than 0, so the slider cannot be drawn down to a mouse that does
  // not move.
  page->mouseSlider = slider("MouseSensitivity", "Mouse sensitivity", 0, 0.1f, 5, false,
                             &SettingsPageController::SetMouseSensitivity);
  // The row number has to match the slider's, since the label, control and value are placed
  // separately.
  page->mouseValue = value("MouseSensitivity", 0);
  page->scopedSlider = slider("ScopedSensitivity", "Scoped sensitivity", 1, 0.1f, 5, false,
                              &SettingsPageController::SetScopedSensitivity);
  page->scopedValue = value("ScopedSensitivity", 1);
  page->invertYText = toggle("InvertY", "Invert Y", 2, &SettingsPageController::ToggleInvertY);
  page->musicSlider =
      slider("MusicVolume", "Music volume", 3, 0, 1, false, &SettingsPageController::SetMusicVolume);
  page->musicValue = value("MusicVolume", 3);
  page->effectsSlider =
      slider("EffectsVolume", "Effects volume", 4, 0, 1, false, &SettingsPageController::SetEffectsVolume);
  page->effectsValue = value("EffectsVolume", 4);
  page->windowModeText =
      toggle("WindowMode", "Window (F11, Alt+Enter)", 5, &SettingsPageController::ToggleWindowMode);
  page->resolutionText = toggle("Resolution", "Resolution", 6, &SettingsPageController::NextResolution);
  // The button steps up; this one, just before it, steps back down.
  SmallButton("ResolutionBack", gt, "<", {0.5f, 0.5f}, {-5, rowY(6)}, {44, 44})
      ->onClick.Subscribe(page, [page] { page->PreviousResolution(); });
  page->vsyncText = toggle("Vsync", "Vsync", 7, &SettingsPageController::ToggleVsync);
  // Runs in whole steps from 50 to 100, where the volumes above move smoothly from 0 to 1.
  page->renderScaleSlider = slider("RenderScale", "Render scale (3D view)", 8, 50, 100, true,
                                   &SettingsPageController::SetRenderScale);
  page->renderScaleValue = value("RenderScale", 8);

  // Keys: every action with its keys in two columns; pressing one waits for the new key.
  GameObject* k = UiFactory::Node("Keys", panel, {0.5f, 0}, {0, 330}, {size.x, 660});
  Transform* kt = k->transform();
  page->keysTab = k;
  int n = 0;
  // The defaults supply the list of actions and their order; the key names are not filled in here,
  // and each button starts blank.
  for (const auto& [action, defaults] : Config::DefaultBindings()) {
    // Ten rows to a column: n = 13 gives column 1, row 3, so x = 10 and y = -160 + 3 * 44 = -28.
    // There is room for twenty actions; from n = 20 on, x stays 10 and the rows start again from
    // the top.
    int col = n / 10, row = n % 10;
    float x = col == 0 ? -590 : 10, y = -160 + row * 44.0f;
    // A string of its own for the handler and the row to copy, as `action` merely refers to the
    // entry being walked and is not to be kept past this turn of the loop.
    std::string a = action;
    Text* l = UiStyle::Label(kt, "Bind_" + a + "Label", SettingsPageController::ActionLabel(a), {0.5f, 0.5f},
                             {x + 105, y}, {210, 38}, 18);
    l->alignment = TextAnchor::MiddleLeft;
    Button* b = SmallButton("Bind_" + a, kt, "", {0.5f, 0.5f}, {x + 405, y}, {360, 38});
    Text* t = b->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    t->fontSize = 16;
    b->onClick.Subscribe(page, [page, a] { page->BeginRebind(a); });
    // The page reaches a row through this list: the action's name, its button and the text that
    // shows the keys.
    page->bindingRows.push_back({a, b, t});
    ++n;
  }
  Button* reset =
      SmallButton("ResetKeysButton", kt, "Reset to defaults", {0.5f, 0.5f}, {-400, 280}, {300, 48});
  reset->onClick.Subscribe(page, [page] { page->ResetBindings(); });
  // Hung on the panel and not on a tab, so messages stay in view whichever tab is open.
  page->status = UiStyle::Label(panel, "Status", "", {0.5f, 1}, {150, -50}, {820, 40}, 18, UiStyle::kMuted);
  CloseButton(panel, size, page);
  root->GetComponent<FocusScope>()->initial = general;
  return root;
}

// Has no X in the corner: "No" closes the popup and is also what the back keys press.
GameObject* BuildExitPopup(Transform*) {
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("ExitPopup", {560, 300}, "LEAVE THE GAME?", panel);
  auto* pop = root->AddComponent<ExitPopupController>();
  Button* yes = UiStyle::MakeButton("YesButton", panel, "Yes", {0.5f, 1}, {-130, -70}, {220, 64});
  Button* no = UiStyle::MakeButton("NoButton", panel, "No", {0.5f, 1}, {130, -70}, {220, 64});
  yes->onClick.Subscribe(pop, [pop] { pop->YesExit(); });
  no->onClick.Subscribe(pop, [pop] { pop->DisposePopup(); });
  // Back answers "No", and the focus starts there so a stray Enter never quits.
  root->GetComponent<FocusScope>()->cancelButton = no;
  root->GetComponent<FocusScope>()->initial = no;
  return root;
}

// Asked before the practice range is left for the main menu.
GameObject* BuildLeaveRange(Transform*) {
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("LeaveRangePopup", {560, 300}, "LEAVE THE RANGE?", panel);
  // This popup has no controller, so the scope, a component already on the root, stands as the
  // subscriber for both buttons.
  auto* scope = root->GetComponent<FocusScope>();
  Button* yes = UiStyle::MakeButton("YesButton", panel, "Yes", {0.5f, 1}, {-130, -70}, {220, 64});
  Button* no = UiStyle::MakeButton("NoButton", panel, "No", {0.5f, 1}, {130, -70}, {220, 64});
  yes->onClick.Subscribe(scope, [] { SceneManager::LoadScene("MainMenu"); });
  // With no DisposePopup to call, the popup destroys itself. The handle gives null once the object
  // is gone, so a late second press does nothing.
  Handle<GameObject> self = root;
  no->onClick.Subscribe(scope, [self] {
    if (GameObject* g = self.get()) Destroy(g);
  });
  scope->cancelButton = no;
  scope->initial = no;
  return root;
}

GameObject* BuildTimedReward(Transform*) {
  Transform* panel = nullptr;
  GameObject* root = PopupRoot("TimedRewardPopup", {640, 420}, "FREE GIFT", panel);
  auto* pop = root->AddComponent<TimedRewardPanel>();
  Icon("GiftIcon", panel, "icon_gift", {0.5f, 0}, {0, 130}, 80);
  // Both lines start empty and are given to the controller, as are the two buttons, so the panel
  // can follow the state of the gift.
  pop->timerText =
      UiStyle::Label(panel, "TimerText", "", {0.5f, 0}, {0, 205}, {580, 32}, 22, UiStyle::kMuted);
  pop->statusText =
      UiStyle::Label(panel, "StatusText", "", {0.5f, 0}, {0, 250}, {580, 40}, UiStyle::kBodySize);
  pop->statusText->bold = true;
  Button* claim = UiStyle::MakeButton("ClaimButton", panel, "Claim", {0.5f, 1}, {-140, -60}, {240, 64});
  Button* twice = UiStyle::MakeButton("DoubleButton", panel, "Double it", {0.5f, 1}, {140, -60}, {240, 64});
  pop->claimButton = claim;
  pop->doubleButton = twice;
  claim->onClick.Subscribe(pop, [pop] { pop->ClaimClicked(); });
  root->GetComponent<FocusScope>()->initial = claim;
  twice->onClick.Subscribe(pop, [pop] { pop->DoubleClicked(); });
  CloseButton(panel, {640, 420}, pop);
  return root;
}

}  // namespace

// Call this before a menu is instantiated, since menus are looked up by these names. No popup is
// built here: pressing the store's exchange button, for one, instantiates "ExchangePopup", and
// that runs BuildExchangePopup. A renamed template must be renamed wherever it is opened. The
// icons are registered too, as the builders refer to them by name.
void MenuTemplates::Register() {
  MenuIcons::Register();
  Templates::Register(TopBarController::kTemplate, BuildTopBar);
  Templates::Register("StorePopup", BuildStorePopup);
  Templates::Register("ExchangePopup", BuildExchangePopup);
  Templates::Register("EnergyPopup", BuildEnergyPopup);
  Templates::Register("DamageAlertPopup", BuildDamageAlert);
  Templates::Register("SettingsPopup", BuildSettingsPopup);
  Templates::Register("ExitPopup", BuildExitPopup);
  Templates::Register(SettingsPageController::kTemplate, BuildSettingsPage);
  Templates::Register("TimedRewardPopup", BuildTimedReward);
  Templates::Register("LeaveRangePopup", BuildLeaveRange);
}

}  // namespace ls

// The mission screen: maps of the cities drawn in code, mode panels with level buttons, the mission's
// details and the screen's buttons, all wired to MissionScreenController.
#include "scenes/MissionScreenScene.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "menus/TopBarController.h"
#include "missions/LevelsManager.h"
#include "missions/MapController.h"
#include "missions/MissionScreenController.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"

namespace ls {
namespace {

// Where the maps sit: left of the detail panel, one map wide.
constexpr Vec2 kMapCentre{16 + 497, 96 + 262};
// Around kMapCentre this covers x 16 to 1010 and y 96 to 620. The map art, its clipping layer and
// the mode panels' node share it, and the shapes in BuildMap are placed by hand for this size.
constexpr Vec2 kMapSize{994, 524};

// The looks are filled by position, so a change in the order of these fields must be made in the
// table in LookOf too.
struct MapLook {
  Color ground, feature, road, blockDark, blockLight, accent;
};

// One look per city, in city order, repeating for cities past the last.
MapLook LookOf(int cityId) {
  static const MapLook looks[] = {
      // a harbour: grey quays on dark water
      {{0.16f, 0.2f, 0.24f, 1},
       {0.08f, 0.2f, 0.32f, 1},
       {0.3f, 0.32f, 0.34f, 1},
       {0.22f, 0.25f, 0.28f, 1},
       {0.36f, 0.39f, 0.42f, 1},
       {0.95f, 0.62f, 0.2f, 1}},
      // a desert town: sand, ochre roofs, a dry river
      {{0.5f, 0.4f, 0.26f, 1},
       {0.42f, 0.32f, 0.2f, 1},
       {0.62f, 0.52f, 0.36f, 1},
       {0.55f, 0.36f, 0.22f, 1},
       {0.7f, 0.55f, 0.36f, 1},
       {0.9f, 0.3f, 0.2f, 1}},
      // snow peaks: white slopes, blue ice, dark rock
      {{0.72f, 0.78f, 0.84f, 1},
       {0.5f, 0.66f, 0.8f, 1},
       {0.58f, 0.62f, 0.68f, 1},
       {0.32f, 0.36f, 0.42f, 1},
       {0.86f, 0.9f, 0.94f, 1},
       {0.2f, 0.5f, 0.9f, 1}},
  };
  // The second remainder keeps the index in range for a negative Id: with three looks, 4 gives 1,
  // and -1 gives -1, then 2.
  int n = static_cast<int>(std::size(looks));
  return looks[((cityId % n) + n) % n];
}

// A small deterministic generator so a city's map looks the same every time.
struct Rng {
  uint32_t state;
  // Folds the seed into the state one byte at a time. The bytes are read as unsigned, so a letter
  // outside ASCII gives the same state whether or not plain char is signed.
  explicit Rng(const std::string& seed) : state(2166136261u) {
    for (unsigned char c : seed) state = (state ^ c) * 16777619u;
  }
  // Steps the state by shifts and XORs, where the order of the three lines decides the sequence,
  // and returns a value from 0 to 0.9999 in steps of 0.0001. A state of zero would stay zero.
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state % 10000) / 10000.0f;
  }
};

// A coloured rectangle placed from its parent's centre, with y growing downwards. It is only
// decoration, so it takes no pointer hits; the marker on a mode button would otherwise catch
// clicks meant for the button.
GameObject* Shape(const std::string& name, Transform* parent, Vec2 centre, Vec2 size, Color color,
                  float radius = 0) {
  GameObject* go = UiFactory::Panel(name, parent, {0.5f, 0.5f}, centre, size, color);
  auto* img = go->GetComponent<Image>();
  img->raycastTarget = false;
  img->cornerRadius = radius;
  return go;
}

// Mode button places on a map, from its centre.
Vec2 ModeSlot(size_t index) {
  // Four places set by hand. Later modes go round an ellipse instead: index 4 gives an angle of
  // 5.2 and a place of about (169, -159).
  static const Vec2 slots[] = {{-300, -70}, {250, -60}, {-150, 150}, {330, 160}};
  if (index < std::size(slots)) return slots[index];
  float a = static_cast<float>(index) * 1.3f;
  return {std::cos(a) * 360, std::sin(a) * 180};
}

// Makes the map for the city named `item`, with one button per mission group. Returns null, before
// creating anything, when there is no LevelsManager or it has no such city.
GameObject* BuildMap(std::string_view item, Transform* parent) {
  LevelsManager* levels = LevelsManager::Instance.get();
  CityPtr city = levels ? levels->GetCityWithName(std::string(item)) : nullptr;
  if (!city) return nullptr;
  const MapLook look = LookOf(city->Id);
  GameObject* root = GameObject::Create("Map_" + city->Name, parent);
  root->layer = 5;
  root->AddComponent<RectTransform>()->SetStretch();
  auto* ground = root->AddComponent<Image>();
  ground->color = look.ground;
  ground->cornerRadius = 14;
  ground->raycastTarget = false;
  auto* controller = root->AddComponent<MapController>();

  GameObject* art = UiFactory::Node("Art", root->transform(), {0.5f, 0.5f}, {0, 0}, kMapSize);
  Transform* a = art->transform();
  // The city's feature: water along the bottom, a river through the middle or ice across the top.
  switch (((city->Id % 3) + 3) % 3) {
    // The remainder is taken as in LookOf, so the shape and the colours belong together: remainder
    // 0 gets water in the harbour colours, 1 the river, 2 the ice.
    case 0: Shape("Water", a, {0, 200}, {994, 124}, look.feature); break;
    case 1: Shape("River", a, {40, 10}, {120, 524}, look.feature); break;
    default: Shape("Ice", a, {0, -200}, {994, 124}, look.feature); break;
  }
  // The block test below repeats the roads' centres and half widths: a road 22 wide gives 11 plus
  // a gap of 3, so 14, and the one 18 wide gives 9 plus 3, so 12. Move or widen a road and its
  // test together.
  Shape("RoadAcross", a, {0, -20}, {994, 22}, look.road);
  Shape("RoadDown", a, {-120, 0}, {22, 524}, look.road);
  Shape("RoadDown2", a, {260, 40}, {18, 440}, look.road);
  // Seeded with the name, so renaming a city redraws its blocks.
  Rng rng(city->Name);
  for (int i = 0; i < 34; ++i) {
    // Each turn draws width, height, x and y in that order, which the braces guarantee, and a
    // fifth number for the colour only if the block is kept. A change to the skip test therefore
    // alters the blocks after it as well. Sizes run from 36 by 30 to just under 106 by 90.
    Vec2 size{36 + rng.Next() * 70, 30 + rng.Next() * 60};
    Vec2 at{-470 + rng.Next() * 940, -240 + rng.Next() * 480};
    // Keep the roads and the feature clear.
    if (std::abs(at.y + 20) < size.y * 0.5f + 14 || std::abs(at.x + 120) < size.x * 0.5f + 14 ||
        std::abs(at.x - 260) < size.x * 0.5f + 12)
      continue;
    Color c = rng.Next() < 0.5f ? look.blockDark : look.blockLight;
    Shape("Block" + std::to_string(i), a, at, size, c, 4);
  }
  Text* name =
      UiStyle::Label(a, "CityName", city->Name, {0.5f, 0.5f}, {-300, 218}, {380, 60}, 40, {1, 1, 1, 0.35f});
  name->bold = true;

  for (size_t g = 0; g < city->MissionGroups.size(); ++g) {
    const MissionGroupPtr& group = city->MissionGroups[g];
    // Counted once, while the map is built, and written into the label below as plain text;
    // nothing here updates it when a mission is completed later.
    int done = static_cast<int>(std::count_if(group->Missions.begin(), group->Missions.end(),
                                              [](const MissionPtr& m) { return m->Completed; }));
    int id = group->Id;
    Button* b = UiStyle::MakeButton("Mode" + std::to_string(id), root->transform(), group->Name, {0.5f, 0.5f},
                                    ModeSlot(g) + Vec2{0, -10}, {230, 86});
    // The group name moves to the top of the button to leave room for the progress line under it.
    if (Text* t = b->GetComponentInChildren<Text>(true)) {
      t->alignment = TextAnchor::UpperCenter;
      t->fontSize = UiStyle::kBodySize;
    }
    // The button reaches 43 above its centre and the marker's lower edge is at 49, so it floats 6
    // above the button. A radius of half its size makes it round.
    Shape("Marker", b->transform(), {0, -58}, {18, 18}, look.accent, 9);
    UiStyle::Label(b->transform(), "Progress",
                   std::to_string(done) + "/" + std::to_string(group->Missions.size()) + " done",
                   {0.5f, 0.5f}, {0, 22}, {220, 30}, UiStyle::kSmallSize, UiStyle::kMuted);
    // The click holds a handle rather than the pointer, and the group's Id by value. If the
    // controller is gone, the click sounds but does nothing else.
    Handle<MapController> h = controller;
    b->onClick.Subscribe(b, [h, id] {
      if (SoundManager* sound = SoundManager::Instance.get()) sound->ButtonClickSound();
      if (MapController* c = h.get()) c->ModeClicked(id);
    });
  }
  return root;
}

// Connects a button to an action on the screen controller. A click does nothing once the
// controller is gone; otherwise the click sound plays first, if there is a sound manager, and then
// the action runs. The action is copied into the handler and outlives this call, so it must
// capture by value.
template <class F>
void Wire(Button* b, MissionScreenController* screen, F action) {
  Handle<MissionScreenController> h = screen;
  b->onClick.Subscribe(b, [h, action] {
    MissionScreenController* s = h.get();
    if (!s) return;
    if (SoundManager* sound = s->SoundMngr.get()) sound->ButtonClickSound();
    action(*s);
  });
}

// A label hung from the middle of its parent's top edge, so `at.y` counts down from the top and
// `at.x` runs either side of the centre.
Text* Small(Transform* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
            float fontSize = UiStyle::kSmallSize, Color color = UiStyle::kText) {
  return UiStyle::Label(parent, name, text, {0.5f, 0}, at, size, fontSize, color);
}

// A mode panel: its title, level buttons with locks and reward labels, start and close.
ModesDetail BuildModePanel(int index, size_t levelCount, Transform* parent, MissionScreenController* screen) {
  ModesDetail d;
  // `index` only names the panel. No mission is known here, so the title, headers, rewards and
  // lock reason are made empty and handed back in the ModesDetail for the controller.
  GameObject* panel = UiFactory::Panel("Mode" + std::to_string(index), parent, {0.5f, 0.5f}, {0, 28},
                                       {900, 440}, {0.08f, 0.1f, 0.13f, 0.98f});
  panel->GetComponent<Image>()->cornerRadius = 16;
  panel->GetComponent<Image>()->borderWidth = 2;
  panel->GetComponent<Image>()->borderColor = UiStyle::kAccent;
  d.modes = panel;
  Transform* p = panel->transform();
  d.title = UiStyle::Label(p, "Title", "", {0.5f, 0}, {0, 40}, {700, 50}, UiStyle::kHeadingSize - 8,
                           UiStyle::kAccent);
  d.title->bold = true;
  const int perRow = 5;
  for (size_t k = 0; k < levelCount; ++k) {
    // Five to a row, 170 apart across and 130 down: button 7 is row 1, column 2, at (0, 50). Two
    // rows end at y 106, above the bottom buttons, which begin at 134.
    int row = static_cast<int>(k) / perRow, col = static_cast<int>(k) % perRow;
    Vec2 at{-340 + col * 170.0f, -80 + row * 130.0f};
    // The object's name counts from 0, the number shown from 1.
    Button* b = UiStyle::MakeButton("Level" + std::to_string(k), p, std::to_string(k + 1), {0.5f, 0.5f}, at,
                                    {150, 112});
    if (Text* t = b->GetComponentInChildren<Text>(true)) {
      t->alignment = TextAnchor::UpperLeft;
      t->fontSize = UiStyle::kSmallSize + 2;
      t->gameObject()->GetComponent<RectTransform>()->SetStretch(10, 6, 6, 6);
    }
    Levels level;
    level.txtLevelHeader = UiStyle::Label(b->transform(), "Header", "", {0.5f, 0.5f}, {0, -6}, {140, 44},
                                          UiStyle::kSmallSize, UiStyle::kText);
    level.txtRewardCredits = UiStyle::Label(b->transform(), "Reward", "", {0.5f, 0.5f}, {0, 36}, {140, 26},
                                            UiStyle::kSmallSize, UiStyle::kAccent);
    // Locked: a padlock in the corner, so the name and the reward stay readable.
    GameObject* lock = UiFactory::Node("Lock", b->transform(), {1, 0}, {-22, 22}, {30, 30});
    auto* lockImg = lock->AddComponent<Image>();
    lockImg->sprite = "icon_lock";
    lockImg->raycastTarget = false;
    level.lockImg = lock;
    // Pushed in button order, so a button's place in `d.levels` is the same number its click
    // passes to ClickOnLevelButton.
    d.levels.push_back(level);
    int id = static_cast<int>(k);
    Wire(b, screen, [id](MissionScreenController& s) { s.ClickOnLevelButton(id); });
  }
  Button* start = UiStyle::MakeButton("StartButton", p, "PLAY", {0.5f, 1}, {150, -52}, {260, 68});
  Wire(start, screen, [](MissionScreenController& s) { s.StartGame(); });
  d.startBtn = start;
  d.lockReason = UiStyle::Label(p, "LockReason", "", {0.5f, 1}, {150, -102}, {300, 26}, UiStyle::kSmallSize,
                                UiStyle::kDanger);
  Button* close = UiStyle::MakeButton("CloseButton", p, "CLOSE", {0.5f, 1}, {-150, -52}, {220, 68});
  // The back key presses CLOSE, and the focus starts on PLAY.
  FocusScope::On(panel, true, close, start);
  // Closes the panel first and then sets the active screen back to Mission. Without a
  // ScreenManager the panel still closes.
  Wire(close, screen, [](MissionScreenController& s) {
    s.CloseMode();
    if (ScreenManager* m = s.ScreenMngr.get()) m->ActiveScreen = Screen::Mission;
  });
  // All the panels are built in the same place, so each starts hidden; otherwise they would lie on
  // top of one another.
  panel->SetActive(false);
  return d;
}

// Builds the screen from top to bottom. The controller is made before any button because Wire
// needs it, and its public fields are filled in as the parts they point to are created.
void BuildScene() {
  UiStyle::ApplySceneLook();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->clearFlags = CameraClear::Skybox;

  GameObject* root = GameObject::Create("MissionScreen");
  auto* screen = root->AddComponent<MissionScreenController>();
  // Without a MainScripts object the controller has no sound manager, and Wire's clicks are
  // silent.
  if (GameObject* m = GameObject::FindWithTag("MainScripts"))
    screen->SoundMngr = m->GetComponent<SoundManager>();

  GameObject* canvas = UiFactory::Canvas("Canvas");
  // The map, the details and the bottom row are one block, kept together in the middle of any window.
  canvas->GetComponent<Canvas>()->centreContent = true;
  Transform* c = canvas->transform();
  UiStyle::Backdrop(c);
  // The top bar's back button closes an open mode panel (on the Mission screen it leaves for the arsenal).
  TopBarController::Create();
  // The top bar keeps this action, so it holds a handle and does nothing once the controller is
  // gone.
  Handle<MissionScreenController> self = screen;
  TopBarController::SetBackAction(Screen::MissionMode, screen, [self] {
    if (MissionScreenController* s = self.get()) s->CloseMode();
  });

  GameObject* mapLayer = UiFactory::Node("MapLayer", c, {0, 0}, kMapCentre, kMapSize);
  auto* clip = mapLayer->AddComponent<ScrollRect>();  // clips maps sliding in from the side
  // With both directions off nothing can be dragged, and only the clipping is left.
  clip->horizontal = clip->vertical = false;
  screen->MapLayer = mapLayer;

  // City browsing over the top of the map.
  Button* cityBack = UiStyle::MakeButton("CityBack", c, "<", {0, 0}, {60, 130}, {64, 64});
  Button* cityNext = UiStyle::MakeButton("CityNext", c, ">", {0, 0}, {966, 130}, {64, 64});
  Wire(cityBack, screen, [](MissionScreenController& s) { s.PreviousCity(); });
  Wire(cityNext, screen, [](MissionScreenController& s) { s.NextCity(); });
  screen->CityBack = cityBack;
  screen->CityNext = cityNext;
  GameObject* plate =
      UiFactory::Panel("CityPlate", c, {0, 0}, {kMapCentre.x, 130}, {420, 64}, UiStyle::kPanel);
  plate->GetComponent<Image>()->cornerRadius = 12;
  // The plate lies over the map and must not take pointer hits meant for what is beneath it.
  plate->GetComponent<Image>()->raycastTarget = false;
  screen->CitySelect = UiStyle::Label(plate->transform(), "CitySelect", "", {0.5f, 0.5f}, {0, 0}, {400, 60},
                                      UiStyle::kHeadingSize - 8, UiStyle::kAccent);
  screen->CitySelect->bold = true;

  // The mode panels, one per mode Id any city has, with as many level buttons as the longest mode.
  // (A scene opened before the managers object exists reads the level file itself.)
  std::vector<CityPtr> cities;
  // If neither source gives any cities the list stays empty, and the counts below keep their
  // starting values.
  if (LevelsManager* levels = LevelsManager::Instance.get())
    cities = levels->Cities;
  else if (auto text = Resources::LoadText(LevelsManager::kLevelResource))
    cities = LevelsManager::ReadLevelText(*text);
  // Starting from 1 gives at least one panel with one level button, even with no cities. Two
  // cities with 4 and 2 modes, the longest with 10 missions, give 4 panels of 10 buttons each.
  size_t panels = 1, levelButtons = 1;
  for (const CityPtr& city : cities) {
    panels = std::max(panels, city->MissionGroups.size());
    for (const MissionGroupPtr& g : city->MissionGroups)
      levelButtons = std::max(levelButtons, g->Missions.size());
  }
  // Same place and size as the map layer but beside it in the canvas, so the panels are not
  // clipped or moved with the maps.
  GameObject* modes = UiFactory::Node("Modes", c, {0, 0}, kMapCentre, kMapSize);
  for (size_t i = 0; i < panels; ++i)
    screen->modesDetails.push_back(
        BuildModePanel(static_cast<int>(i), levelButtons, modes->transform(), screen));

  // The active mission's details.
  GameObject* detail =
      UiFactory::Panel("MissionDetail", c, {0, 0}, {1144, kMapCentre.y}, {248, kMapSize.y}, UiStyle::kPanel);
  // The panel runs from x 1020 to 1268, which leaves 10 after the map's right edge.
  detail->GetComponent<Image>()->cornerRadius = 14;
  screen->MissionDetail = detail;
  Transform* d = detail->transform();
  screen->LevelNumberText =
      Small(d, "LevelNumberText", "", {0, 30}, {220, 30}, UiStyle::kSmallSize, UiStyle::kMuted);
  screen->LevelHeader = Small(d, "LevelHeader", "", {0, 74}, {230, 60}, UiStyle::kBodySize, UiStyle::kAccent);
  screen->LevelHeader->bold = true;
  screen->MissionDescription = Small(d, "MissionDescription", "", {0, 190}, {224, 170});
  screen->MissionDescription->alignment = TextAnchor::UpperLeft;
  // Captions sit left of the centre and their values right of it, paired by the same y; move both
  // together.
  Small(d, "EnergyLabel", "ENERGY", {-56, 296}, {110, 28}, UiStyle::kSmallSize, UiStyle::kMuted);
  screen->EnergyConsumeText = Small(d, "EnergyConsumeText", "", {60, 296}, {100, 28}, UiStyle::kBodySize);
  Small(d, "RewardLabel", "REWARD", {-56, 332}, {110, 28}, UiStyle::kSmallSize, UiStyle::kMuted);
  screen->RewardCoinText =
      Small(d, "RewardCoinText", "", {60, 332}, {100, 28}, UiStyle::kBodySize, UiStyle::kAccent);
  screen->CompletedText = Small(d, "CompletedText", "COMPLETED", {0, 370}, {220, 30}, UiStyle::kSmallSize,
                                {0.45f, 0.85f, 0.45f, 1});
  screen->CompletedText->bold = true;
  Button* levelBack = UiStyle::MakeButton("LevelBack", d, "<", {0.5f, 0}, {-70, 418}, {70, 56});
  Button* levelNext = UiStyle::MakeButton("LevelNext", d, ">", {0.5f, 0}, {70, 418}, {70, 56});
  Wire(levelBack, screen, [](MissionScreenController& s) { s.PreviousMission(); });
  Wire(levelNext, screen, [](MissionScreenController& s) { s.NextMission(); });
  screen->LevelBack = levelBack;
  screen->LevelNext = levelNext;
  Button* start = UiStyle::MakeButton("StartButton", d, "PLAY", {0.5f, 0}, {0, 482}, {220, 60});
  Wire(start, screen, [](MissionScreenController& s) { s.StartGame(); });
  // Only this PLAY goes into the list here. Each mode panel's own is reached through its
  // ModesDetail, though both call StartGame.
  screen->startButtons.push_back(start);
  // The focus starts on the detail panel's PLAY; back is the top bar's (to the arsenal).
  FocusScope::On(canvas, false, nullptr, start);
  // Why PLAY is shut, in place of the completion mark (which a locked mission never shows).
  screen->LockReasonText =
      Small(d, "LockReason", "", {0, 370}, {230, 30}, UiStyle::kSmallSize, UiStyle::kDanger);
  screen->LockReasonText->bold = true;

  // The bottom row.
  struct Row {
    const char* name;
    const char* label;
    float x, width;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*action)(MissionScreenController&);
  };
  // The x values are centres: the first four buttons run from 15 to 995 with gaps of 20, and the
  // last takes the detail panel's centre and width so that it lines up under it. The amounts in
  // the labels are only text; the calls pass none, so keep them in step with the controller.
  const Row row[] = {
      {"BackButton", "BACK", 100, 170, [](MissionScreenController& s) { s.BackClicked(); }},
      {"WatchVideoCash", "+2000 COINS", 330, 250, [](MissionScreenController& s) { s.WatchVideoCash(); }},
      {"WatchVideoEnergy", "+1 ENERGY", 600, 250, [](MissionScreenController& s) { s.WatchVideoEnergy(); }},
      {"WatchVideoNextLevel", "SKIP MISSION", 870, 250,
       [](MissionScreenController& s) { s.WatchVideoUnlockNextLevelClicked(); }},
      {"DamageRecommended", "DAMAGE TIPS", 1144, 248,
       [](MissionScreenController& s) { s.DamageRecommendedBtnClicked(); }},
  };
  for (const Row& r : row) {
    Button* b = UiStyle::MakeButton(r.name, c, r.label, {0, 0}, {r.x, 668}, {r.width, 64});
    // The table is local and gone once the scene is built, so the click must hold a copy of the
    // pointer and not a reference to the row.
    auto action = r.action;
    Wire(b, screen, [action](MissionScreenController& s) { action(s); });
  }
}

}  // namespace

// Only registers the two builders; nothing is made until a map or the scene is asked for. BuildMap
// looks its item up as a city name, so maps are requested from the Maps folder by that name.
void MissionScreenScene::Register() {
  Templates::RegisterFolder("Maps", BuildMap);
  Engine::RegisterScene("MissionScreen", BuildScene);
}

}  // namespace ls

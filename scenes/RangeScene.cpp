// The practice range, built in code from boxes and the kit's player and enemies: a mown lane between
// walls, a roofed firing line, boards every 25 m and an earth bank behind the targets.
#include "scenes/RangeScene.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/HitZone.h"
#include "platform/fps/IronSights.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "play/BulletFlight.h"
#include "play/BulletInit.h"
#include "play/BulletScript.h"
#include "play/EdgeClimbTriggerActivate.h"
#include "play/HurdleCollisionHandler.h"
#include "play/RangeController.h"
#include "play/Rotate.h"
#include "scenes/SceneryBlocks.h"
#include "scenes/SceneryMerge.h"
#include "weapons/MissionSounds.h"

namespace ls {
namespace {

const Vec4 kSand{0.72f, 0.66f, 0.5f, 1};
const Vec4 kGrass{0.36f, 0.45f, 0.26f, 1};
const Vec4 kConcrete{0.6f, 0.6f, 0.58f, 1};
const Vec4 kWood{0.5f, 0.34f, 0.2f, 1};
const Vec4 kSteel{0.35f, 0.38f, 0.42f, 1};
const Vec4 kWhite{0.92f, 0.92f, 0.9f, 1};
const Vec4 kRed{0.8f, 0.15f, 0.12f, 1};

// A box that is drawn and collides, wearing `surface` (repeating every `tile` metres) when given.
GameObject* Block(const std::string& name, Transform* parent, Vec3 pos, Vec3 size, Vec4 color,
                  bool collides = true, const char* surface = nullptr, float tile = 1) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = pos;
  auto* mr = g->AddComponent<MeshRenderer>();
  mr->mesh = meshes::Box(size);
  mr->material.color = color;
  if (surface) {
    mr->material.texture = surface;
    mr->material.textureScale = Vec2(1 / tile);
  }
  if (collides) g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
}

// A piece of the range's fixed scenery: split into cells so its baked light can change across it.
GameObject* Fixed(const std::string& name, Transform* world, Vec3 pos, Vec3 size, Vec4 color,
                  const char* surface, float tile, bool collides = true) {
  GameObject* g = SceneryBlocks::Block(world, name, pos, size, color, 0, collides);
  auto* r = g->GetComponent<MeshRenderer>();
  r->material.texture = surface;
  r->material.textureScale = Vec2(1 / tile);
  return g;
}

// A board facing the firing line with its distance in metres, in painted figures of seven bars.
void DistanceBoard(Transform* world, int metres, Vec3 at) {
  // Bars of each figure: top, upper right, lower right, bottom, lower left, upper left, middle.
  static const uint8_t kFigures[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const std::string name = "DistanceBoard" + std::to_string(metres);
  Fixed(name + "Post", world, at + Vec3(0, 0.7f, 0.05f), Vec3(0.12f, 1.4f, 0.12f), kWood, "surface_planks",
        1.2f, false);
  const std::string digits = std::to_string(metres);
  const float w = 0.34f, gap = 0.14f, width = digits.size() * (w + gap) + gap;
  Vec3 face = at + Vec3(0, 1.75f, 0);
  Fixed(name, world, face, Vec3(width, 0.8f, 0.06f), kWhite, "surface_planks", 1.5f, false);
  const float t = 0.07f, h = 0.52f;
  for (size_t i = 0; i < digits.size(); ++i) {
    uint8_t bars = kFigures[digits[i] - '0'];
    // Left to right as the player reads it, on the face toward the firing line (-z).
    float cx = -width * 0.5f + gap + w * 0.5f + i * (w + gap);
    const Vec3 place[7][2] = {{{0, h * 0.5f, 0}, {w, t, 0}},
                              {{w * 0.5f, h * 0.25f, 0}, {t, h * 0.5f, 0}},
                              {{w * 0.5f, -h * 0.25f, 0}, {t, h * 0.5f, 0}},
                              {{0, -h * 0.5f, 0}, {w, t, 0}},
                              {{-w * 0.5f, -h * 0.25f, 0}, {t, h * 0.5f, 0}},
                              {{-w * 0.5f, h * 0.25f, 0}, {t, h * 0.5f, 0}},
                              {{0, 0, 0}, {w, t, 0}}};
    for (int b = 0; b < 7; ++b)
      if (bars & (1 << b))
        Block("Figure", world, face + Vec3(cx, 0, -0.04f) + place[b][0], place[b][1] + Vec3(0, 0, 0.02f),
              {0.12f, 0.12f, 0.14f, 1}, false);
  }
}

GameObject* Trigger(const std::string& name, Transform* parent, Vec3 pos, Vec3 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = pos;
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->isTrigger = true;
  g->layer = Physics::kIgnoreRaycastLayer;
  return g;
}

void BuildTargets() {
  GameObject* root = GameObject::Create("Targets");
  for (int d : {25, 50, 100, 200}) {
    float s = d >= 100 ? 1.6f : 1.0f;
    GameObject* t = GameObject::Create("Target" + std::to_string(d), root->transform());
    t->transform()->localPosition = {-7, 0, static_cast<float>(d)};
    Block("Post", t->transform(), {0, 0.6f, 0.05f}, {0.1f, 1.2f, 0.1f}, kWood, true, "surface_planks", 1);
    // A frame of timber round the board, set back so it never takes a round meant for it.
    for (float side : {-1.0f, 1.0f})
      Block("Frame", t->transform(), {side * (s * 0.5f + 0.08f), 0.6f + s * 0.5f + 0.3f, 0.12f},
            {0.1f, 1.2f + s + 0.4f, 0.1f}, kWood, false, "surface_planks", 1);
    Block("Frame", t->transform(), {0, 1.2f + s + 0.15f, 0.12f}, {s + 0.26f, 0.1f, 0.1f}, kWood, false,
          "surface_planks", 1);
    GameObject* board = Block("Board", t->transform(), {0, 1.2f + s * 0.5f, 0}, {s, s, 0.05f}, kWhite);
    Block("Ring", board->transform(), {0, 0, -0.03f}, {s * 0.5f, s * 0.5f, 0.01f}, kRed, false);
    auto* zone = board->AddComponent<HitZone>();
    zone->hit.Subscribe(board,
                        [d](float, Vec3) { Log::Info("Range: target " + std::to_string(d) + " hit"); });
  }
}

void TuneEnemy(FpsEnemy* e) {
  e->difficulty.accuracy = 0.8f;
  e->difficulty.damage = 15;
  e->difficulty.fireInterval = 1.0f;
  e->difficulty.viewRange = 40;  // the firing line is out of sight until the range wakes up
  e->difficulty.reactionTime = 0.6f;
  e->neighbourRadius = 60;
  e->difficulty.hearingRadius = 6;
}

void BuildEnemies() {
  GameObject* root = GameObject::Create("Enemies");
  FpsEnemy* patrol = FpsEnemy::Build("Patrol", {10, 0, 60}, 180, root->transform());
  patrol->patrolPoints = {{4, 0, 60}, {16, 0, 60}};
  TuneEnemy(patrol);

  // Behind a low wall, which it uses as cover once alerted.
  Block("CoverWall", root->transform(), {-3, 0.55f, 80}, {4, 1.1f, 0.4f}, kConcrete, true, "surface_paving",
        2);
  FpsEnemy* cover = FpsEnemy::Build("Cover", {-2, 0, 84}, 180, root->transform());
  cover->coverPoints = {{-3, 0, 80.9f}};
  TuneEnemy(cover);

  // A lift that goes up and down on its own, with a sentry on its floor.
  GameObject* lift = GameObject::Create("Elevator", root->transform());
  lift->transform()->localPosition = {14, 0, 100};
  Block("Mast", lift->transform(), {1.4f, 4, 0}, {0.3f, 8, 0.3f}, kSteel, true, "surface_corrugated", 1);
  GameObject* cab = GameObject::Create("Cab", lift->transform());
  Block("Floor", cab->transform(), {0, 0.1f, 0}, {2.4f, 0.2f, 2.4f}, kSteel, true, "surface_corrugated",
        1.2f);
  auto* anim = lift->AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>("Elevator", 10, true);
  clip->AddPositionKey("Cab", 0, {0, 0, 0});
  clip->AddPositionKey("Cab", 5, {0, 5, 0});
  clip->AddPositionKey("Cab", 10, {0, 0, 0});
  anim->AddClip(clip);
  FpsEnemy* sentry = FpsEnemy::Build("Sentry", {0, 0.2f, 0}, 180, cab->transform());
  TuneEnemy(sentry);
}

// The "cubeMove" platform: root (animated) / Rail / Deck (carrier) / the handler the player lands on.
void BuildMovingPlatform() {
  GameObject* root = GameObject::Create("MovingPlatform");
  root->transform()->localPosition = {6, 0, 6};
  GameObject* rail = GameObject::Create("Rail", root->transform());
  GameObject* deck =
      Block("Deck", rail->transform(), {0, 0.08f, 0}, {3, 0.16f, 3}, kWood, true, "surface_planks", 1.5f);
  auto* anim = root->AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>("CubeMove", 6);
  clip->AddPositionKey("Rail", 0, {0, 0, 0});
  clip->AddPositionKey("Rail", 6, {10, 0, 0});
  anim->AddClip(clip);
  anim->SetEnabled(false);
  GameObject* pad = Block("cubeMove", deck->transform(), {0, 0.12f, 0}, {2.9f, 0.08f, 2.9f}, kSand, true,
                          "surface_sand", 1.5f);
  GameObject* boundary = GameObject::Create("Boundary", deck->transform());
  Block("RailN", boundary->transform(), {0, 0.6f, 1.45f}, {3, 1, 0.1f}, kSteel);
  Block("RailS", boundary->transform(), {0, 0.6f, -1.45f}, {3, 1, 0.1f}, kSteel);
  Block("RailE", boundary->transform(), {1.45f, 0.6f, 0}, {0.1f, 1, 3}, kSteel);
  Block("RailW", boundary->transform(), {-1.45f, 0.6f, 0}, {0.1f, 1, 3}, kSteel);
  boundary->SetActive(false);
  auto* h = pad->AddComponent<HurdleCollisionHandler>();
  h->objs.push_back(root);
  h->boundary = boundary;
}

// The "cubeup" lift: rises 4 m when the player steps on its pad.
void BuildPlayerLift() {
  GameObject* root = GameObject::Create("PlayerLift");
  root->transform()->localPosition = {-6, 0, 6};
  GameObject* cab = GameObject::Create("Cab", root->transform());
  GameObject* floor = Block("Floor", cab->transform(), {0, 0.08f, 0}, {3, 0.16f, 3}, kSteel, true,
                            "surface_corrugated", 1.5f);
  Block("cubeup", floor->transform(), {0, 0.12f, 0}, {2.9f, 0.08f, 2.9f}, kSand, true, "surface_sand", 1.5f)
      ->AddComponent<HurdleCollisionHandler>()
      ->objs.push_back(root);
  auto* anim = root->AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>("Raise", 4);
  clip->AddPositionKey("Cab", 0, {0, 0, 0});
  clip->AddPositionKey("Cab", 4, {0, 4, 0});
  anim->AddClip(clip);
  anim->SetEnabled(false);
}

// Walking through the first trigger arms the second, which opens the gate.
void BuildTriggerPair() {
  GameObject* gate = GameObject::Create("Gate");
  gate->transform()->localPosition = {-16, 0, 30};
  Block("Door", gate->transform(), {0, 1.25f, 0}, {3, 2.5f, 0.3f}, kRed, true, "surface_corrugated", 1.5f);
  auto* anim = gate->AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>("Open", 2);
  clip->AddPositionKey("Door", 0, {0, 1.25f, 0});
  clip->AddPositionKey("Door", 2, {0, 3.9f, 0});
  anim->AddClip(clip);
  anim->SetEnabled(false);
  GameObject* b = Trigger("EdgeTriggerB", nullptr, {-16, 1, 26}, {4, 2, 1});
  auto* bBox = b->GetComponent<BoxCollider>();
  bBox->SetEnabled(false);
  b->AddComponent<HurdleCollisionHandler>()->objs.push_back(gate);
  GameObject* a = Trigger("EdgeTriggerA", nullptr, {-16, 1, 20}, {4, 2, 1});
  a->AddComponent<EdgeClimbTriggerActivate>()->triggerToActivate = bBox;
}

void BuildScenery() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->localRotation = math::Euler(50, -30, 0);
  sun->AddComponent<Light>();

  // What never moves is merged and has its light baked, as in the mission places.
  GameObject* world = GameObject::Create("World");
  Transform* w = world->transform();
  SceneryBlocks::Ground(w, 600, kGrass, "surface_grass", 4);
  // Boards every 25 m down the left of the lane.
  for (int d = 25; d <= 200; d += 25) DistanceBoard(w, d, {-9.5f, 0, static_cast<float>(d)});
  // The earth bank that stops the rounds behind the last target, in two steps.
  const Vec4 earth{0.58f, 0.46f, 0.32f, 1};
  Fixed("Berm", w, {0, 3, 215}, {80, 6, 6}, earth, "surface_sand", 5);
  Fixed("BermFoot", w, {0, 1.2f, 210.5f}, {80, 2.4f, 3}, earth * 0.92f, "surface_sand", 5);
  Fixed("LeftWall", w, {-25, 1.5f, 100}, {1, 3, 230}, kConcrete, "surface_paving", 3);
  Fixed("RightWall", w, {25, 1.5f, 100}, {1, 3, 230}, kConcrete, "surface_paving", 3);
  // The firing line: a concrete pad under a roof on four posts, all behind where the player steps off.
  Fixed("FiringPad", w, {0, 0.02f, -1.6f}, {10, 0.04f, 6}, kConcrete, "surface_paving", 3, false);
  for (float x : {-4.5f, 4.5f})
    for (float z : {-4.2f, 0.9f})
      Fixed("RoofPost", w, {x, 1.55f, z}, {0.2f, 3.1f, 0.2f}, kSteel, "surface_corrugated", 1.6f);
  Fixed("Roof", w, {0, 3.2f, -1.6f}, {10.4f, 0.16f, 6.2f}, {0.55f, 0.58f, 0.6f, 1}, "surface_corrugated",
        2.4f);
  Fixed("Bench", w, {-2.5f, 0.45f, 1.5f}, {2, 0.9f, 0.8f}, kWood, "surface_planks", 1.2f);
  SceneryMerge::Merge(world);

  GameObject* sign = GameObject::Create("Sign");
  sign->transform()->localPosition = {6, 3.2f, 12};
  sign->AddComponent<Rotate>();
  Block("Panel", sign->transform(), {0, 0, 0}, {2.4f, 0.8f, 0.08f}, kRed, false);
  Block("Pole", nullptr, {6, 1.4f, 12}, {0.12f, 2.8f, 0.12f}, kSteel, true, "surface_corrugated", 1);
}

void BuildPlayer() {
  FpsPlayer* player = FpsPlayer::Build({0, 0.95f, 0}, 0);
  auto* order = player->GetComponent<WeaponOrder>();
  order->AddSlot(nullptr, false);  // slot 0 holds no weapon; the game's weapon n sits at slot n + 1
  WeaponSettings rifle;
  rifle.name = "Rifle";
  rifle.damage = 40;
  rifle.headMultiplier = 2.5f;
  rifle.fireRate = 1.5f;
  rifle.clipSize = 5;
  rifle.reserve = 30;
  rifle.reloadTime = 2;
  rifle.singleShot = true;
  rifle.zoomedFov = 12;
  FpsWeapon* rifleWeapon = FpsWeapon::Build(player, rifle);
  MissionSounds::Follow(rifleWeapon, MissionSounds::ShotClipOfCategory(0));
  order->AddSlot(rifleWeapon, true);
  WeaponSettings carbine;
  carbine.name = "Carbine";
  carbine.damage = 20;
  carbine.headMultiplier = 2;
  carbine.fireRate = 8;
  carbine.clipSize = 30;
  carbine.reserve = 120;
  carbine.reloadTime = 1.6f;
  carbine.zoomedFov = 35;
  carbine.recoil = 0.6f;
  FpsWeapon* carbineWeapon = FpsWeapon::Build(player, carbine, Vec4(0.3f, 0.28f, 0.2f, 1));
  MissionSounds::Follow(carbineWeapon, MissionSounds::ShotClipOfCategory(1));
  order->AddSlot(carbineWeapon, true);
  WeaponSettings marksman = rifle;
  marksman.name = "Marksman";
  marksman.damage = 70;
  FpsWeapon* marksmanWeapon = FpsWeapon::Build(player, marksman, Vec4(0.15f, 0.2f, 0.15f, 1));
  MissionSounds::Follow(marksmanWeapon, MissionSounds::ShotClipOfCategory(1));
  order->AddSlot(marksmanWeapon, false);
  order->firstWeapon = 1;
  // The range has no scope overlay: zooming just narrows the view, without the weapon in it.
  player->GetComponent<IronSights>()->hideWeaponWhenZoomed = true;
}

void BuildHud(RangeController* rc) {
  GameObject* canvas = UiFactory::Canvas("Hud");
  GameObject* red = UiFactory::Fill("RedOverlay", canvas->transform(), Color{0.7f, 0, 0, 0});
  auto* img = red->GetComponent<Image>();
  img->raycastTarget = false;
  rc->redOverlay = img;
  UiFactory::Panel("CrossH", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {18, 2}, Color{1, 1, 1, 0.85f});
  UiFactory::Panel("CrossV", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {2, 18}, Color{1, 1, 1, 0.85f});
  rc->enemiesLabel = UiFactory::Label("Enemies", canvas->transform(), "", {0, 0}, {130, 30}, {240, 36}, 24);
  rc->hpLabel = UiFactory::Label("Hp", canvas->transform(), "", {0, 0}, {130, 66}, {240, 36}, 24);
  rc->failuresLabel =
      UiFactory::Label("Failures", canvas->transform(), "Failures: 0", {0, 0}, {130, 102}, {240, 36}, 20);
  rc->ammoLabel = UiFactory::Label("Ammo", canvas->transform(), "", {1, 1}, {-180, -40}, {340, 40}, 24);
  rc->statusLabel = UiFactory::Label("Status", canvas->transform(), "", {0.5f, 0.3f}, {0, 0}, {600, 60}, 40);
  // Back asks before leaving for the main menu.
  FocusScope::On(canvas, false, nullptr)->onBack = [] {
    if (!GameObject::Find("LeaveRangePopup")) Instantiate("LeaveRangePopup");
  };
}

}  // namespace

void RangeScene::Build() {
  // A clear midday with a few clouds, and haze down the far end of the lane.
  RenderSettings::Reset();
  RenderSettings::skyTopColor = {0.22f, 0.45f, 0.82f};
  RenderSettings::skyHorizonColor = {0.78f, 0.85f, 0.93f};
  RenderSettings::ambientColor = {0.44f, 0.46f, 0.5f};
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0.74f, 0.8f, 0.87f};
  RenderSettings::fogStart = 90;
  RenderSettings::fogEnd = 520;
  RenderSettings::sunDisc = true;
  RenderSettings::clouds = 0.3f;
  BuildScenery();
  BuildTargets();
  BuildEnemies();
  BuildMovingPlatform();
  BuildPlayerLift();
  BuildTriggerPair();
  BuildPlayer();
  GameObject* controller = GameObject::Create("RangeController");
  BuildHud(controller->AddComponent<RangeController>());
}

void RangeScene::Register() {
  // A visible round for the last-bullet effect and the bullet camera.
  if (!Templates::Has("RangeBullet"))
    Templates::Register("RangeBullet", [](Transform* parent) {
      GameObject* b = GameObject::Create("RangeBullet", parent);
      b->AddComponent<BulletInit>();
      b->AddComponent<BulletFlight>();
      GameObject* model = GameObject::Create("Model", b->transform());
      auto* mr = model->AddComponent<MeshRenderer>();
      mr->mesh = meshes::Capsule(0.01f, 0.05f, 6);
      mr->material.color = Vec4(0.8f, 0.65f, 0.3f, 1);
      model->transform()->localRotation = math::Euler(90, 0, 0);
      b->AddComponent<BulletScript>()->bulletModel = model;
      return b;
    });
  Engine::RegisterScene(Name, [] { Build(); });
}

}  // namespace ls

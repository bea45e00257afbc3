// The practice range, built in code from boxes and the kit's player and enemies.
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

// A box that is drawn and collides.
GameObject* Block(const std::string& name, Transform* parent, Vec3 pos, Vec3 size, Vec4 color,
                  bool collides = true) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = pos;
  auto* mr = g->AddComponent<MeshRenderer>();
  mr->mesh = meshes::Box(size);
  mr->material.color = color;
  if (collides) g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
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
    Block("Post", t->transform(), {0, 0.6f, 0.05f}, {0.1f, 1.2f, 0.1f}, kWood);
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
  Block("CoverWall", root->transform(), {-3, 0.55f, 80}, {4, 1.1f, 0.4f}, kConcrete);
  FpsEnemy* cover = FpsEnemy::Build("Cover", {-2, 0, 84}, 180, root->transform());
  cover->coverPoints = {{-3, 0, 80.9f}};
  TuneEnemy(cover);

  // A lift that goes up and down on its own, with a sentry on its floor.
  GameObject* lift = GameObject::Create("Elevator", root->transform());
  lift->transform()->localPosition = {14, 0, 100};
  Block("Mast", lift->transform(), {1.4f, 4, 0}, {0.3f, 8, 0.3f}, kSteel);
  GameObject* cab = GameObject::Create("Cab", lift->transform());
  Block("Floor", cab->transform(), {0, 0.1f, 0}, {2.4f, 0.2f, 2.4f}, kSteel);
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
  GameObject* deck = Block("Deck", rail->transform(), {0, 0.08f, 0}, {3, 0.16f, 3}, kWood);
  auto* anim = root->AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>("CubeMove", 6);
  clip->AddPositionKey("Rail", 0, {0, 0, 0});
  clip->AddPositionKey("Rail", 6, {10, 0, 0});
  anim->AddClip(clip);
  anim->SetEnabled(false);
  GameObject* pad = Block("cubeMove", deck->transform(), {0, 0.12f, 0}, {2.9f, 0.08f, 2.9f}, kSand);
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
  GameObject* floor = Block("Floor", cab->transform(), {0, 0.08f, 0}, {3, 0.16f, 3}, kSteel);
  Block("cubeup", floor->transform(), {0, 0.12f, 0}, {2.9f, 0.08f, 2.9f}, kSand)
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
  Block("Door", gate->transform(), {0, 1.25f, 0}, {3, 2.5f, 0.3f}, kRed);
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
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->localPosition = {0, -0.5f, 150};
  ground->AddComponent<BoxCollider>()->SetSize({300, 1, 500});
  GameObject* surface = GameObject::Create("Surface", ground->transform());
  surface->transform()->localPosition = {0, 0.5f, 0};
  auto* mr = surface->AddComponent<MeshRenderer>();
  mr->mesh = meshes::Plane(300, 500);
  mr->material.color = kGrass;
  // Lane markers every 25 m and a berm behind the last target.
  for (int d = 25; d <= 200; d += 25)
    Block("Marker" + std::to_string(d), nullptr, {-9.5f, 0.15f, static_cast<float>(d)}, {0.6f, 0.3f, 0.6f},
          kWhite, false);
  Block("Berm", nullptr, {0, 3, 215}, {80, 6, 6}, kSand);
  Block("Bench", nullptr, {-2.5f, 0.45f, 1.5f}, {2, 0.9f, 0.8f}, kWood);
  Block("LeftWall", nullptr, {-25, 1.5f, 100}, {1, 3, 230}, kConcrete);
  Block("RightWall", nullptr, {25, 1.5f, 100}, {1, 3, 230}, kConcrete);

  GameObject* sign = GameObject::Create("Sign");
  sign->transform()->localPosition = {6, 3.2f, 12};
  sign->AddComponent<Rotate>();
  Block("Panel", sign->transform(), {0, 0, 0}, {2.4f, 0.8f, 0.08f}, kRed, false);
  Block("Pole", nullptr, {6, 1.4f, 12}, {0.12f, 2.8f, 0.12f}, kSteel);

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->localRotation = math::Euler(50, -30, 0);
  sun->AddComponent<Light>();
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
  RenderSettings::Reset();
  RenderSettings::fog = true;
  RenderSettings::fogStart = 120;
  RenderSettings::fogEnd = 600;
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

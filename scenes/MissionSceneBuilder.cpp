// Builds a mission scene from its plan, one step after another.
#include "scenes/MissionSceneBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ValueTween.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Mesh.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/StandingLight.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "play/GameManager.h"
#include "play/MissionControls.h"
#include "play/MissionHud.h"
#include "play/PlayerAnimations.h"
#include "play/ReloadHandler.h"
#include "play/Rotate.h"
#include "play/ScopeHandler.h"
#include "play/ShootBullet.h"
#include "play/TargetCamScript.h"
#include "play/WeaponStability.h"
#include "scenes/EnemyDress.h"
#include "scenes/MissionUi.h"
#include "scenes/SceneryBlocks.h"
#include "scenes/SceneryMerge.h"
#include "state/GlobalValue.h"
#include "weapons/Unlok_Wepons.h"
#include "weapons/WeaponsManager.h"

namespace ls {

namespace {

using Ui = MissionUi;

// Places one enemy from its plan entry and returns it. With ride 0 it stands directly under the
// parent; ride 1 puts it on a lift and any other value on a turntable. For a ride, the moving base
// takes the spot's position and becomes the enemy's parent, so the enemy is carried along.
FpsEnemy* BuildEnemy(const EnemySpot& spot, const EnemyTuning& tuning, const std::string& name,
                     Transform* parent, const FigureDress& dress) {
  Transform* holder = parent;
  Vec3 at = spot.position;
  if (spot.ride != 0) {
    // The platform carries the enemy: a lift goes up and down, a turntable turns.
    GameObject* base = GameObject::Create(spot.ride == 1 ? "Lift" : "Turntable", parent);
    base->transform()->localPosition = spot.position;
    // Lowered by half its 0.3 thickness, so that the top of the deck is level with the base's
    // origin, where the enemy is put. The collider below has the same size; change both together.
    GameObject* deck = SceneryBlocks::MeshPiece(base->transform(), "Deck", meshes::Box(Vec3(3, 0.3f, 3)),
                                                Vec3(0, -0.15f, 0), {0.4f, 0.42f, 0.45f, 1});
    deck->AddComponent<BoxCollider>()->SetSize(Vec3(3, 0.3f, 3));
    StandingLight::Attach(deck, 0.3f);
    if (spot.ride == 1) {
      auto* tween = base->AddComponent<ValueTween>();
      tween->id = "lift";
      tween->property = TweenProperty::LocalPosition;
      // The tween writes the local position itself, not an offset, so both ends must contain the
      // spot's position. A spot at height 2 travels between 2 and 6.
      tween->from = Vec4(spot.position, 0);
      tween->to = Vec4(spot.position + Vec3(0, 4, 0), 0);
      tween->duration = 5;
      tween->ease = TweenEase::InOutQuad;
      tween->yoyo = true;
      tween->autoPlay = true;
    } else {
      base->AddComponent<Rotate>()->speed = 0.25f;
    }
    holder = base->transform();
    // The base already stands at the spot; keeping the position here as well would count it twice.
    at = Vec3(0);
  }
  FpsEnemy* e = FpsEnemy::Build(name, at, spot.yaw, holder, dress);
  BlobShadow::Attach(e->gameObject(), 0.6f);
  StandingLight::Attach(e->gameObject(), 1.0f);
  // A rider is pinned to the base's origin once it is built, whatever Build made of the position
  // it was given.
  if (spot.ride != 0) e->gameObject()->transform()->localPosition = Vec3(0);
  tuning.Apply(spot.alertness, spot.damageShare, e->difficulty);
  e->patrolPoints = spot.patrol;
  e->coverPoints = spot.cover;
  // The same name gives the same seed within a run, so Enemy0 of one set-up shares its seed with
  // Enemy0 of the next. The standard does not promise equal hashes between runs or libraries.
  e->seed = static_cast<uint32_t>(std::hash<std::string>{}(name));
  // The manager is looked up at the moment of death, not captured here, because Controls creates
  // it after the enemies are built.
  e->onDeath = [] {
    if (GameManager* g = GameManager::Instance.get()) g->OnDieEnemy();
  };
  return e;
}

}  // namespace

// Runs the steps in an order they depend on. Player makes the weapon pose that Cameras and
// ScopeOnWeapons use; Controls makes the canvas, the input object and the manager that Hud,
// Briefing and RateQuestion attach to; HandOver comes last, since it passes on what the others
// left in the fields. A new step belongs after those whose fields it reads.
void MissionSceneBuilder::Build(const MissionSceneLayout& plan, const MissionLook& look,
                                const std::function<void(Transform* world)>& scenery) {
  // The builder lives only for this call. Whatever the scene needs later has to be stored in a
  // component or captured as a handle, not reached through the builder.
  MissionSceneBuilder b(plan);
  b.SkyAndSun(look);
  b.World(scenery);
  b.Setups();
  b.Player();
  b.Cameras();
  b.Controls();
  b.Hud();
  b.ScopeOnWeapons();
  b.Briefing();
  b.RateQuestion();
  b.HandOver();
}

void MissionSceneBuilder::SkyAndSun(const MissionLook& look) {
  // Goes before the assignments, which it would otherwise undo.
  RenderSettings::Reset();
  RenderSettings::skyTopColor = look.skyTop;
  RenderSettings::skyHorizonColor = look.skyHorizon;
  RenderSettings::ambientColor = look.ambient;
  // Fog is on for every look. A mission that should seem clear has to move fogStart and fogEnd far
  // out.
  RenderSettings::fog = true;
  RenderSettings::fogColor = look.fogColor;
  RenderSettings::fogStart = look.fogStart;
  RenderSettings::fogEnd = look.fogEnd;
  RenderSettings::sunDisc = true;
  RenderSettings::clouds = look.clouds;
  RenderSettings::night = look.night;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->localRotation = math::Euler(look.sunEuler);
  auto* light = sun->AddComponent<Light>();
  light->color = look.sunColor;
  light->intensity = look.sunIntensity;
}

// The merge comes after the scenery callback, so it sees all the pieces that the callback put
// under the world. Enemies and their cover walls hang under the separate "Missions" root and stay
// out of it, which leaves them free to move and to be switched with their set-up. An empty
// callback is allowed and gives an empty world.
void MissionSceneBuilder::World(const std::function<void(Transform* world)>& scenery) {
  GameObject* world = GameObject::Create("World");
  if (scenery) scenery(world->transform());
  SceneryMerge::Merge(world);
}

// Turns every set-up of the plan into a root object with its enemies, and a Missions entry that
// points to it. The entries are in plan order, so an index into the plan's set-ups is also the
// index of the entry that HandOver gives to the manager.
void MissionSceneBuilder::Setups() {
  // The set-ups, each under its own root; the controller switches on the active one.
  GameObject* setups = GameObject::Create("Missions");
  for (size_t id = 0; id < plan_.setups.size(); ++id) {
    const MissionSetupLayout& s = plan_.setups[id];
    GameObject* root = GameObject::Create(s.name, setups->transform());
    Missions m;
    m.name = s.name;
    m.missionObject = root;
    m.totalTarget = s.totalTarget;
    m.showLerpCam = s.showLerpCam;
    // The start is optional. Without one, startPos is not assigned and no cover walls are built
    // either, since they are turned toward the start.
    if (s.start) {
      GameObject* start = GameObject::Create("Start", root->transform());
      start->transform()->localPosition = *s.start;
      start->transform()->localRotation = math::Euler(0, s.startYaw, 0);
      m.startPos = start;
    }
    if (s.lerpCamTarget) {
      GameObject* fly = GameObject::Create("FlyOverTarget", root->transform());
      fly->transform()->localPosition = *s.lerpCamTarget;
      // The fly-over target has a full rotation of its own, unlike the start, which is turned by
      // yaw alone.
      fly->transform()->localRotation = math::Euler(s.lerpCamEuler);
      m.lerpCamTarget = fly;
    }
    GameObject* enemies = GameObject::Create("Enemies", root->transform());
    for (size_t k = 0; k < s.enemies.size(); ++k) {
      // Enemies are numbered from 0 within their set-up, and targetEnemy refers to that number. A
      // value outside the list, such as -1, marks nobody as the target.
      FpsEnemy* e =
          BuildEnemy(s.enemies[k], plan_.enemyTuning, "Enemy" + std::to_string(k), enemies->transform(),
                     EnemyDress::For(plan_.scene, static_cast<int>(k) == s.targetEnemy));
      if (static_cast<int>(k) == s.targetEnemy) {
        // The mark sits at chest height so the briefing's view takes in the head.
        GameObject* mark = GameObject::Create("TargetMark", e->transform());
        mark->transform()->localPosition = Vec3(0, 0.65f, 0);
        // The mark is a child of the enemy, so it follows a patrolling or riding target.
        mark->tag = "Target";
      }
      // Sandbags between its cover point and the player's perch: low enough that a sniper above sees a
      // crouching head over them.
      if (!s.enemies[k].cover.empty() && s.start) {
        // The wall guards the first cover point; further points in the list get none.
        Vec3 c = s.enemies[k].cover[0];
        Vec3 toPlayer = *s.start - c;
        // With the height removed, the direction runs along the ground. Otherwise a high perch
        // would lift the wall off the cover point's level.
        toPlayer.y = 0;
        // A start right above the cover point leaves no direction, and normalising a zero vector
        // would give NaN. The tiny vector is then kept as it is, and the wall stands practically
        // on the cover point.
        if (glm::length(toPlayer) > 1e-3f) toPlayer = glm::normalize(toPlayer);
        // Yaw is measured from +z toward +x: a player due +z of the cover gives 0 degrees, one due
        // +x gives 90. This turns the wall's long 2.2 side across the line to the player.
        float wallYaw = std::atan2(toPlayer.x, toPlayer.z) * math::Rad2Deg;
        // The centre is 1.2 toward the player and 0.4 up, half the wall's height, so its foot is
        // level with the cover point. Cover at (0, 0, 0) and a start at (0, 10, 20) give a centre
        // of (0, 0.4, 1.2) and a yaw of 0.
        SceneryBlocks::Block(root->transform(), "Cover", c + toPlayer * 1.2f + Vec3(0, 0.4f, 0),
                             Vec3(2.2f, 0.8f, 0.6f), {0.5f, 0.48f, 0.44f, 1}, wallYaw);
      }
    }
    // Each set-up is left switched off, the first one too.
    root->SetActive(false);
    entries_.push_back(std::move(m));
  }
}

void MissionSceneBuilder::Player() {
  // The player and the selected weapon.
  Vec3 firstStart = !plan_.setups.empty() && plan_.setups[0].start ? *plan_.setups[0].start : Vec3(0, 1, 0);
  // If the plan has no set-up, or the first has no start, the player is built at (0, 1, 0).
  player_ = FpsPlayer::Build(firstStart);
  // The failure flag is static, so the check for an instance keeps a death without a running
  // manager from setting it.
  player_->onDeath = [] {
    if (GameManager::Instance) GameManager::isMissionFailed = true;
  };
  // Awake has not run yet inside the builder, so the view is found by name.
  Transform* view = player_->transform()->Find("MainCamera");
  GameObject* sway = GameObject::Create("Sway", view);
  stability_ = sway->AddComponent<WeaponStability>();
  stability_->aimView = view->gameObject();
  // The carried weapons hang under this node. ScopeOnWeapons finds them through it and
  // PlayerAnimations receives it as its weapon.
  pose_ = GameObject::Create("WeaponPose", view);
  pose_->tag = "Weapon";
  StandingLight::Attach(pose_, 0);
  // Every weapon of the game once, the store's equipped one first, in its skin; the arsenal's selected
  // weapon is carried too.
  weapon_ = Unlok_Wepons::Attach(player_, pose_->transform())->CarrySelected();
}

void MissionSceneBuilder::Cameras() {
  // Cameras: the fly-over, the bullet film and the briefing's view of the target.
  lerpCam_ = GameObject::Create("LerpCam");
  auto* lc = lerpCam_->AddComponent<Camera>();
  // The camera depths in this scene rank the views: 10 for the fly-over, 20 for the bullet film
  // and 40 for the briefing's target view. Keep that order when changing one.
  lc->depth = 10;
  lerpCam_->SetActive(false);
  GameObject* bulletCamGo = GameObject::Create("BulletCam");
  auto* bc = bulletCamGo->AddComponent<Camera>();
  bc->depth = 20;
  // A very short near distance, so that a bullet right in front of the lens is not cut away.
  bc->nearClipPlane = 0.01f;
  bc->fieldOfView = 45;
  // Both the camera and its object start off, so the film shows once both are switched on.
  bc->SetEnabled(false);
  bulletCamGo->SetActive(false);

  GameObject* shooterGo = GameObject::Create("ShootBullet");
  auto* shooter = shooterGo->AddComponent<ShootBullet>();
  shooter->BulletCam = bc;
  // Null when there is no weapon or it has no muzzle; the subscription below fills it in on a
  // switch to a weapon that has one.
  shooter->bulletinitPos = weapon_ && weapon_->muzzle() ? weapon_->muzzle()->gameObject() : nullptr;
  // The film starts at the muzzle of the weapon in hand, which the kit picks only when play begins
  // and the player may switch at any time.
  Handle<WeaponOrder> order = player_->GetComponent<WeaponOrder>();
  // Needs the player's WeaponOrder, so Player must have run. The callback checks its handles each
  // time, since the objects may be gone by then. Switching to a weapon without a muzzle keeps the
  // previous starting point.
  order->switched.Subscribe(shooter, [shooter = Handle<ShootBullet>(shooter), order](int) {
    FpsWeapon* held = order ? order->currentWeapon() : nullptr;
    if (ShootBullet* s = shooter.get(); s && held && held->muzzle())
      s->bulletinitPos = held->muzzle()->gameObject();
  });
  // Read once while the scene is built; a change to the setting during play does not reach this
  // shooter.
  shooter->isActivateLastBullet = GlobalValue::BulletCamOnFinalKill();

  GameObject* animGo = GameObject::Create("PlayerAnimations");
  animGo->AddComponent<PlayerAnimations>()->Weapon = pose_;
}

// Makes the main canvas, the scope picture and the in-play controls, and with them the
// MissionControls and GameManager objects that the buttons call. The later steps draw on the
// canvas and use both objects.
void MissionSceneBuilder::Controls() {
  // The interface.
  canvas_ = UiFactory::Canvas("Canvas", 10);
  scope_ = GameObject::Create("Scope", canvas_->transform());
  // The texture name has to match the one MissionPictures registers. ScopeOnWeapons gives this
  // object to each weapon's scope handler.
  scope_->AddComponent<ScreenOverlay>()->texture = "sniper_reticle";
  scope_->SetActive(false);

  controls_ = UiFactory::Node("Controls", canvas_->transform(), {0.5f, 0.5f}, {0, 0}, {1280, 720});
  // Replaces the fixed 1280 by 720 with the size of the canvas, so that buttons anchored to a
  // corner stay at that corner on other screen shapes.
  controls_->GetComponent<RectTransform>()->SetStretch();
  GameObject* counterBox =
      UiFactory::Panel("Counter", controls_->transform(), {0.5f, 0}, {0, 44}, {220, 56}, UiStyle::kPanel);
  if (auto* img = counterBox->GetComponent<Image>()) {
    img->cornerRadius = 12;
    // Lets touches pass through the box, so it does not block what lies behind it.
    img->raycastTarget = false;
  }
  counter_ = Ui::Line(counterBox->transform(), "Target", "0/0", {0.5f, 0.5f}, {0, 0}, {200, 50},
                      UiStyle::kHeadingSize - 10, UiStyle::kAccent);
  counter_->bold = true;
  GameObject* dot =
      UiFactory::Panel("Crosshair", controls_->transform(), {0.5f, 0.5f}, {0, 0}, {6, 6}, {1, 1, 1, 0.8f});
  if (auto* img = dot->GetComponent<Image>()) {
    img->cornerRadius = 3;
    img->raycastTarget = false;
  }
  inputs_ = GameObject::Create("MissionControls")->AddComponent<MissionControls>();
  // The button callbacks outlive this builder. They hold a handle and test it, so a press after
  // the object is gone does nothing.
  Handle<MissionControls> in = inputs_;
  // Makes a button of equal width and height with a corner radius of half its size, which gives a
  // circle: 150 across has a radius of 75. It captures by reference and must therefore not be kept
  // beyond this method.
  auto round = [&](const std::string& name, const std::string& label, Vec2 anchor, Vec2 pos, float size) {
    Button* b = UiStyle::MakeButton(name, controls_->transform(), label, anchor, pos, {size, size});
    if (auto* img = b->GetComponent<Image>()) img->cornerRadius = size * 0.5f;
    return b;
  };
  // Touch buttons do not act on the weapon directly. They press a named virtual button on
  // MissionControls, so the names here must be ones it knows.
  Ui::Bind(round("FireButton", "FIRE", {1, 1}, {-110, -120}, 150), [in] {
    if (in) in->PressVirtual("Fire");
  });
  Ui::Bind(round("ZoomButton", "ZOOM", {1, 1}, {-260, -70}, 100), [in] {
    if (in) in->PressVirtual("Zoom");
  });
  Ui::Bind(round("ReloadButton", "R", {1, 1}, {-110, -290}, 90), [in] {
    if (in) in->PressVirtual("Reload");
  });
  // Created here because the pause and auto-fire buttons need it, and Briefing and RateQuestion
  // take handles to it later. Its missions, texts and panels are not set until HandOver.
  GameObject* managerGo = GameObject::Create("GameManager");
  game_ = managerGo->AddComponent<GameManager>();
  Handle<GameManager> gm = game_;
  Ui::Bind(round("PauseButton", "II", {0, 0}, {60, 60}, 72), [gm] {
    if (gm) gm->BtnPause();
  });
  // The label is empty because an icon fills the button. No picture is chosen here; the image goes
  // to the manager in HandOver.
  Button* autoFire = round("AutoFireButton", "", {0, 1}, {80, -200}, 96);
  Ui::Bind(autoFire, [gm] {
    if (gm) gm->SetAutoFire();
  });
  GameObject* icon = UiFactory::Node("Icon", autoFire->transform(), {0.5f, 0.5f}, {0, -6}, {64, 64});
  autoFireIcon_ = icon->AddComponent<Image>();
  // The icon lies over the button and would otherwise catch the touch meant for it.
  autoFireIcon_->raycastTarget = false;
  Ui::Line(autoFire->transform(), "Caption", "AUTO", {0.5f, 1}, {0, -12}, {90, 20}, UiStyle::kSmallSize - 4);
  GameObject* sliderGo =
      UiFactory::Node("ZoomSlider", controls_->transform(), {1, 0.5f}, {-40, 0}, {28, 300});
  GameObject* track = UiFactory::Fill("Track", sliderGo->transform(), {0.1f, 0.12f, 0.16f, 0.7f});
  if (auto* img = track->GetComponent<Image>()) img->cornerRadius = 10;
  // Upright: the top end is the narrowest view, the bottom the scope's widest.
  zoomSlider_ = sliderGo->AddComponent<Slider>();
  // Values grow downward, so the top is 10, the bottom 100 and the middle 55.
  zoomSlider_->direction = SliderDirection::TopToBottom;
  zoomSlider_->SetRange(10, 100);
  GameObject* handle =
      UiFactory::Panel("Handle", sliderGo->transform(), {0.5f, 0.5f}, {0, 0}, {40, 24}, UiStyle::kAccent);
  zoomSlider_->handleRect = handle->GetComponent<RectTransform>();
  // Comes after SetRange, so that 100 lies within the range. The slider starts at its bottom end.
  zoomSlider_->SetValue(100);
  Ui::Line(sliderGo->transform(), "Caption", "ZOOM", {0.5f, 0}, {0, -20}, {90, 24}, UiStyle::kSmallSize);
  // Collects the controls that belong to touch play by looking up their names. A button renamed
  // above but not here is not found and is silently left out of the list.
  for (const char* name :
       {"FireButton", "ZoomButton", "ReloadButton", "PauseButton", "AutoFireButton", "ZoomSlider"})
    if (Transform* t = controls_->transform()->Find(name)) inputs_->touchOnly.emplace_back(t->gameObject());
}

// Builds the play display and gives each changing part to MissionHud. Health, ammunition and the
// auto-fire line are left switched on; the flash, reload, empty, breath, arrow, marker, kill and
// goal parts start switched off. Needs the canvas and controls from Controls, and the player and
// stability from Player.
void MissionSceneBuilder::Hud() {
  // Over the view and under the popups; it shows while the in-play controls do.
  GameObject* hud = UiFactory::Node("Hud", canvas_->transform(), {0.5f, 0.5f}, {0, 0}, {1280, 720});
  hud->GetComponent<RectTransform>()->SetStretch();
  Transform* h = hud->transform();
  // The script sits on an object of its own, not under the root it is given, so hiding that root
  // does not switch the script off as well.
  auto* m = GameObject::Create("MissionHud")->AddComponent<MissionHud>();
  m->root = hud;
  m->controls = controls_;
  m->player = player_;
  m->weapons = player_->GetComponent<WeaponOrder>();
  m->stability = stability_;
  // Makes a dark rounded back with a coloured fill over it and returns the fill's image, not the
  // back, because the fill is the part that shows the amount. The radius is half the height, so an
  // 18 high bar has ends of radius 9.
  auto bar = [](const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, Color color) {
    GameObject* back = UiFactory::Panel(name, parent, anchor, pos, size, {0.05f, 0.06f, 0.08f, 0.7f});
    auto* bg = back->GetComponent<Image>();
    bg->raycastTarget = false;
    bg->cornerRadius = size.y * 0.5f;
    GameObject* fill = UiFactory::Fill("Fill", back->transform(), color);
    auto* img = fill->GetComponent<Image>();
    img->type = ImageType::Filled;
    img->raycastTarget = false;
    img->cornerRadius = size.y * 0.5f;
    return img;
  };

  // The red flash of a hit taken, drawn first so that the rest reads over it.
  GameObject* flash = UiFactory::Fill("HitFlash", h, {0.85f, 0.05f, 0.03f, 0.55f});
  auto* flashImg = flash->GetComponent<Image>();
  flashImg->type = ImageType::Vignette;
  flashImg->raycastTarget = false;
  flash->SetActive(false);
  m->hitFlash = flash;

  // Hit points at the bottom left of centre, ammunition at the right, the corners left to touch.
  Ui::Line(h, "HealthCaption", "HEALTH", {0.5f, 1}, {-330, -74}, {120, 22}, UiStyle::kSmallSize - 2,
           UiStyle::kMuted, TextAnchor::MiddleLeft);
  m->healthFill = bar("HealthBar", h, {0.5f, 1}, {-280, -46}, {220, 18}, {0.35f, 0.85f, 0.4f, 1});
  m->health = Ui::Line(h, "Health", "100", {0.5f, 1}, {-130, -46}, {80, 40}, UiStyle::kBodySize + 4,
                       UiStyle::kText, TextAnchor::MiddleLeft);
  m->health->bold = true;
  Ui::Line(h, "AmmoCaption", "AMMO", {0.5f, 1}, {250, -74}, {160, 22}, UiStyle::kSmallSize - 2,
           UiStyle::kMuted, TextAnchor::MiddleRight);
  m->ammo = Ui::Line(h, "Ammo", "0 / 0", {0.5f, 1}, {250, -46}, {160, 40}, UiStyle::kBodySize + 4,
                     UiStyle::kText, TextAnchor::MiddleRight);
  m->ammo->bold = true;
  GameObject* autoFire = UiFactory::Node("AutoFire", h, {0.5f, 1}, {0, -46}, {200, 30});
  Ui::Line(autoFire->transform(), "Text", "AUTO FIRE", {0.5f, 0.5f}, {0, 0}, {200, 30}, UiStyle::kSmallSize,
           UiStyle::kAccent)
      ->bold = true;
  m->autoFire = autoFire;

  // Under the crosshair: the reload, the empty rifle, the breath.
  GameObject* reload = UiFactory::Node("Reload", h, {0.5f, 0.5f}, {0, 64}, {180, 40});
  Ui::Line(reload->transform(), "Caption", "RELOADING", {0.5f, 0}, {0, 8}, {180, 20},
           UiStyle::kSmallSize - 2);
  m->reloadFill = bar("Bar", reload->transform(), {0.5f, 0}, {0, 28}, {160, 8}, UiStyle::kAccent);
  reload->SetActive(false);
  m->reload = reload;
  Text* empty = Ui::Line(h, "OutOfAmmo", "Out of ammunition", {0.5f, 0.5f}, {0, 110}, {400, 36},
                         UiStyle::kBodySize, UiStyle::kDanger);
  empty->bold = true;
  // The text and its object are one and the same here, so hiding the object hides the message. The
  // kill text below works the same way.
  empty->gameObject()->SetActive(false);
  m->outOfAmmo = empty->gameObject();
  GameObject* breath = UiFactory::Node("Breath", h, {0.5f, 0.5f}, {0, 150}, {180, 36});
  Ui::Line(breath->transform(), "Caption", "BREATH", {0.5f, 0}, {0, 8}, {180, 20}, UiStyle::kSmallSize - 2,
           UiStyle::kMuted);
  m->breathFill = bar("Bar", breath->transform(), {0.5f, 0}, {0, 26}, {160, 8}, {0.55f, 0.8f, 1, 1});
  breath->SetActive(false);
  m->breath = breath;

  // The shooter's mark on a ring round the crosshair, with where he stands in words.
  GameObject* arrow = UiFactory::Panel("HitArrow", h, {0.5f, 0.5f}, {0, -170}, {30, 30}, UiStyle::kDanger);
  if (auto* img = arrow->GetComponent<Image>()) {
    img->cornerRadius = 15;
    img->raycastTarget = false;
    img->borderWidth = 3;
    img->borderColor = {1, 0.85f, 0.8f, 1};
  }
  m->hitArrowText = Ui::Line(arrow->transform(), "Text", "", {0.5f, 1}, {0, 14}, {160, 22},
                             UiStyle::kSmallSize - 2, UiStyle::kDanger);
  arrow->SetActive(false);
  m->hitArrow = arrow;

  // The hit marker: a white cross on the crosshair, a larger red one with a word for a head shot.
  GameObject* marker = UiFactory::Node("HitMarker", h, {0.5f, 0.5f}, {0, 0}, {80, 80});
  Ui::Line(marker->transform(), "Cross", "\u00d7", {0.5f, 0.5f}, {0, -3}, {80, 80}, 64)->bold = true;
  // A child of the marker, so it can show only while the marker does. A body hit needs the marker
  // alone; a head shot adds this larger cross over the white one.
  GameObject* head = UiFactory::Node("Head", marker->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
  Ui::Line(head->transform(), "Cross", "\u00d7", {0.5f, 0.5f}, {0, -4}, {120, 120}, 96, UiStyle::kDanger)
      ->bold = true;
  Ui::Line(head->transform(), "Text", "HEADSHOT", {0.5f, 1}, {0, 10}, {200, 26}, UiStyle::kSmallSize,
           UiStyle::kDanger)
      ->bold = true;
  // Head and marker are switched off separately, so that switching the marker on does not bring
  // the head shot sign with it.
  head->SetActive(false);
  marker->SetActive(false);
  m->hitMarker = marker;
  m->headMarker = head;

  // The kill confirmation above the crosshair, the goal banner under the counter.
  m->killText = Ui::Line(h, "Kill", "Target down", {0.5f, 0.5f}, {0, -100}, {400, 44}, UiStyle::kBodySize + 6,
                         UiStyle::kAccent);
  m->killText->bold = true;
  m->kill = m->killText->gameObject();
  m->kill->SetActive(false);
  GameObject* goal = UiFactory::Panel("Goal", h, {0.5f, 0}, {0, 124}, {600, 64}, UiStyle::kPanel);
  if (auto* img = goal->GetComponent<Image>()) {
    img->cornerRadius = 14;
    img->raycastTarget = false;
    img->borderWidth = 2;
    img->borderColor = UiStyle::kAccent;
  }
  m->goalText =
      Ui::Line(goal->transform(), "Text", "", {0.5f, 0.5f}, {0, 0}, {580, 56}, UiStyle::kBodySize + 4);
  m->goalText->bold = true;
  goal->SetActive(false);
  m->goal = goal;
}

// Runs after Player, which fills the weapon pose, and after Controls, which makes the scope and
// the slider. The search includes inactive children, so weapons that are not in hand are set up as
// well.
void MissionSceneBuilder::ScopeOnWeapons() {
  // Every weapon the player can carry shows the scope.
  for (FpsWeapon* w : pose_->GetComponentsInChildren<FpsWeapon>(true)) {
    // An existing handler is reused, so a weapon does not end up with two; either way it gets this
    // scene's scope and slider.
    auto* scopeHandler = w->GetComponent<ScopeHandler>();
    if (!scopeHandler) scopeHandler = w->gameObject()->AddComponent<ScopeHandler>();
    scopeHandler->scopeImage = scope_;
    scopeHandler->zoomSlider = zoomSlider_;
    // The magazine slides home as the weapon comes up.
    if (Transform* mag = w->transform()->Find("Magazine"); mag && !w->GetComponent<ReloadHandler>()) {
      // Added when the weapon has a part named "Magazine" and no ReloadHandler yet; one that
      // brings its own keeps it.
      auto* tween = mag->gameObject()->AddComponent<ValueTween>();
      tween->id = "1";
      tween->property = TweenProperty::LocalPosition;
      // The resting place is read here, before any tween has moved the magazine. One resting at y
      // -0.05 starts at -0.14 and slides up to -0.05 in 0.35 seconds.
      tween->to = Vec4(mag->localPosition, 0);
      tween->from = Vec4(mag->localPosition + Vec3(0, -0.09f, 0), 0);
      tween->duration = 0.35f;
      tween->ease = TweenEase::OutQuad;
      w->gameObject()->AddComponent<ReloadHandler>()->mag = mag->gameObject();
    }
  }
}

// Builds the screen shown before play: the mission card, the key list and the frame round the
// target view. Number, title and detail stay blank here; HandOver passes those texts to the
// manager. Needs the canvas and the manager from Controls.
void MissionSceneBuilder::Briefing() {
  // The briefing.
  brief_ = UiFactory::Node("Briefing", canvas_->transform(), {0.5f, 0.5f}, {0, 0}, {1280, 720});
  brief_->GetComponent<RectTransform>()->SetStretch();
  GameObject* card = UiFactory::Panel(
      "Card", brief_->transform(), {0, 1}, {330, -230}, {580, 400},
      {UiStyle::kPanel.x, UiStyle::kPanel.y, UiStyle::kPanel.z, 1});  // solid: no scenery through it
  if (auto* img = card->GetComponent<Image>()) {
    img->cornerRadius = 16;
    img->borderWidth = 2;
    img->borderColor = UiStyle::kAccent;
  }
  missionNo_ = Ui::Line(card->transform(), "MissionNo", "", {0, 0}, {150, 36}, {260, 40}, UiStyle::kBodySize,
                        UiStyle::kAccent, TextAnchor::MiddleLeft);
  missionNo_->bold = true;
  title_ = Ui::Line(card->transform(), "Title", "", {0, 0}, {290, 86}, {540, 50}, UiStyle::kHeadingSize - 8,
                    UiStyle::kText, TextAnchor::MiddleLeft);
  title_->bold = true;
  detail_ = Ui::Line(card->transform(), "Detail", "", {0, 0}, {290, 200}, {540, 160}, UiStyle::kBodySize - 4,
                     UiStyle::kMuted, TextAnchor::UpperLeft);
  detail_->shrinkToFit = true;  // the whole description shows, however long, above the start button
  start_ = UiStyle::MakeButton("StartButton", card->transform(), "Start", {0.5f, 1}, {0, -50}, {260, 64});
  // The keys, beside the card; the controller shows them on the game's first mission.
  GameObject* keys =
      UiFactory::Panel("Keys", brief_->transform(), {0, 1}, {330, -582}, {580, 256}, UiStyle::kPanel);
  // Centred 582 above the bottom edge and 256 high, the panel reaches from 454 to 710. That leaves
  // 24 above the card, whose top is at 430, and 10 below the upper edge of a 720 high canvas.
  if (auto* img = keys->GetComponent<Image>()) {
    img->cornerRadius = 12;
    img->raycastTarget = false;
  }
  Ui::Line(keys->transform(), "Heading", "Keys", {0, 0}, {60, 22}, {100, 30}, UiStyle::kSmallSize,
           UiStyle::kAccent, TextAnchor::MiddleLeft)
      ->bold = true;
  Ui::Line(keys->transform(), "Text", MissionControls::KeyLegend(), {0.5f, 0}, {0, 140}, {556, 210},
           UiStyle::kSmallSize - 2, UiStyle::kText, TextAnchor::UpperLeft);
  keys->SetActive(false);
  keys_ = keys;
  Handle<GameManager> gm = game_;
  Ui::Bind(start_, [gm] {
    if (gm) gm->StartTheGame();
  });
  // The fill is fully transparent and only the border is drawn, so the target camera's picture can
  // be seen inside it.
  GameObject* frame =
      UiFactory::Panel("TargetFrame", brief_->transform(), {1, 1}, {-230, -250}, {380, 300}, {0, 0, 0, 0});
  if (auto* img = frame->GetComponent<Image>()) {
    img->borderWidth = 3;
    img->borderColor = UiStyle::kAccent;
    img->raycastTarget = false;
  }
  Ui::Line(frame->transform(), "Caption", "TARGET", {0.5f, 0}, {0, 18}, {200, 28}, UiStyle::kSmallSize,
           UiStyle::kAccent);
  GameObject* targetCam = GameObject::Create("TargetCam");
  auto* tc = targetCam->AddComponent<Camera>();
  tc->depth = 40;
  tc->fieldOfView = 35;
  // The frame's rectangle as fractions of 1280 by 720, measured from the bottom left. Its centre
  // is 230 from the right and it is 380 wide, so its left edge is at 1280 - 420 = 860, or about
  // 0.67; its bottom edge is at 250 - 150 = 100, or about 0.14. Move or resize the frame and these
  // numbers must follow.
  tc->viewport = Vec4((1280 - 420) / 1280.0f, (250 - 150) / 720.0f, 380 / 1280.0f, 300 / 720.0f);
  auto* tcs = targetCam->AddComponent<TargetCamScript>();
  // The script gets the briefing's root and the frame, which ties the target view to both.
  tcs->visibleWhile = brief_;
  tcs->frame = frame;
}

// The question has a canvas of its own, given 40 where the main one has 10, and a half-dark veil
// between the panel and the scene. The whole canvas starts switched off, and HandOver passes it to
// both the manager and the controls.
void MissionSceneBuilder::RateQuestion() {
  // The rating question.
  rate_ = UiFactory::Canvas("RateUs", 40);
  UiFactory::Fill("Veil", rate_->transform(), {0, 0, 0, 0.5f});
  GameObject* ratePanel =
      UiFactory::Panel("Panel", rate_->transform(), {0.5f, 0.5f}, {0, 0}, {560, 280}, UiStyle::kPanel);
  if (auto* img = ratePanel->GetComponent<Image>()) img->cornerRadius = 16;
  Ui::Line(ratePanel->transform(), "Question", "Enjoying Longshot? Rate it!", {0.5f, 0}, {0, 70}, {520, 60},
           UiStyle::kHeadingSize - 14);
  Handle<GameManager> gm = game_;
  Ui::Bind(
      UiStyle::MakeButton("YesButton", ratePanel->transform(), "Rate now", {0.5f, 1}, {-130, -70}, {230, 64}),
      [gm] {
        if (gm) gm->RateYes();
      });
  // This button is kept, unlike the other, because HandOver names it as the panel's first button.
  rateNo_ = Ui::Bind(
      UiStyle::MakeButton("NoButton", ratePanel->transform(), "Not now", {0.5f, 1}, {130, -70}, {230, 64}),
      [gm] {
        if (gm) gm->RateNo();
      });
  rate_->SetActive(false);
}

// Gives the manager and the controls what the earlier steps made, so it must stay the last step: a
// field filled afterwards would not reach them. Awake has not run at this point, so the manager
// finds these set when it does.
void MissionSceneBuilder::HandOver() {
  game_->missions = entries_;
  game_->txtTarget = counter_;
  game_->player = player_->gameObject();
  game_->imgAutoFire = autoFireIcon_;
  game_->winControls = controls_;
  game_->winRateUs = rate_;
  game_->winInstruction = brief_;
  game_->keyLegend = keys_;
  game_->missionNoText = missionNo_;
  game_->missionTitleText = title_;
  game_->missionDetailText = detail_;
  game_->lerpCam = lerpCam_;
  game_->headShotScore = plan_.headShotScore;
  game_->bodyShotScore = plan_.bodyShotScore;
  // The controls need these to work the briefing and the rating question, as well as the play
  // buttons they already have.
  inputs_->startButton = start_;
  inputs_->rateUsPanel = rate_;
  inputs_->rateFirstButton = rateNo_;
}

}  // namespace ls

// Mission scene pieces shared by every group's scene.
#include "scenes/MissionSceneKit.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ValueTween.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/IronSights.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/TextureLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiStyle.h"
#include "play/AutoFire.h"
#include "play/BulletScript.h"
#include "play/GameManager.h"
#include "play/MissionControls.h"
#include "play/PlayerAnimations.h"
#include "play/PopupGameplay.h"
#include "play/ReloadHandler.h"
#include "play/Rotate.h"
#include "play/ScopeHandler.h"
#include "play/ShootBullet.h"
#include "play/TargetCamScript.h"
#include "play/WeaponStability.h"
#include "weapons/Unlok_Wepons.h"
#include "weapons/WeaponsManager.h"

namespace ls {

namespace {

void Pixel(float* c, float r, float g, float b, float a) {
  c[0] = r;
  c[1] = g;
  c[2] = b;
  c[3] = a;
}

// The kit's pictures are drawn about their centre (u and v in -1..1); what a pixel leaves unset is clear.
template <class F>
TextureImage MakeImage(int w, int h, F pixel) {
  return TextureLibrary::Paint(w, h, [&pixel](float u, float v, float* c) {
    c[0] = c[1] = c[2] = c[3] = 0;
    pixel(u * 2 - 1, v * 2 - 1, c);
  });
}

// The sniper reticle: a clear lens with fine cross hairs, heavy outer posts, mil dots, a faint lens
// tint toward the rim, and black outside the lens.
TextureImage Reticle() {
  return MakeImage(512, 512, [](float u, float v, float* c) {
    float r = std::sqrt(u * u + v * v);
    if (r > 0.96f) return Pixel(c, 0, 0, 0, 1);
    if (r > 0.93f) return Pixel(c, 0.05f, 0.05f, 0.06f, 1);
    float au = std::abs(u), av = std::abs(v);
    float fine = 0.0035f, heavy = 0.014f;
    bool hair = (av < fine && au < 0.6f) || (au < fine && av < 0.6f);
    bool post = (av < heavy && au >= 0.6f) || (au < heavy && av >= 0.6f && v > 0);
    bool dot = false;
    for (int k = 1; k <= 4; ++k) {
      float d = 0.12f * k;
      if (std::hypot(au - d, av) < 0.009f || std::hypot(au, av - d) < 0.009f) dot = true;
    }
    if (hair || post || dot) return Pixel(c, 0.02f, 0.02f, 0.02f, 1);
    if (r < 0.006f) return Pixel(c, 0.9f, 0.1f, 0.05f, 1);  // the red centre point
    float vignette = std::clamp((r - 0.7f) / 0.23f, 0.0f, 1.0f);
    Pixel(c, 0, 0.02f, 0.03f, 0.55f * vignette * vignette);
  });
}

// The auto-fire switch: a round target symbol, lit when on.
TextureImage AutoFireIcon(bool on) {
  return MakeImage(96, 96, [on](float u, float v, float* c) {
    float r = std::sqrt(u * u + v * v);
    float ring = std::abs(r - 0.62f) < 0.08f ? 1.0f : 0.0f;
    float inner = r < 0.2f ? 1.0f : 0.0f;
    float cross = (std::abs(u) < 0.05f || std::abs(v) < 0.05f) && r > 0.3f && r < 0.95f ? 1.0f : 0.0f;
    float a = std::max({ring, inner, cross});
    if (a <= 0) return Pixel(c, 0, 0, 0, 0);
    if (on) return Pixel(c, 1.0f, 0.62f, 0.16f, 1);
    Pixel(c, 0.55f, 0.58f, 0.62f, 0.9f);
  });
}

GameObject* MakeMesh(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 position,
                     Vec4 color, float yaw = 0) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->localPosition = position;
  g->transform()->localRotation = math::Euler(0, yaw, 0);
  auto* mr = g->AddComponent<MeshRenderer>();
  mr->mesh = std::move(mesh);
  mr->material.color = color;
  return g;
}

Text* Line(Transform* parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 pos,
           Vec2 size, float font, Color color = UiStyle::kText, TextAnchor align = TextAnchor::MiddleCenter) {
  Text* t = UiFactory::Label(name, parent, text, anchor, pos, size, font, color);
  t->alignment = align;
  t->shadow = true;
  return t;
}

template <class F>
Button* Bind(Button* b, F call) {
  b->onClick.Subscribe(b, call);
  return b;
}

// A popup's frame: a dark full-screen veil and a centred panel with a heading.
GameObject* PopupFrame(const std::string& name, const std::string& heading, Color headingColor,
                       PopupGameplay::Popup kind, PopupGameplay*& out) {
  GameObject* root = UiFactory::Canvas(name, 50);
  out = root->AddComponent<PopupGameplay>();
  out->popup = kind;
  UiFactory::Fill("Veil", root->transform(), {0, 0, 0, 0.55f});
  GameObject* panel =
      UiFactory::Panel("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {640, 560}, UiStyle::kPanel);
  if (auto* img = panel->GetComponent<Image>()) {
    img->cornerRadius = 18;
    img->borderWidth = 2;
    img->borderColor = headingColor;
  }
  Text* h = Line(panel->transform(), "Heading", heading, {0.5f, 0}, {0, 50}, {600, 60}, UiStyle::kHeadingSize,
                 headingColor);
  h->bold = true;
  return panel;
}

Button* PopupButton(Transform* panel, const std::string& name, const std::string& label, Vec2 pos,
                    Vec2 size = {260, 64}) {
  return UiStyle::MakeButton(name, panel, label, {0.5f, 0}, pos, size);
}

}  // namespace

void MissionSceneKit::RegisterTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  TextureLibrary::Register("sniper_reticle", Reticle);
  TextureLibrary::Register("autofire_on", [] { return AutoFireIcon(true); });
  TextureLibrary::Register("autofire_off", [] { return AutoFireIcon(false); });

  Templates::Register("PopupPause", [](Transform*) {
    PopupGameplay* p = nullptr;
    GameObject* panel = PopupFrame("PopupPause", "Paused", UiStyle::kAccent, PopupGameplay::Popup::Pause, p);
    p->txtPauseTarget =
        Line(panel->transform(), "Target", "", {0.5f, 0}, {0, 110}, {600, 36}, UiStyle::kBodySize);
    p->txtPauseDetail = Line(panel->transform(), "Detail", "", {0.5f, 0}, {0, 150}, {600, 36},
                             UiStyle::kSmallSize, UiStyle::kMuted);
    if (GameManager* g = GameManager::Instance.get()) {
      p->txtPauseTarget->text = "Targets down: " + g->CounterText();
      p->txtPauseDetail->text = "Take your time. The city keeps moving slowly.";
    }
    Handle<PopupGameplay> h = p;
    Bind(PopupButton(panel->transform(), "ResumeButton", "Resume", {0, 220}), [h] {
      if (h) h->BtnResume();
    });
    Bind(PopupButton(panel->transform(), "ReplayButton", "Restart", {-140, 300}), [h] {
      if (h) h->BtnReplay();
    });
    Bind(PopupButton(panel->transform(), "HomeButton", "Home", {140, 300}), [h] {
      if (h) h->BtnMainMenu();
    });
    Button* cam = Bind(PopupButton(panel->transform(), "BulletCamButton", "", {0, 380}, {560, 56}), [h] {
      if (h) h->BtnBulletCam();
    });
    if (Transform* t = cam->transform()->Find("Text"))
      p->txtBulletCam = t->gameObject()->GetComponent<Text>();
    return p->gameObject();
  });
  Templates::Register("PopupLevelComplete", [](Transform*) {
    PopupGameplay* p = nullptr;
    GameObject* panel = PopupFrame("PopupLevelComplete", "Mission complete", UiStyle::kAccent,
                                   PopupGameplay::Popup::LevelUp, p);
    const char* rows[4][2] = {{"MissionScore", "Targets"},
                              {"HeadshotScore", "Mission reward"},
                              {"BodyScore", "Clean shots"},
                              {"TotalScore", "Total coins"}};
    // The sharpshooter bonus sits above the total it goes into, so the column adds up as read.
    Text* values[4];
    for (int i = 0; i < 4; ++i) {
      float y = 110 + (i == 3 ? 4 : i) * 40.0f;
      Line(panel->transform(), std::string(rows[i][0]) + "Label", rows[i][1], {0.5f, 0}, {-120, y}, {300, 36},
           UiStyle::kBodySize, UiStyle::kMuted, TextAnchor::MiddleLeft);
      values[i] =
          Line(panel->transform(), rows[i][0], "0", {0.5f, 0}, {170, y}, {180, 36}, UiStyle::kBodySize,
               i == 3 ? UiStyle::kAccent : UiStyle::kText, TextAnchor::MiddleRight);
    }
    Line(panel->transform(), "BonusLabel", "Sharpshooter bonus", {0.5f, 0}, {-120, 230}, {300, 36},
         UiStyle::kBodySize, UiStyle::kMuted, TextAnchor::MiddleLeft);
    Text* bonus = Line(panel->transform(), "Bonus", "0", {0.5f, 0}, {170, 230}, {180, 36}, UiStyle::kBodySize,
                       UiStyle::kText, TextAnchor::MiddleRight);
    if (GameManager* g = GameManager::Instance.get()) bonus->text = std::to_string(g->headShotScore);
    p->txtMissionScore = values[0];
    p->txtHeadshotScore = values[1];
    p->txtBodyScore = values[2];
    p->txtTotalScore = values[3];
    Handle<PopupGameplay> h = p;
    Bind(PopupButton(panel->transform(), "NextButton", "Next", {-140, 330}), [h] {
      if (h) h->BtnNext();
    });
    Bind(PopupButton(panel->transform(), "ReplayButton", "Replay", {140, 330}), [h] {
      if (h) h->BtnReplay();
    });
    Bind(PopupButton(panel->transform(), "WatchVideoButton", "+500 coins (video)", {-140, 410}), [h] {
      if (h) h->WatchVideo();
    });
    Bind(PopupButton(panel->transform(), "HomeButton", "Home", {140, 410}), [h] {
      if (h) h->BtnMainMenu();
    });
    Bind(PopupButton(panel->transform(), "RateButton", "Rate", {-140, 490}, {260, 52}), [h] {
      if (h) h->BtnRate();
    });
    Bind(PopupButton(panel->transform(), "ShareButton", "Share", {140, 490}, {260, 52}), [h] {
      if (h) h->Share();
    });
    return p->gameObject();
  });
  Templates::Register("PopupLevelFail", [](Transform*) {
    PopupGameplay* p = nullptr;
    GameObject* panel =
        PopupFrame("PopupLevelFail", "Mission failed", UiStyle::kDanger, PopupGameplay::Popup::LevelFail, p);
    Line(panel->transform(), "Detail", "You were spotted and taken down.", {0.5f, 0}, {0, 130}, {600, 40},
         UiStyle::kBodySize, UiStyle::kMuted);
    Handle<PopupGameplay> h = p;
    Bind(PopupButton(panel->transform(), "ReplayButton", "Try again", {0, 220}), [h] {
      if (h) h->BtnReplay();
    });
    Bind(PopupButton(panel->transform(), "HomeButton", "Home", {-140, 300}), [h] {
      if (h) h->BtnMainMenu();
    });
    Bind(PopupButton(panel->transform(), "WatchVideoButton", "+500 coins (video)", {140, 300}), [h] {
      if (h) h->WatchVideo();
    });
    Bind(PopupButton(panel->transform(), "ShareButton", "Share", {0, 380}), [h] {
      if (h) h->Share();
    });
    return p->gameObject();
  });

  // The filmed bullet: a brass round with its own follow camera.
  Templates::Register(ShootBullet::kTemplate, [](Transform* parent) {
    GameObject* root = GameObject::Create("BulletNew2", parent);
    auto* script = root->AddComponent<BulletScript>();
    GameObject* model = GameObject::Create("Model", root->transform());
    GameObject* casing = MakeMesh(model->transform(), "Casing", meshes::Cylinder(0.02f, 0.09f, 10), {0, 0, 0},
                                  {0.78f, 0.6f, 0.25f, 1});
    casing->transform()->localRotation = math::Euler(90, 0, 0);
    GameObject* tip = MakeMesh(model->transform(), "Tip", meshes::Sphere(0.02f, 10, 6), {0, 0, 0.05f},
                               {0.55f, 0.35f, 0.2f, 1});
    tip->transform()->localScale = Vec3(1, 1, 1.8f);
    GameObject* camGo = GameObject::Create("FollowCamera", root->transform());
    camGo->transform()->localPosition = Vec3(-0.15f, 0, -0.35f);
    auto* cam = camGo->AddComponent<Camera>();
    cam->depth = 30;
    cam->nearClipPlane = 0.01f;
    cam->fieldOfView = 40;
    camGo->SetActive(false);
    script->bulletModel = model;
    script->bulletFollowCam = cam;
    return root;
  });
}

namespace {
// The alertness of a mode's last mission (1 is the sharpest an enemy gets).
constexpr float kTopAlertness = 0.6f;
constexpr float kFullDamageEnemies = 3;
}  // namespace

std::vector<MissionSetupLayout> MissionSceneKit::GrowSetups(const GroupLayout& layout) {
  std::vector<MissionSetupLayout> out;
  int n = static_cast<int>(layout.targets.size());
  int spots = static_cast<int>(layout.spots.size());
  for (int id = 0; id < n; ++id) {
    MissionSetupLayout s;
    s.name = "Mission" + std::to_string(id);
    size_t startIndex = layout.starts.empty() ? 0 : id % layout.starts.size();
    if (!layout.starts.empty()) s.start = layout.starts[startIndex];
    s.startYaw = layout.startYaws.empty() ? 0 : layout.startYaws[startIndex % layout.startYaws.size()];
    s.totalTarget = layout.targets[id];
    // A spare enemy or two from the third mission on: the player picks whom to take.
    int count = std::min(spots, s.totalTarget + std::min(2, id / 2));
    // Alertness grows along the mode but stops short of sharp: with six or seven enemies firing at
    // once, sharp ones kill the player before a steady shot can take the targets down.
    float alert = n > 1 ? kTopAlertness * static_cast<float>(id) / (n - 1) : 0;
    Vec3 start = s.start.value_or(Vec3(0));
    for (int k = 0; k < count; ++k) {
      EnemySpot e = layout.spots[(id * 2 + k) % spots];
      e.alertness = std::clamp(alert + 0.1f * (k % 2), 0.0f, 1.0f);
      // Past three enemies the crowd shares three enemies' firepower, so a big set-up asks for more
      // kills in the same time rather than killing the player before the steady shooter can answer.
      e.damageShare = std::min(1.0f, kFullDamageEnemies / static_cast<float>(count));
      // Later missions set the enemies moving: patrols, cover to run to, and platforms. They move
      // across the player's line of sight, never away behind the scenery that hides them for good.
      Vec3 toStart = start - e.position;
      toStart.y = 0;
      Vec3 ahead = glm::length(toStart) > 0.01f ? glm::normalize(toStart) : Vec3(0, 0, -1);
      Vec3 across(ahead.z, 0, -ahead.x);
      if (id >= 1 && k % 3 == 1 && e.patrol.empty()) e.patrol = {e.position, e.position + across * 4.0f};
      if (id >= 2 && e.cover.empty()) e.cover = {e.position - across * 3.0f};
      if (id >= 3 && k == count - 1 && e.patrol.empty()) e.ride = 1 + (id % 2);
      s.enemies.push_back(e);
    }
    s.targetEnemy = 0;
    // The first mission and every third one open with a fly-over to the target.
    if (id % 3 == 0 && !s.enemies.empty()) {
      const EnemySpot& t = s.enemies[0];
      Vec3 from = t.position + layout.flyOverOffset;
      s.showLerpCam = true;
      s.lerpCamTarget = from;
      Vec3 d = t.position + Vec3(0, 1.2f, 0) - from;
      float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
      float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg;
      s.lerpCamEuler = Vec3(pitch, yaw, 0);
    }
    out.push_back(std::move(s));
  }
  return out;
}

void MissionSceneKit::RegisterScene(const MissionSceneLayout& plan, const MissionLook& look,
                                    std::function<void(Transform* world)> scenery) {
  RegisterTemplates();
  MissionSceneCatalog::Add(plan);
  std::string name = plan.scene;
  Engine::RegisterScene(name, [name, look, scenery] {
    if (const MissionSceneLayout* s = MissionSceneCatalog::Find(name)) Build(*s, look, scenery);
  });
}

void MissionSceneKit::MergeScenery(GameObject* world) {
  // The scenery never moves: one mesh with vertex colours draws it in a call or two instead of one
  // call per block. The blocks keep their colliders; their own renderers are switched off.
  GameObject* merged = GameObject::Create("SceneryMesh", world->transform());
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  mesh->name = "scenery";
  int part = 0;
  auto flush = [&] {
    if (mesh->positions.empty()) return;
    GameObject* g =
        part == 0 ? merged : GameObject::Create("SceneryMesh" + std::to_string(part), world->transform());
    auto* mr = g->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    ++part;
    mesh = std::make_shared<Mesh>();
    mesh->name = "scenery";
  };
  Mat4 toWorld = glm::inverse(world->transform()->localToWorldMatrix());
  for (MeshRenderer* r : world->GetComponentsInChildren<MeshRenderer>(true)) {
    if (!r->mesh || r->gameObject() == merged || r->material.transparent || !r->material.texture.empty())
      continue;
    if (mesh->positions.size() + r->mesh->positions.size() > 60000) flush();
    mesh->Append(*r->mesh, toWorld * r->transform()->localToWorldMatrix(), r->material.color);
    r->SetEnabled(false);
  }
  flush();
}

GameObject* MissionSceneKit::Block(Transform* parent, const std::string& name, Vec3 position, Vec3 size,
                                   Vec4 color, float yaw, bool solid) {
  GameObject* g = MakeMesh(parent, name, meshes::Box(size), position, color, yaw);
  if (solid) g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
}

GameObject* MissionSceneKit::Column(Transform* parent, const std::string& name, Vec3 position, float radius,
                                    float height, Vec4 color, bool solid) {
  GameObject* g = MakeMesh(parent, name, meshes::Cylinder(radius, height, 10), position, color);
  if (solid) g->AddComponent<BoxCollider>()->SetSize(Vec3(radius * 1.6f, height, radius * 1.6f));
  return g;
}

GameObject* MissionSceneKit::Ground(Transform* parent, float size, Vec4 color) {
  GameObject* g = MakeMesh(parent, "Ground", meshes::Box(Vec3(size, 1, size)), Vec3(0, -0.5f, 0), color);
  g->AddComponent<BoxCollider>()->SetSize(Vec3(size, 1, size));
  return g;
}

void MissionSceneKit::Crate(Transform* parent, Vec3 position, float size, float yaw) {
  Block(parent, "Crate", position + Vec3(0, size * 0.5f, 0), Vec3(size), {0.55f, 0.4f, 0.22f, 1}, yaw);
}

void MissionSceneKit::Tree(Transform* parent, Vec3 position, float height, Vec4 leaves) {
  GameObject* t = GameObject::Create("Tree", parent);
  t->transform()->localPosition = position;
  Column(t->transform(), "Trunk", Vec3(0, height * 0.2f, 0), 0.18f, height * 0.4f, {0.36f, 0.25f, 0.15f, 1});
  GameObject* crown = MakeMesh(t->transform(), "Crown", meshes::Sphere(height * 0.3f, 8, 6),
                               Vec3(0, height * 0.62f, 0), leaves);
  crown->transform()->localScale = Vec3(1, 1.3f, 1);
}

void MissionSceneKit::Building(Transform* parent, Vec3 position, Vec3 size, Vec4 color, float yaw) {
  GameObject* b = Block(parent, "Building", position + Vec3(0, size.y * 0.5f, 0), size, color, yaw);
  // A darker band of windows on each floor and a parapet around the roof.
  Vec4 glass(color.r * 0.35f, color.g * 0.4f, color.b * 0.5f, 1);
  for (float y = 2.5f; y < size.y - 1; y += 3.2f)
    MakeMesh(b->transform(), "Windows", meshes::Box(Vec3(size.x + 0.04f, 1.1f, size.z + 0.04f)),
             Vec3(0, y - size.y * 0.5f, 0), glass);
  MakeMesh(b->transform(), "Parapet", meshes::Box(Vec3(size.x + 0.3f, 0.5f, size.z + 0.3f)),
           Vec3(0, size.y * 0.5f + 0.25f, 0), color * 0.8f);
}

namespace {

FpsEnemy* BuildEnemy(const EnemySpot& spot, const std::string& name, Transform* parent) {
  Transform* holder = parent;
  Vec3 at = spot.position;
  if (spot.ride != 0) {
    // The platform carries the enemy: a lift goes up and down, a turntable turns.
    GameObject* base = GameObject::Create(spot.ride == 1 ? "Lift" : "Turntable", parent);
    base->transform()->localPosition = spot.position;
    GameObject* deck = MakeMesh(base->transform(), "Deck", meshes::Box(Vec3(3, 0.3f, 3)), Vec3(0, -0.15f, 0),
                                {0.4f, 0.42f, 0.45f, 1});
    deck->AddComponent<BoxCollider>()->SetSize(Vec3(3, 0.3f, 3));
    if (spot.ride == 1) {
      auto* tween = base->AddComponent<ValueTween>();
      tween->id = "lift";
      tween->property = TweenProperty::LocalPosition;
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
    at = Vec3(0);
  }
  FpsEnemy* e = FpsEnemy::Build(name, at, spot.yaw, holder);
  if (spot.ride != 0) e->gameObject()->transform()->localPosition = Vec3(0);
  float a = spot.alertness;
  e->difficulty.accuracy = 0.12f + 0.3f * a;
  e->difficulty.damage = (6 + 6 * a) * std::clamp(spot.damageShare, 0.0f, 1.0f);
  e->difficulty.reactionTime = 2.2f - 1.4f * a;
  e->difficulty.fireInterval = 2.0f - 0.8f * a;
  e->difficulty.viewRange = 30 + 40 * a;
  e->difficulty.viewAngle = 100 + 60 * a;
  e->difficulty.hearingRadius = 6 + 8 * a;
  e->patrolPoints = spot.patrol;
  e->coverPoints = spot.cover;
  e->seed = static_cast<uint32_t>(std::hash<std::string>{}(name));
  e->onDeath = [] {
    if (GameManager* g = GameManager::Instance.get()) g->OnDieEnemy();
  };
  return e;
}

}  // namespace

void MissionSceneKit::Build(const MissionSceneLayout& plan, const MissionLook& look,
                            const std::function<void(Transform* world)>& scenery) {
  RenderSettings::Reset();
  RenderSettings::skyTopColor = look.skyTop;
  RenderSettings::skyHorizonColor = look.skyHorizon;
  RenderSettings::ambientColor = look.ambient;
  RenderSettings::fog = true;
  RenderSettings::fogColor = look.fogColor;
  RenderSettings::fogStart = look.fogStart;
  RenderSettings::fogEnd = look.fogEnd;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->localRotation = math::Euler(look.sunEuler);
  auto* light = sun->AddComponent<Light>();
  light->color = look.sunColor;
  light->intensity = look.sunIntensity;

  GameObject* world = GameObject::Create("World");
  if (scenery) scenery(world->transform());
  MergeScenery(world);

  // The set-ups, each under its own root; the controller switches on the active one.
  GameObject* setups = GameObject::Create("Missions");
  std::vector<Missions> entries;
  for (size_t id = 0; id < plan.setups.size(); ++id) {
    const MissionSetupLayout& s = plan.setups[id];
    GameObject* root = GameObject::Create(s.name, setups->transform());
    Missions m;
    m.name = s.name;
    m.missionObject = root;
    m.totalTarget = s.totalTarget;
    m.showLerpCam = s.showLerpCam;
    if (s.start) {
      GameObject* start = GameObject::Create("Start", root->transform());
      start->transform()->localPosition = *s.start;
      start->transform()->localRotation = math::Euler(0, s.startYaw, 0);
      m.startPos = start;
    }
    if (s.lerpCamTarget) {
      GameObject* fly = GameObject::Create("FlyOverTarget", root->transform());
      fly->transform()->localPosition = *s.lerpCamTarget;
      fly->transform()->localRotation = math::Euler(s.lerpCamEuler);
      m.lerpCamTarget = fly;
    }
    GameObject* enemies = GameObject::Create("Enemies", root->transform());
    for (size_t k = 0; k < s.enemies.size(); ++k) {
      FpsEnemy* e = BuildEnemy(s.enemies[k], "Enemy" + std::to_string(k), enemies->transform());
      if (static_cast<int>(k) == s.targetEnemy) {
        // The mark sits at chest height so the briefing's view takes in the head.
        GameObject* mark = GameObject::Create("TargetMark", e->transform());
        mark->transform()->localPosition = Vec3(0, 0.65f, 0);
        mark->tag = "Target";
      }
      // Sandbags between its cover point and the player's perch: low enough that a sniper above sees a
      // crouching head over them.
      if (!s.enemies[k].cover.empty() && s.start) {
        Vec3 c = s.enemies[k].cover[0];
        Vec3 toPlayer = *s.start - c;
        toPlayer.y = 0;
        if (glm::length(toPlayer) > 1e-3f) toPlayer = glm::normalize(toPlayer);
        float wallYaw = std::atan2(toPlayer.x, toPlayer.z) * math::Rad2Deg;
        Block(root->transform(), "Cover", c + toPlayer * 1.2f + Vec3(0, 0.4f, 0), Vec3(2.2f, 0.8f, 0.6f),
              {0.5f, 0.48f, 0.44f, 1}, wallYaw);
      }
    }
    root->SetActive(false);
    entries.push_back(std::move(m));
  }

  // The player and the selected weapon.
  Vec3 firstStart = !plan.setups.empty() && plan.setups[0].start ? *plan.setups[0].start : Vec3(0, 1, 0);
  FpsPlayer* player = FpsPlayer::Build(firstStart);
  player->onDeath = [] {
    if (GameManager::Instance) GameManager::isMissionFailed = true;
  };
  // Awake has not run yet inside the builder, so the view is found by name.
  Transform* view = player->transform()->Find("MainCamera");
  GameObject* sway = GameObject::Create("Sway", view);
  auto* stability = sway->AddComponent<WeaponStability>();
  stability->aimView = view->gameObject();
  GameObject* pose = GameObject::Create("WeaponPose", view);
  pose->tag = "Weapon";
  // Every weapon of the game once, the store's equipped one first, in its skin; the arsenal's selected
  // weapon is carried too.
  FpsWeapon* weapon = Unlok_Wepons::Attach(player, pose->transform())->CarrySelected();

  // Cameras: the fly-over, the bullet film and the briefing's view of the target.
  GameObject* lerpCam = GameObject::Create("LerpCam");
  auto* lc = lerpCam->AddComponent<Camera>();
  lc->depth = 10;
  lerpCam->SetActive(false);
  GameObject* bulletCamGo = GameObject::Create("BulletCam");
  auto* bc = bulletCamGo->AddComponent<Camera>();
  bc->depth = 20;
  bc->nearClipPlane = 0.01f;
  bc->fieldOfView = 45;
  bc->SetEnabled(false);
  bulletCamGo->SetActive(false);

  GameObject* shooterGo = GameObject::Create("ShootBullet");
  auto* shooter = shooterGo->AddComponent<ShootBullet>();
  shooter->BulletCam = bc;
  shooter->bulletinitPos = weapon && weapon->muzzle() ? weapon->muzzle()->gameObject() : nullptr;
  // The film starts at the muzzle of the weapon in hand, which the kit picks only when play begins
  // and the player may switch at any time.
  Handle<WeaponOrder> order = player->GetComponent<WeaponOrder>();
  order->switched.Subscribe(shooter, [shooter = Handle<ShootBullet>(shooter), order](int) {
    FpsWeapon* held = order ? order->currentWeapon() : nullptr;
    if (ShootBullet* s = shooter.get(); s && held && held->muzzle())
      s->bulletinitPos = held->muzzle()->gameObject();
  });
  shooter->isActivateLastBullet = GameManager::BulletCamOnFinalKill();

  GameObject* animGo = GameObject::Create("PlayerAnimations");
  animGo->AddComponent<PlayerAnimations>()->Weapon = pose;

  // The interface.
  GameObject* canvas = UiFactory::Canvas("Canvas", 10);
  GameObject* scope = GameObject::Create("Scope", canvas->transform());
  scope->AddComponent<ScreenOverlay>()->texture = "sniper_reticle";
  scope->SetActive(false);

  GameObject* controls = UiFactory::Node("Controls", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {1280, 720});
  controls->GetComponent<RectTransform>()->SetStretch();
  GameObject* counterBox =
      UiFactory::Panel("Counter", controls->transform(), {0.5f, 0}, {0, 44}, {220, 56}, UiStyle::kPanel);
  if (auto* img = counterBox->GetComponent<Image>()) {
    img->cornerRadius = 12;
    img->raycastTarget = false;
  }
  Text* counter = Line(counterBox->transform(), "Target", "0/0", {0.5f, 0.5f}, {0, 0}, {200, 50},
                       UiStyle::kHeadingSize - 10, UiStyle::kAccent);
  counter->bold = true;
  GameObject* dot =
      UiFactory::Panel("Crosshair", controls->transform(), {0.5f, 0.5f}, {0, 0}, {6, 6}, {1, 1, 1, 0.8f});
  if (auto* img = dot->GetComponent<Image>()) {
    img->cornerRadius = 3;
    img->raycastTarget = false;
  }
  auto* inputs = GameObject::Create("MissionControls")->AddComponent<MissionControls>();
  Handle<MissionControls> in = inputs;
  auto round = [&](const std::string& name, const std::string& label, Vec2 anchor, Vec2 pos, float size) {
    Button* b = UiStyle::MakeButton(name, controls->transform(), label, anchor, pos, {size, size});
    if (auto* img = b->GetComponent<Image>()) img->cornerRadius = size * 0.5f;
    return b;
  };
  Bind(round("FireButton", "FIRE", {1, 1}, {-110, -120}, 150), [in] {
    if (in) in->PressVirtual("Fire");
  });
  Bind(round("ZoomButton", "ZOOM", {1, 1}, {-260, -70}, 100), [in] {
    if (in) in->PressVirtual("Zoom");
  });
  Bind(round("ReloadButton", "R", {1, 1}, {-110, -290}, 90), [in] {
    if (in) in->PressVirtual("Reload");
  });
  GameObject* managerGo = GameObject::Create("GameManager");
  auto* game = managerGo->AddComponent<GameManager>();
  Handle<GameManager> gm = game;
  Bind(round("PauseButton", "II", {0, 0}, {60, 60}, 72), [gm] {
    if (gm) gm->BtnPause();
  });
  Button* autoFire = round("AutoFireButton", "", {0, 1}, {80, -200}, 96);
  Bind(autoFire, [gm] {
    if (gm) gm->SetAutoFire();
  });
  GameObject* icon = UiFactory::Node("Icon", autoFire->transform(), {0.5f, 0.5f}, {0, -6}, {64, 64});
  auto* iconImage = icon->AddComponent<Image>();
  iconImage->raycastTarget = false;
  Line(autoFire->transform(), "Caption", "AUTO", {0.5f, 1}, {0, -12}, {90, 20}, UiStyle::kSmallSize - 4);
  GameObject* sliderGo = UiFactory::Node("ZoomSlider", controls->transform(), {1, 0.5f}, {-40, 0}, {28, 300});
  GameObject* track = UiFactory::Fill("Track", sliderGo->transform(), {0.1f, 0.12f, 0.16f, 0.7f});
  if (auto* img = track->GetComponent<Image>()) img->cornerRadius = 10;
  // Upright: the top end is the narrowest view, the bottom the scope's widest.
  auto* slider = sliderGo->AddComponent<Slider>();
  slider->direction = SliderDirection::TopToBottom;
  slider->SetRange(10, 100);
  GameObject* handle =
      UiFactory::Panel("Handle", sliderGo->transform(), {0.5f, 0.5f}, {0, 0}, {40, 24}, UiStyle::kAccent);
  slider->handleRect = handle->GetComponent<RectTransform>();
  slider->SetValue(100);
  Line(sliderGo->transform(), "Caption", "ZOOM", {0.5f, 0}, {0, -20}, {90, 24}, UiStyle::kSmallSize);

  // Every weapon the player can carry shows the scope.
  for (FpsWeapon* w : pose->GetComponentsInChildren<FpsWeapon>(true)) {
    auto* scopeHandler = w->GetComponent<ScopeHandler>();
    if (!scopeHandler) scopeHandler = w->gameObject()->AddComponent<ScopeHandler>();
    scopeHandler->scopeImage = scope;
    scopeHandler->zoomSlider = slider;
    // The magazine slides home as the weapon comes up.
    if (Transform* mag = w->transform()->Find("Magazine"); mag && !w->GetComponent<ReloadHandler>()) {
      auto* tween = mag->gameObject()->AddComponent<ValueTween>();
      tween->id = "1";
      tween->property = TweenProperty::LocalPosition;
      tween->to = Vec4(mag->localPosition, 0);
      tween->from = Vec4(mag->localPosition + Vec3(0, -0.09f, 0), 0);
      tween->duration = 0.35f;
      tween->ease = TweenEase::OutQuad;
      w->gameObject()->AddComponent<ReloadHandler>()->mag = mag->gameObject();
    }
  }

  // The briefing.
  GameObject* brief = UiFactory::Node("Briefing", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {1280, 720});
  brief->GetComponent<RectTransform>()->SetStretch();
  GameObject* card =
      UiFactory::Panel("Card", brief->transform(), {0, 1}, {330, -230}, {580, 400}, UiStyle::kPanel);
  if (auto* img = card->GetComponent<Image>()) {
    img->cornerRadius = 16;
    img->borderWidth = 2;
    img->borderColor = UiStyle::kAccent;
  }
  Text* no = Line(card->transform(), "MissionNo", "", {0, 0}, {150, 36}, {260, 40}, UiStyle::kBodySize,
                  UiStyle::kAccent, TextAnchor::MiddleLeft);
  no->bold = true;
  Text* title = Line(card->transform(), "Title", "", {0, 0}, {290, 86}, {540, 50}, UiStyle::kHeadingSize - 8,
                     UiStyle::kText, TextAnchor::MiddleLeft);
  title->bold = true;
  Text* detail = Line(card->transform(), "Detail", "", {0, 0}, {290, 200}, {540, 160}, UiStyle::kBodySize - 4,
                      UiStyle::kMuted, TextAnchor::UpperLeft);
  Button* start =
      UiStyle::MakeButton("StartButton", card->transform(), "Start", {0.5f, 1}, {0, -50}, {260, 64});
  Bind(start, [gm] {
    if (gm) gm->StartTheGame();
  });
  GameObject* frame =
      UiFactory::Panel("TargetFrame", brief->transform(), {1, 1}, {-230, -250}, {380, 300}, {0, 0, 0, 0});
  if (auto* img = frame->GetComponent<Image>()) {
    img->borderWidth = 3;
    img->borderColor = UiStyle::kAccent;
    img->raycastTarget = false;
  }
  Line(frame->transform(), "Caption", "TARGET", {0.5f, 0}, {0, 18}, {200, 28}, UiStyle::kSmallSize,
       UiStyle::kAccent);
  GameObject* targetCam = GameObject::Create("TargetCam");
  auto* tc = targetCam->AddComponent<Camera>();
  tc->depth = 40;
  tc->fieldOfView = 35;
  tc->viewport = Vec4((1280 - 420) / 1280.0f, (250 - 150) / 720.0f, 380 / 1280.0f, 300 / 720.0f);
  auto* tcs = targetCam->AddComponent<TargetCamScript>();
  tcs->visibleWhile = brief;

  // The rating question.
  GameObject* rate = UiFactory::Canvas("RateUs", 40);
  UiFactory::Fill("Veil", rate->transform(), {0, 0, 0, 0.5f});
  GameObject* ratePanel =
      UiFactory::Panel("Panel", rate->transform(), {0.5f, 0.5f}, {0, 0}, {560, 280}, UiStyle::kPanel);
  if (auto* img = ratePanel->GetComponent<Image>()) img->cornerRadius = 16;
  Line(ratePanel->transform(), "Question", "Enjoying Longshot? Rate it!", {0.5f, 0}, {0, 70}, {520, 60},
       UiStyle::kHeadingSize - 14);
  Button* yes = Bind(
      UiStyle::MakeButton("YesButton", ratePanel->transform(), "Rate now", {0.5f, 1}, {-130, -70}, {230, 64}),
      [gm] {
        if (gm) gm->RateYes();
      });
  Button* noB = Bind(
      UiStyle::MakeButton("NoButton", ratePanel->transform(), "Not now", {0.5f, 1}, {130, -70}, {230, 64}),
      [gm] {
        if (gm) gm->RateNo();
      });
  (void)yes;
  rate->SetActive(false);

  game->missions = entries;
  game->txtTarget = counter;
  game->player = player->gameObject();
  game->imgAutoFire = iconImage;
  game->winControls = controls;
  game->winRateUs = rate;
  game->winInstruction = brief;
  game->missionNoText = no;
  game->missionTitleText = title;
  game->missionDetailText = detail;
  game->lerpCam = lerpCam;
  game->headShotScore = plan.headShotScore;
  game->bodyShotScore = plan.bodyShotScore;
  inputs->startButton = start;
  inputs->rateUsPanel = rate;
  inputs->rateFirstButton = noB;
}

}  // namespace ls

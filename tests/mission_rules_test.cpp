// The rules the first-person kit obeys in a mission: auto fire, the bullet camera, the scope, the sway
// and the reload pose, each over a small scene of the real kit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/HitEffects.h"
#include "platform/fps/IronSights.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Slider.h"
#include "play/PlayerAnimations.h"
#include "play/ScopeHandler.h"
#include "play/ShootBullet.h"
#include "play/TargetCamScript.h"
#include "play/WeaponStability.h"
#include "scenes/GameContent.h"
#include "state/GlobalValue.h"
#include "tests/support/FpsGroundFixture.h"
#include "weapons/AutoFire.h"
#include "weapons/WeaponsManager.h"

namespace ls {
namespace {

class MissionRulesTest : public testing::FpsGroundFixture {
 protected:
  void SetUp() override {
    GameContent::Register();
    FpsGroundFixture::SetUp();
  }
  void MakePlayer(WeaponSettings s = {}) {
    player = FpsPlayer::Build({0, 0.95f, 0});
    weapon = FpsWeapon::Build(player, s);
    AutoFire::Attach(weapon);
    player->GetComponent<WeaponOrder>()->AddSlot(weapon, true);
  }
  // A box 20 ahead of the eye on `layer`.
  GameObject* Box(int layer) {
    GameObject* b = GameObject::Create("Box");
    b->layer = layer;
    b->transform()->localPosition = {0, 1.6f, 20};
    b->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    return b;
  }
  // The button goes down for one frame, as a key press does.
  void Press(const std::string& name) {
    Input::QueueButton(name, true);
    Frames(1);
    Input::QueueButton(name, false);
    Frames(1);
  }
};

TEST_F(MissionRulesTest, AutoFireShootsEnemiesByItselfAndRestsTheButtonOnAnythingElse) {
  struct Case {
    const char* name;
    bool autoFire;
    int aimAt;  // a layer, or -1 for the open sky
    bool button;
    bool singleShot;
    bool fires;
  } cases[] = {
      {"auto, enemy, no button", true, 13, false, false, true},
      {"auto, wall, button", true, 0, true, false, false},
      {"auto, sky, button", true, -1, true, false, true},
      {"auto, sky, no button", true, -1, false, false, false},
      {"off, enemy, no button", false, 13, false, false, false},
      {"off, enemy, button", false, 13, true, false, true},
      {"off, wall, button", false, 0, true, false, true},
      {"auto, single shot, enemy, no button", true, 13, false, true, false},
      {"auto, single shot, wall, button", true, 0, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case in a world of its own: ground, player, and what it aims at.
    Engine world;
    Input::Reset();
    MakeGround();
    GlobalValue::SetAutoFire(c.autoFire);
    WeaponSettings s;
    s.singleShot = c.singleShot;
    MakePlayer(s);
    if (c.aimAt >= 0) Box(c.aimAt);
    auto step = [&](int n) {
      for (int i = 0; i < n; ++i) {
        world.Frame(1.0 / 60);
        Input::BeginFrame();
      }
    };
    step(2);
    player->SetLook(0, c.aimAt >= 0 ? 0 : -60);
    step(1);
    if (c.button) Input::QueueButton("Fire", true);
    step(10);
    EXPECT_EQ(weapon->shotsFired() > 0, c.fires) << weapon->shotsFired();
  }
}

TEST_F(MissionRulesTest, TheStoredSwitchIsReadAfreshEveryFrame) {
  MakePlayer();
  Box(13);
  Frames(2);
  Frames(10);
  EXPECT_EQ(weapon->shotsFired(), 0);
  GlobalValue::SetAutoFire(true);
  Frames(2);
  EXPECT_GT(weapon->shotsFired(), 0);
  GlobalValue::SetAutoFire(false);
  int shots = weapon->shotsFired();
  Frames(60);
  EXPECT_EQ(weapon->shotsFired(), shots);
}

TEST_F(MissionRulesTest, TheBulletFilmHoldsHalfASecondThenFliesAtTenUnitsASecond) {
  GameObject* camGo = GameObject::Create("BulletCam");
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetEnabled(false);
  auto* shooter = GameObject::Create("ShootBullet")->AddComponent<ShootBullet>();
  shooter->BulletCam = cam;
  Frames(1);
  // The shot that started the film left its tracer and its dust; the film stops game time, so the
  // tracer would stand across the bullet camera's path. It goes; the dust stays, held.
  HitEffects::Tracer({0, 1, 0}, {0, 1, 25});
  HitEffects::DustPuff({0, 1, 25}, {0, 0, -1});
  shooter->FireBullet({0, 1, 0}, {0, 1, 25}, math::Identity());
  Frames(1);
  EXPECT_EQ(GameObject::Find("Tracer"), nullptr);
  EXPECT_NE(GameObject::Find("Dust"), nullptr);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(cam->enabled());
  ASSERT_TRUE(shooter->Bullet);
  EXPECT_FLOAT_EQ(shooter->StartToTargetTime, 2.5f);
  GameObject* bullet = shooter->Bullet.get();
  Frames(26);  // 0.45 s: still held at the muzzle
  EXPECT_EQ(shooter->State, 1);
  EXPECT_NEAR(bullet->transform()->position().z, 0, 1e-4);
  Frames(6);
  EXPECT_EQ(shooter->State, 2);
  Frames(75);  // about half the flight
  EXPECT_NEAR(bullet->transform()->position().z, 12.5f, 0.6f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  Frames(76);
  EXPECT_EQ(shooter->State, 3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Log::Contains("finaly bullet destroyed"));
  Frames(1);
  EXPECT_FALSE(shooter->Bullet);
  EXPECT_TRUE(cam->enabled());  // without a finishing hook the camera stays as the film left it
}

TEST_F(MissionRulesTest, AReloadWhileZoomedEndsTheZoomAndZoomWorksAgainAfter) {
  WeaponSettings s;
  s.clipSize = 3;
  s.reserve = 9;
  s.reloadTime = 1;
  MakePlayer(s);
  GameObject* overlay = GameObject::Create("Scope");
  overlay->SetActive(false);
  auto* slider = GameObject::Create("ZoomSlider")->AddComponent<Slider>();
  slider->SetRange(10, 100);
  slider->SetValue(100);
  auto* scope = weapon->gameObject()->AddComponent<ScopeHandler>();
  scope->scopeImage = overlay;
  scope->zoomSlider = slider;
  Frames(2);
  Camera* weaponCam = player->weaponCamera();
  Press("Zoom");
  EXPECT_TRUE(ScopeHandler::toggleZoom);
  EXPECT_FALSE(overlay->activeSelf());  // the weapon comes up first
  Seconds(0.25);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_FALSE(weaponCam->enabled());
  slider->SetValue(40);
  Frames(1);
  EXPECT_FLOAT_EQ(weapon->settings.zoomedFov, 40 * scope->fovPerSliderUnit);
  weapon->clip = 1;
  Press("Reload");
  Frames(1);
  EXPECT_FALSE(ScopeHandler::toggleZoom);
  EXPECT_TRUE(ScopeHandler::temp);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(weaponCam->enabled());
  EXPECT_FLOAT_EQ(slider->value(), 100);
  Seconds(1.2);
  Press("Zoom");
  Seconds(0.25);
  EXPECT_TRUE(ScopeHandler::toggleZoom);
  EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(MissionRulesTest, ZoomingOutBeforeTheWeaponIsUpNeverShowsTheOverlay) {
  MakePlayer();
  GameObject* overlay = GameObject::Create("Scope");
  overlay->SetActive(false);
  auto* scope = weapon->gameObject()->AddComponent<ScopeHandler>();
  scope->scopeImage = overlay;
  Frames(2);
  Press("Zoom");
  Frames(3);
  Press("Zoom");
  Seconds(0.5);
  EXPECT_FALSE(ScopeHandler::toggleZoom);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(player->weaponCamera()->enabled());
}

// Two weapons on the kit, the scope on both; the wheel zooms while zoomed and switches otherwise.
TEST_F(MissionRulesTest, TheWheelZoomsWhileZoomedAndSwitchesWeaponsOtherwise) {
  MakePlayer();
  FpsWeapon* second = FpsWeapon::Build(player, {});
  WeaponOrder* order = player->GetComponent<WeaponOrder>();
  order->AddSlot(second, true);
  GameObject* overlay = GameObject::Create("Scope");
  overlay->SetActive(false);
  auto* slider = GameObject::Create("ZoomSlider")->AddComponent<Slider>();
  slider->SetRange(10, 100);
  slider->SetValue(100);
  for (FpsWeapon* w : {weapon, second}) {
    auto* scope = w->gameObject()->AddComponent<ScopeHandler>();
    scope->scopeImage = overlay;
    scope->zoomSlider = slider;
  }
  Frames(2);
  ASSERT_EQ(order->current(), 0);
  auto wheel = [&](float notches) {
    Input::QueueScroll(notches);
    Frames(2);
  };
  Press("Zoom");
  Seconds(0.3);
  ASSERT_TRUE(ScopeHandler::toggleZoom);
  // Each notch away narrows the view by an eighth of the slider's range, down to its end and no further.
  struct Step {
    float notches;
    float slider;
  } steps[] = {{1, 88.75f}, {2, 66.25f}, {4, 21.25f}, {1, 10}, {3, 10}, {-1, 21.25f}, {-20, 100}};
  float lastFov = weapon->settings.zoomedFov;
  for (const Step& st : steps) {
    SCOPED_TRACE(st.notches);
    wheel(st.notches);
    EXPECT_EQ(order->current(), 0) << "the weapon in hand stays";
    EXPECT_TRUE(ScopeHandler::toggleZoom);
    EXPECT_FLOAT_EQ(slider->value(), st.slider);
    float fov = weapon->settings.zoomedFov;
    EXPECT_FLOAT_EQ(fov, st.slider * 0.3f);
    if (st.notches > 0 && st.slider > 10) {
      EXPECT_LT(fov, lastFov) << "narrower each notch";
    }
    lastFov = fov;
  }
  // Unzoomed, the wheel switches between the owned weapons again.
  Press("Zoom");
  ASSERT_FALSE(ScopeHandler::toggleZoom);
  wheel(1);
  EXPECT_EQ(order->current(), 1);
  wheel(-1);
  EXPECT_EQ(order->current(), 0);
}

TEST_F(MissionRulesTest, HoldingTheBreathSteadiesTheSwayForFourSecondsThenItComesBackStronger) {
  auto* sway = GameObject::Create("Sway")->AddComponent<WeaponStability>();
  sway->stabilityFactor = 20;
  Frames(2);
  using B = WeaponStability::Breath;
  auto swayNow = [&] {
    Vec3 full = WeaponStability::SwayAt(Time::time(), 20);
    return std::abs(full.x) > 0.05f ? sway->StabilityPos.x / full.x : sway->swayScale();
  };
  Input::QueueButton("HoldBreath", true);
  struct Check {
    double at;  // seconds since the hold began
    B state;
    float scale;
    float meter;
  } checks[] = {
      {1, B::Held, 0.2f, 0.75f},     {3.9, B::Held, 0.2f, 0.025f}, {4.5, B::Winded, 1.6f, 0.25f},
      {5.9, B::Winded, 1.6f, 0.95f}, {6.5, B::Normal, 1, 1},
  };
  double t = 0;
  for (const Check& c : checks) {
    SCOPED_TRACE(c.at);
    Seconds(c.at - t);
    t = c.at;
    EXPECT_EQ(sway->breathState(), c.state);
    EXPECT_NEAR(swayNow(), c.scale, 0.02f);
    EXPECT_NEAR(sway->breathMeter(), c.meter, 0.03f);
  }
  // Still held after the recovery: nothing until the button is let go and pressed again.
  Seconds(1);
  EXPECT_EQ(sway->breathState(), B::Normal);
  Input::QueueButton("HoldBreath", false);
  Frames(2);
  Input::QueueButton("HoldBreath", true);
  Frames(2);
  EXPECT_EQ(sway->breathState(), B::Held);
  // Let go early: the sway is back to normal at once.
  Input::QueueButton("HoldBreath", false);
  Frames(2);
  EXPECT_EQ(sway->breathState(), B::Normal);
  EXPECT_FLOAT_EQ(sway->swayScale(), 1);
}

TEST_F(MissionRulesTest, SwayShrinksWithStability) {
  struct Case {
    int stability;
    float pitch, yaw;
  } cases[] = {{20, 1, 0.5f},     {39, 1, 0.5f}, {45, 0.5f, 0.25f}, {60, 1 / 3.0f, 1 / 6.0f},
               {100, 0.2f, 0.1f}, {10, 1, 0.5f}, {0, 1, 0.5f}};
  for (const Case& c : cases) {
    float maxPitch = 0, maxYaw = 0;
    for (int i = 0; i < 2000; ++i) {
      Vec3 s = WeaponStability::SwayAt(i * 0.01f, c.stability);
      maxPitch = std::max(maxPitch, std::abs(s.x));
      maxYaw = std::max(maxYaw, std::abs(s.y));
    }
    EXPECT_NEAR(maxPitch, c.pitch, 1e-3) << c.stability;
    EXPECT_NEAR(maxYaw, c.yaw, 1e-3) << c.stability;
  }
}

TEST_F(MissionRulesTest, TheSwayFollowsGameTimeAndStopsWhenFrozen) {
  auto* sway = GameObject::Create("Sway")->AddComponent<WeaponStability>();
  sway->stabilityFactor = 45;
  Frames(30);
  Vec3 before = sway->StabilityPos;
  EXPECT_NEAR(before.x, std::sin(2 * Time::time()) / 2, 1e-4);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(sway->StabilityPos, before);
}

TEST_F(MissionRulesTest, TheReloadPoseIsHeldForTheReloadTimeThenEasesBack) {
  // A managers object whose selected weapon reloads in 2.5 s.
  GameObject* managers = GameObject::Create("Managers");
  managers->tag = "MainScripts";
  auto* weapons = managers->AddComponent<WeaponsManager>();
  Weapon w;
  w.Name = "TEST";
  w.BaseReloadTime = 2.5f;
  weapons->AllWeapons = {w};
  weapons->SelectedWeapon = &weapons->AllWeapons[0];
  GameObject* gun = GameObject::Create("Gun");
  gun->transform()->localPosition = {0.2f, -0.1f, 0.3f};
  auto* anim = GameObject::Create("PlayerAnimations")->AddComponent<PlayerAnimations>();
  anim->Weapon = gun;
  anim->followWeaponReload = false;
  Frames(1);
  Vec3 rest = gun->transform()->localPosition;
  Vec3 pose = rest + PlayerAnimations::kReloadOffset;
  anim->Reload();
  Seconds(1);
  EXPECT_TRUE(anim->TweenToReloadPos);
  EXPECT_LT(glm::length(gun->transform()->localPosition - pose), 0.01f);
  // Calling it again while held does not stretch the pose: the first return ends it.
  anim->Reload();
  Seconds(1.4);
  EXPECT_TRUE(anim->TweenToReloadPos);
  Seconds(0.2);
  EXPECT_FALSE(anim->TweenToReloadPos);
  // Easing back: about 13% of the way each frame at the default rate.
  Vec3 a = gun->transform()->localPosition;
  Frames(1);
  Vec3 b = gun->transform()->localPosition;
  EXPECT_NEAR(glm::length(b - rest) / glm::length(a - rest), 1 - 8 / 60.0f, 0.01f);
  Seconds(2);
  EXPECT_LT(glm::length(gun->transform()->localPosition - rest), 1e-3f);
}

TEST_F(MissionRulesTest, TheTargetCameraWaitsForATargetThenFacesItFromTheFront) {
  GameObject* camGo = GameObject::Create("TargetCam");
  camGo->transform()->localPosition = {5, 5, 5};
  auto* script = camGo->AddComponent<TargetCamScript>();
  Frames(5);
  EXPECT_FALSE(script->Target);
  EXPECT_EQ(camGo->transform()->position(), Vec3(5, 5, 5));
  GameObject* target = GameObject::Create("Mark");
  target->tag = "Target";
  target->transform()->localPosition = {10, 0, 20};
  target->transform()->localRotation = math::Euler(0, 90, 0);
  Frames(2);
  EXPECT_EQ(script->Target.get(), target);
  // One up and 2.3 ahead of a target facing +x, looking back along -x.
  Vec3 p = camGo->transform()->position();
  EXPECT_NEAR(p.x, 12.3f, 1e-4);
  EXPECT_NEAR(p.y, 1, 1e-4);
  EXPECT_NEAR(p.z, 20, 1e-4);
  Vec3 f = camGo->transform()->forward();
  EXPECT_NEAR(f.x, -1, 1e-4);
}

}  // namespace
}  // namespace ls

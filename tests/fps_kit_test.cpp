// The first-person kit's contract with the game: death hooks once, reloading for exactly the reload
// time, fire rate independent of frame rate, the fire-decision hook, weapon slots, enemy alerts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/EnemyFigure.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/HitEffects.h"
#include "platform/fps/IronSights.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "tests/support/FpsGroundFixture.h"

using namespace ls;

namespace {

// Drives the first-person kit frame by frame with set input and checks what the game can see of
// it: hooks, counters, states and named effect objects. A typical test builds a player with one
// weapon and an enemy, runs a few frames, turns the view and then holds a button for a counted
// number of frames. Enemy damage is often set to 0 so that return fire cannot disturb the result.
// Tests that go through a table usually build fresh objects for each row and destroy them before
// the next, because player and weapon refer only to the latest pair.
class KitTest : public ls::testing::FpsGroundFixture {
 protected:
  // The weapon goes into slot 1 behind an empty slot 0 that is not owned, and firstWeapon picks
  // it, so it is in hand once frames run. A test that calls this again must destroy the earlier
  // player itself.
  FpsPlayer* MakePlayer(WeaponSettings s = {}) {
    player = FpsPlayer::Build({0, 0.95f, 0});
    weapon = FpsWeapon::Build(player, s);
    player->GetComponent<WeaponOrder>()->AddSlot(nullptr, false);
    player->GetComponent<WeaponOrder>()->AddSlot(weapon, true);
    player->GetComponent<WeaponOrder>()->firstWeapon = 1;
    return player;
  }
};

TEST_F(KitTest, TwoHitsInOneFrameCallTheDeathHookOnceAndLaterHitsNothing) {
  WeaponSettings s;
  s.damage = 40;
  s.fireRate = 20;  // two shots fall due in one frame at 10 frames per second
  s.clipSize = 30;
  MakePlayer(s);
  FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 15}, 180);
  enemy->difficulty.damage = 0;
  std::vector<std::string> order;
  // The event and the hook write to one list, so the list shows their order as well as how often
  // each was called.
  enemy->died.Subscribe(nullptr, [&] { order.push_back("died"); });
  enemy->onDeath = [&] { order.push_back("hook"); };
  Frames(2);
  // At 40 a hit, 50 points leave 10 after the first shot. The second kills, and the third is the
  // spare one that must not call the hook again.
  enemy->hitPoints = 50;
  player->LookAt(enemy->bodyCenter());
  Frames(1);
  RaycastHit aim;
  ASSERT_TRUE(weapon->aimHit(aim));
  EXPECT_EQ(aim.gameObject->name, "Hips") << aim.point.x << " " << aim.point.y << " " << aim.point.z;

  // The first frame of the pull fires once and leaves it at 10; the next, long frame fires twice.
  Input::SetButton("Fire", true);
  Frames(1);
  ASSERT_EQ(weapon->shotsFired(), 1);
  ASSERT_FLOAT_EQ(enemy->hitPoints, 10);
  Frames(1, 0.1);
  Input::SetButton("Fire", false);
  EXPECT_EQ(weapon->shotsFired(), 3) << "both shots of the frame went off";
  EXPECT_TRUE(enemy->isDead());
  // Subscribers to the event hear of the death before the hook runs, and each is told once
  // although two shots went off in that frame.
  EXPECT_EQ(order, (std::vector<std::string>{"died", "hook"}));

  // A dead enemy answers later hits with nothing.
  EXPECT_FALSE(enemy->ApplyDamage(100, HitZoneKind::Head, {}, {}));
  // The trigger is held for ten more frames, so shots keep leaving after the death and the list
  // still has to stay at two entries.
  Input::SetButton("Fire", true);
  Frames(10);
  EXPECT_EQ(order.size(), 2u);

  // It leaves the enemy layer, falls and stays down.
  for (Collider* c : enemy->gameObject()->GetComponentsInChildren<Collider>())
    EXPECT_NE(c->gameObject()->layer, kLayers.enemy) << c->gameObject()->name;
  Frames(120);
  EXPECT_LT(enemy->headCenter().y, 0.8f);
  EXPECT_EQ(enemy->state(), EnemyState::Dead);
}

// An enemy flinches away from a hit that does not kill and falls away from the one that does, then
// stays down, lying flat: whichever side the shots came from.
TEST_F(KitTest, AnEnemyFlinchesAndFallsAwayFromTheSideItWasHitOn) {
  struct Case {
    const char* side;
    Vec3 shooter;  // the enemy stands at the origin facing +z
    Vec3 away;     // where its hips end up, roughly
  } cases[] = {
      {"front", {0, 1.6f, 20}, {0, 0, -1}},
      {"back", {0, 1.6f, -20}, {0, 0, 1}},
      {"right", {20, 1.6f, 0}, {-1, 0, 0}},
      {"left", {-20, 1.6f, 2}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    // Each side gets a world of its own, so the figure that fell in the last row is not lying in
    // this one. Its frames have to be run through world.
    Engine world;
    MakeGround();
    FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 0}, 0);
    enemy->difficulty.damage = 0;
    // An alerted enemy runs for cover when it has some. Without cover points the hips measured
    // below move with the fall and not with a run.
    enemy->coverPoints.clear();
    for (int i = 0; i < 2; ++i) world.Frame(1.0 / 60);
    Animator* anim = enemy->GetComponentInChildren<Animator>();
    ASSERT_NE(anim, nullptr);
    // The left shooter stands at z = 2, a little ahead of the enemy, so the side has to be the
    // nearest one and not an exact match.
    EXPECT_EQ(EnemyFigure::SideOf({0, 0, 0}, {0, 0, 1}, c.shooter), std::string(c.side));
    ASSERT_TRUE(enemy->ApplyDamage(40, HitZoneKind::Body, enemy->bodyCenter(), c.shooter));
    EXPECT_EQ(anim->currentClip(), std::string("hit_") + c.side);
    // A second hit restarts the flinch, so each one shows.
    world.Frame(0.2);
    ASSERT_TRUE(enemy->ApplyDamage(10, HitZoneKind::Body, enemy->bodyCenter(), c.shooter));
    // Both long steps are below the engine's cap of a third of a second, so 0.2 and 0.3 reach the
    // animation in full.
    world.Frame(0.3);
    EXPECT_EQ(anim->currentClip(), std::string("hit_") + c.side);
    // The clip's name is the same for both hits and cannot prove a restart; that it is still
    // playing can.
    EXPECT_TRUE(anim->isPlaying())
        << "half a second after the first hit, the second one's flinch still plays";
    // The hits of 40 and 10 have left 50 of 100 points, so this one kills and the death clip must
    // replace the flinch within the call.
    ASSERT_TRUE(enemy->ApplyDamage(100, HitZoneKind::Body, enemy->bodyCenter(), c.shooter));
    EXPECT_EQ(anim->currentClip(), std::string("death_") + c.side);
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60);
    Vec3 hips = enemy->transform()->Find("Hips")->position();
    EXPECT_LT(enemy->headCenter().y, 0.45f) << "lying flat, not kneeling";
    // The enemy stood at the origin, so the hips' position is also the way they travelled. Height
    // is left out, and the product measures the part along the expected direction.
    EXPECT_GT(glm::dot(Vec3(hips.x, 0, hips.z), c.away), 0.4f) << "thrown away from the shot";
    EXPECT_LT(hips.y, 0.3f);
    // Its arms lie on the ground too, not raised as in surrender.
    for (const char* arm : {"Hips/Spine/ArmL", "Hips/Spine/ArmR"})
      EXPECT_LT(enemy->transform()->Find(arm)->TransformPoint({0, -0.6f, 0}).y, 0.45f) << arm;
    Input::Reset();
  }
}

TEST_F(KitTest, HeadZoneMultipliesTheDamage) {
  struct Case {
    const char* zone;
    float expectedLoss;
  } cases[] = {{"body", 40}, {"head", 100}};
  for (const Case& c : cases) {
    WeaponSettings s;
    s.damage = 40;
    s.headMultiplier = 2.5f;
    // One pull gives one shot, so the loss measured below belongs to a single hit.
    s.singleShot = true;
    MakePlayer(s);
    FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 12}, 180);
    // A body hit costs 40 and a head hit 40 * 2.5 = 100. With 300 points the enemy survives both,
    // so the loss is not cut short by death.
    enemy->maxHitPoints = 300;
    enemy->difficulty.damage = 0;
    Frames(2);
    enemy->hitPoints = 300;
    player->LookAt(std::string(c.zone) == "head" ? enemy->headCenter() : enemy->bodyCenter());
    Frames(1);
    Input::SetButton("Fire", true);
    Frames(1);
    Input::SetButton("Fire", false);
    EXPECT_FLOAT_EQ(300 - enemy->hitPoints, c.expectedLoss) << c.zone;
    // Both are removed before the next row, and the frame lets that take effect, so the old enemy
    // cannot stand in the new line of fire.
    Destroy(player->gameObject());
    Destroy(enemy->gameObject());
    Frames(1);
  }
}

TEST_F(KitTest, PlayerDeathPlaysItsEffectThenCallsTheHookOnce) {
  MakePlayer();
  int calls = 0;
  player->onDeath = [&] { ++calls; };
  Frames(2);
  float eye = player->view()->localPosition.y;
  // A negative amount would heal, and a NaN would make later comparisons with the hit points
  // false, so death could never be reached. Both are refused and change nothing.
  EXPECT_FALSE(player->ApplyDamage(-5));
  EXPECT_FALSE(player->ApplyDamage(std::nanf("")));
  EXPECT_FLOAT_EQ(player->hitPoints, 100);
  // The first 60 leaves 40 and the second kills. Both count as applied; the return value turns
  // false only for hits after death.
  EXPECT_TRUE(player->ApplyDamage(60));
  EXPECT_TRUE(player->ApplyDamage(60));
  EXPECT_FALSE(player->ApplyDamage(60)) << "nothing counts after death";
  EXPECT_TRUE(player->isDead());
  Seconds(player->deathEffectTime * 0.5);
  EXPECT_EQ(calls, 0) << "the effect plays first";
  // One and a half effect times have passed since the death by the end of this wait, so the hook
  // must have run.
  Seconds(player->deathEffectTime);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(player->screenRed(), 0.5f);
  EXPECT_LT(player->view()->localPosition.y, eye - 1.0f) << "the view has dropped";
  // A longer wait shows that the hook is not called again while the player stays dead.
  Seconds(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(KitTest, ReloadingLastsExactlyTheReloadTimeAndRefillsFromTheReserve) {
  WeaponSettings s;
  s.clipSize = 3;
  s.reserve = 4;
  s.reloadTime = 2;
  s.fireRate = 10;
  MakePlayer(s);
  Frames(2);
  player->SetLook(0, -80);  // at the sky
  // The trigger stays down through the whole reload, so a shot that slipped out during it would
  // show in the count.
  Input::SetButton("Fire", true);
  while (!weapon->reloading()) Frames(1);
  // Three shots empty the clip, and the reload begins by itself without the button for it.
  EXPECT_EQ(weapon->clip, 0);
  EXPECT_EQ(weapon->shotsFired(), 3);
  EXPECT_TRUE(player->GetComponent<IronSights>()->reloading) << "the aiming component shows it too";
  const double end = weapon->reloadStartedAt() + s.reloadTime;
  // Goes on only while the next frame would still end before the reload is due, so it stops one
  // frame short. The 1e-6 absorbs rounding in the summed frame times.
  while (Time::timeAsDouble() + 1.0 / 60 < end - 1e-6) {
    Frames(1);
    ASSERT_TRUE(weapon->reloading()) << "at " << Time::timeAsDouble();
    ASSERT_EQ(weapon->shotsFired(), 3);
  }
  // Released before the last frame of the reload. With the trigger held, a round could leave at
  // once and the full clip would not be seen.
  Input::SetButton("Fire", false);
  Frames(1);
  EXPECT_FALSE(weapon->reloading()) << "at " << Time::timeAsDouble() << ", due " << end;
  EXPECT_EQ(weapon->clip, 3);
  // The clip took 3 of the 4 rounds in reserve.
  EXPECT_EQ(weapon->reserve, 1);

  // The last round of the reserve, then nothing with both empty.
  Input::SetButton("Fire", true);
  Seconds(5);
  // Three shots from the first clip, three from the second and one from the last round add up to
  // 7. The five seconds leave room for both reloads of two seconds.
  EXPECT_EQ(weapon->shotsFired(), 7);
  EXPECT_EQ(weapon->clip, 0);
  EXPECT_EQ(weapon->reserve, 0);
  // With clip and reserve both empty the weapon has to rest, not begin a reload that could bring
  // nothing.
  EXPECT_FALSE(weapon->reloading());
  Seconds(2);
  EXPECT_EQ(weapon->shotsFired(), 7);

  // "Reload" with a full clip or an empty reserve starts nothing.
  EXPECT_FALSE(weapon->Reload());
}

TEST_F(KitTest, SameShotsInTenSecondsAtAnyFrameRate) {
  WeaponSettings s;
  s.fireRate = 5;
  s.clipSize = 10;
  s.reserve = 1000;
  s.reloadTime = 1.5f;
  // Shots at 0, 0.2 .. 1.8; reload 1.8-3.3; 3.3 .. 5.1; reload to 6.6; 6.6 .. 8.4; reload to 9.9; 9.9.
  const int expected = 31;
  // Three clips of 10 and the first round of a fourth make 31. At 144 frames per second the gap of
  // 0.2 seconds is 28.8 frames, so due times fall between frames, yet the count has to be the
  // same.
  for (int fps : {30, 60, 144}) {
    MakePlayer(s);
    Frames(3, 1.0 / fps);
    // Aimed upwards, so the shots do not depend on anything standing in the way.
    player->SetLook(0, -80);
    Input::SetButton("Fire", true);
    Frames(10 * fps, 1.0 / fps);
    Input::SetButton("Fire", false);
    EXPECT_EQ(weapon->shotsFired(), expected) << fps << " fps";
    Destroy(player->gameObject());
    Frames(1);
  }
}

TEST_F(KitTest, FireDecisionHookFiresByItselfOrLeavesTheButtonUnread) {
  // The game's rule in small: fire by itself at the enemy layer, ignore the button on other hits.
  auto onEnemy = [](const RaycastHit* h) { return h && h->gameObject->layer == kLayers.enemy; };
  // A null hit means the aim meets nothing. The button works there, as the sky row shows, and is
  // ignored on the wall. onEnemy answers false to null, so the weapon never fires at the sky by
  // itself.
  auto offEnemy = [](const RaycastHit* h) { return !h || h->gameObject->layer == kLayers.enemy; };
  struct Case {
    const char* aim;
    bool hooks;
    bool button;
    int shots;
  } cases[] = {
      {"enemy", true, false, 1},  {"wall", true, true, 0},  {"sky", true, true, 1},
      {"enemy", false, false, 0}, {"wall", false, true, 1}, {"enemy", false, true, 1},
  };
  for (const Case& c : cases) {
    WeaponSettings s;
    // At one shot a second, the 30 frames below last half a second and can hold one shot at most.
    // The expected counts are therefore 0 or 1.
    s.fireRate = 1;
    s.damage = 1;
    MakePlayer(s);
    // Enemy and wall stand 12 units apart on either side of the view, so each aim meets its own
    // target alone.
    FpsEnemy* enemy = FpsEnemy::Build("Enemy", {-6, 0, 20}, 180);
    enemy->difficulty.damage = 0;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->localPosition = {6, 1, 20};
    wall->AddComponent<BoxCollider>()->SetSize({2, 2, 0.5f});
    // Rows without hooks leave both unset: the enemy does not set off the weapon, and the button
    // works on all that is aimed at.
    if (c.hooks) {
      weapon->fireDecision = onEnemy;
      weapon->fireButtonAllowed = offEnemy;
    }
    Frames(2);
    std::string aim = c.aim;
    if (aim == "enemy") player->LookAt(enemy->bodyCenter());
    if (aim == "wall") player->LookAt({6, 1, 20});
    if (aim == "sky") player->SetLook(0, -60);
    Input::SetButton("Fire", c.button);
    Frames(30);
    Input::SetButton("Fire", false);
    EXPECT_EQ(weapon->shotsFired(), c.shots)
        << c.aim << (c.hooks ? " with hooks" : "") << (c.button ? " pressed" : "");
    Destroy(player->gameObject());
    Destroy(enemy->gameObject());
    Destroy(wall);
    Frames(1);
  }
}

TEST_F(KitTest, WeaponSlotsChooseTheFirstAndSwitchOnlyToOwnedOnes) {
  player = FpsPlayer::Build({0, 0.95f, 0});
  auto* order = player->GetComponent<WeaponOrder>();
  std::vector<FpsWeapon*> w;
  for (int i = 0; i < 4; ++i) {
    WeaponSettings s;
    s.name = std::string("W").append(std::to_string(i));
    w.push_back(FpsWeapon::Build(player, s));
    // Slot 2 alone is not owned, which the key, the wheel and Select each have to respect.
    order->AddSlot(w.back(), i != 2);
  }
  order->firstWeapon = 3;
  Frames(1);
  EXPECT_EQ(order->current(), 3) << "the first slot is the one chosen";
  EXPECT_TRUE(w[3]->gameObject()->activeSelf());
  EXPECT_FALSE(w[0]->gameObject()->activeSelf());

  // The rows build on one another. From slot 3, key 2 changes nothing and key 1 gives slot 1. One
  // notch of the wheel passes over slot 2 to 3, the next wraps round to 0, and a slot number of 9
  // leaves it there.
  struct Case {
    const char* how;
    std::function<void()> act;
    int expected;
  } cases[] = {
      {"key 2 is not owned", [] { Input::SetButton("Weapon2", true); }, 3},
      {"key 1", [] { Input::SetButton("Weapon1", true); }, 1},
      {"wheel skips the slot not owned", [] { Input::AddMouseScroll(1); }, 3},
      {"wheel wraps", [] { Input::AddMouseScroll(1); }, 0},
      {"out of range", [&] { order->Select(9); }, 0},
  };
  for (const Case& c : cases) {
    c.act();
    Frames(1);
    // Clears the key or wheel after the frame that read it, so it does not act again in the next
    // row.
    Input::Reset();
    EXPECT_EQ(order->current(), c.expected) << c.how;
    // Only the weapon in hand is active; the others stay switched off, owned or not.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w[i]->gameObject()->activeSelf(), i == c.expected) << c.how;
  }
  EXPECT_FALSE(order->Select(2));
  // Owning the slot is all that was missing: the same Select that failed a line earlier now
  // succeeds.
  order->SetOwned(2, true);
  EXPECT_TRUE(order->Select(2));

  // Not owned at the start: the first owned slot instead.
  FpsPlayer* other = FpsPlayer::Build({5, 0.95f, 0});
  auto* order2 = other->GetComponent<WeaponOrder>();
  order2->AddSlot(FpsWeapon::Build(other, {}), false);
  order2->AddSlot(FpsWeapon::Build(other, {}), true);
  // The chosen slot 0 is not owned, so the start has to pass on to slot 1 instead of leaving the
  // player with nothing.
  order2->firstWeapon = 0;
  Frames(1);
  EXPECT_EQ(order2->current(), 1);
}

TEST_F(KitTest, EveryAlertGoesThroughOnePlace) {
  MakePlayer();
  // The enemies below stand near the origin facing +z. At z = -80 the player is behind them, so
  // sight cannot raise the alert before the act does.
  player->transform()->localPosition = {0, 0.95f, -80};
  struct Case {
    const char* what;
    // The first enemy is the one whose state is checked; the second is the neighbour that dies in
    // the last row.
    std::function<void(FpsEnemy*, FpsEnemy*)> act;
    AlertReason reason;
  } cases[] = {
      {"a hit", [](FpsEnemy* e, FpsEnemy*) { e->ApplyDamage(10, HitZoneKind::Body, {}, {}); },
       AlertReason::Hit},
      {"a shot landing near",
       [](FpsEnemy* e, FpsEnemy*) { FpsEnemy::ShotLanded(e->bodyCenter() + Vec3(2, 0, 0)); },
       AlertReason::ShotNearby},
      {"a neighbour's death", [](FpsEnemy*, FpsEnemy* n) { n->ApplyDamage(1000, HitZoneKind::Head, {}, {}); },
       AlertReason::NeighbourDied},
  };
  for (const Case& c : cases) {
    // Facing away from the player, so they do not see it.
    FpsEnemy* e = FpsEnemy::Build("E", {0, 0, 0}, 0);
    FpsEnemy* n = FpsEnemy::Build("N", {10, 0, 0}, 0);
    Frames(2);
    // An enemy alerted too early would make the rest of the row meaningless, so the test stops
    // here.
    ASSERT_EQ(e->state(), EnemyState::Idle) << c.what;
    c.act(e, n);
    // No frame runs after the act, so the alert has to be raised within the call itself.
    EXPECT_EQ(e->state(), EnemyState::Alerted) << c.what;
    EXPECT_EQ(e->lastAlertReason(), c.reason) << c.what;
    Destroy(e->gameObject());
    Destroy(n->gameObject());
    Frames(1);
  }
  // A shot far away alerts nobody.
  FpsEnemy* far = FpsEnemy::Build("Far", {0, 0, 0}, 0);
  Frames(2);
  // This lands 40 units from the enemy, against 2 in the row that alerts.
  FpsEnemy::ShotLanded({0, 1, 40});
  EXPECT_EQ(far->state(), EnemyState::Idle);
  // Seeing the player within range: turn it round.
  far->transform()->localRotation = math::Euler(0, 180, 0);
  // The player is 80 units away, so a range of 100 takes it in once the enemy has turned to face
  // it.
  far->difficulty.viewRange = 100;
  Frames(20);
  // In twenty frames the enemy may already have gone on from Alerted, so the test only asks that
  // it is no longer idle. The reason still tells what woke it.
  EXPECT_NE(far->state(), EnemyState::Idle);
  EXPECT_EQ(far->lastAlertReason(), AlertReason::SawPlayer);
}

TEST_F(KitTest, AlertedEnemyTakesCoverAndFiresBackWithAccuracyFallingWithDistanceAndCrouch) {
  MakePlayer();
  FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 20}, 180);
  // From (0, 0, 20) the first point is about 4.5 units away and the second 50, so the choice
  // between them is clear.
  enemy->coverPoints = {{4, 0, 22}, {30, 0, 60}};
  enemy->difficulty.accuracy = 1;
  enemy->difficulty.damage = 10;
  enemy->difficulty.fireInterval = 0.5f;
  Frames(2);
  enemy->Alert(AlertReason::Hit, player->transform()->position());
  // Four seconds cover the run to cover and several fire intervals of half a second.
  Seconds(4);
  Vec3 at = enemy->transform()->position();
  EXPECT_NEAR(at.x, 4, 0.2f) << "went to the nearest cover point";
  EXPECT_NEAR(at.z, 22, 0.2f);
  EXPECT_EQ(enemy->state(), EnemyState::Attack);
  EXPECT_LT(player->hitPoints, 100) << "it fired back";

  struct Case {
    float distance;
    bool crouch;
  } cases[] = {{10, false}, {50, false}, {200, false}, {10, true}};
  // Starts above any chance, so the first distance passes. After that each one must be strictly
  // lower than the last, which also rules out a chance that has already reached 0 at 50.
  float last = 2;
  for (const Case& c : cases) {
    float p = enemy->HitChance(c.distance, c.crouch);
    EXPECT_GE(p, 0.0f);
    EXPECT_LE(p, 1.0f);
    // The crouching row repeats the distance of 10 and would break the falling order, so only its
    // range is checked here.
    if (!c.crouch) {
      EXPECT_LT(p, last) << c.distance;
      last = p;
    }
  }
  // Crouching multiplies the chance by a plain factor at the same distance.
  EXPECT_FLOAT_EQ(enemy->HitChance(10, true), enemy->HitChance(10, false) * enemy->difficulty.crouchFactor);
}

// An attacking enemy looks for the player only when a shot is due: behind a wall it holds its fire, and
// the frame the wall goes it fires, then again at its interval.
TEST_F(KitTest, AttackingEnemyFiresTheFrameItsViewClearsThenAtItsInterval) {
  MakePlayer();
  FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 20}, 180);
  enemy->difficulty.accuracy = 1;
  enemy->difficulty.damage = 1;
  enemy->difficulty.fireInterval = 0.5f;
  GameObject* wall = GameObject::Create("Wall");
  // Halfway between the two, the wall is 6 wide and reaches up to y = 3, so it blocks the line
  // from the enemy to the player.
  wall->transform()->localPosition = {0, 1, 10};
  wall->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});
  std::vector<double> shots;
  enemy->firedAtPlayer.Subscribe(nullptr, [&](bool) { shots.push_back(Time::timeAsDouble()); });
  Frames(2);
  enemy->Alert(AlertReason::Hit, player->transform()->position());
  Seconds(3);
  // The enemy has to be attacking already when the wall goes; otherwise the time to its first shot
  // would include the change of state.
  ASSERT_EQ(enemy->state(), EnemyState::Attack);
  EXPECT_TRUE(shots.empty()) << "no shot through the wall";

  wall->SetActive(false);
  double cleared = Time::timeAsDouble();
  // The shots are due about 0.02, 0.52 and 1.02 seconds after the wall goes and a fourth at 1.52,
  // so 1.3 seconds hold exactly three.
  Seconds(1.3);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NEAR(shots[0] - cleared, 1.0 / 60, 1e-6) << "the next frame";
  // A shot can leave only on a frame, so the gap may be off by one frame, and the 1e-6 covers
  // rounding.
  EXPECT_NEAR(shots[1] - shots[0], 0.5, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(shots[2] - shots[1], 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(KitTest, HitsShowBloodAsTheGameSaysAndOnlyAsItSays) {
  // The kit reads no store: a stored "bloodactive" 0 changes nothing until the game's hook says so.
  struct Case {
    const char* hook;
    bool blood;
  } cases[] = {{"unset", true}, {"on", true}, {"off", false}};
  Prefs::SetInt("bloodactive", 0);
  for (const Case& c : cases) {
    std::string hook = c.hook;
    // Clears what the last row set. With no hook the first row expects blood, in spite of the
    // stored 0.
    HitEffects::bloodActive = nullptr;
    // The answer is captured by value, because the hook is kept in a static while the string it
    // came from ends with the row.
    if (hook != "unset") HitEffects::bloodActive = [on = hook == "on"] { return on; };
    WeaponSettings s;
    s.singleShot = true;
    s.damage = 1;
    MakePlayer(s);
    FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 10}, 180);
    enemy->difficulty.damage = 0;
    Frames(2);
    player->LookAt(enemy->bodyCenter());
    Frames(1);
    Input::SetButton("Fire", true);
    Frames(1);
    Input::SetButton("Fire", false);
    EXPECT_EQ(GameObject::Find("Blood") != nullptr, c.blood) << c.hook;
    // A hit shows blood or dust, never both: with blood off, dust takes its place.
    EXPECT_EQ(GameObject::Find("Dust") != nullptr, !c.blood) << c.hook;
    Destroy(player->gameObject());
    Destroy(enemy->gameObject());
    // One second lets the blood or dust of this row end, so the next lookup by name cannot find
    // it.
    Frames(60);
  }
}

TEST_F(KitTest, PlayerWalksFallsAndIsPlacedByItsTransform) {
  MakePlayer();
  Frames(30);
  EXPECT_TRUE(player->grounded());
  // The player's position is at its middle, so about 0.9 above the ground means it is standing
  // there.
  EXPECT_NEAR(player->transform()->position().y, 0.9f, 0.1f);
  Input::SetAxis("Vertical", 1);
  Seconds(1);
  Input::SetAxis("Vertical", 0);
  Frames(5);
  // It walked for one second from z = 0, so the distance equals the speed. The margin of 0.5
  // allows for starting and stopping.
  EXPECT_NEAR(player->transform()->position().z, player->walkSpeed, 0.5f);
  // Placed by its transform in mid-air: it falls to the ground there.
  player->transform()->SetPosition({20, 5, 20});
  Seconds(2);
  Vec3 p = player->transform()->position();
  EXPECT_NEAR(p.x, 20, 0.05f);
  EXPECT_NEAR(p.z, 20, 0.05f);
  EXPECT_NEAR(p.y, 0.9f, 0.1f);
  // Switched off, moved, switched on again: it stands where it was put.
  player->gameObject()->SetActive(false);
  // Moved while switched off, so the place has to be taken up when the player is switched on
  // again, not the one it had before.
  player->transform()->SetPosition({-30, 0.95f, 10});
  Frames(5);
  player->gameObject()->SetActive(true);
  Seconds(1);
  p = player->transform()->position();
  EXPECT_NEAR(p.x, -30, 0.05f);
  EXPECT_NEAR(p.z, 10, 0.05f);
  EXPECT_NEAR(p.y, 0.9f, 0.1f);
  player->transform()->SetPosition({20, 0.95f, 20});
  Frames(30);
  // A step lower than the step offset is climbed.
  GameObject* step = GameObject::Create("Step");
  step->transform()->localPosition = {20, 0.19f, 26};
  // The box is 0.38 high with its top at 0.38, and it begins at z = 21, one unit ahead of the
  // player.
  step->AddComponent<BoxCollider>()->SetSize({4, 0.38f, 10});
  Input::SetAxis("Vertical", 1);
  Seconds(1.5);
  Input::SetAxis("Vertical", 0);
  EXPECT_GT(player->transform()->position().z, 21.5f);
  // Standing height 0.9 plus the step's 0.38 gives 1.28.
  EXPECT_NEAR(player->transform()->position().y, 1.28f, 0.12f);
}

}  // namespace

namespace {

// The kit's objects go on the layers the game told it; a kit told nothing keeps them on the default
// layer and its cameras leave nothing out. Either way the player's shot still reaches the enemy.
TEST_F(KitTest, PlayerWeaponAndEnemyGoOnTheLayersTheKitWasTold) {
  struct Case {
    const char* name;
    FpsLayers told;
    int player, weapon, enemy;
    // With the weapon on layer 21, the view camera leaves out that one bit and the weapon camera
    // draws nothing else, so the weapon is drawn once. Without layers the view camera draws all of
    // them and the weapon camera none.
    uint32_t viewMask, weaponMask;
  } cases[] = {
      {"told", kLayers, 20, 21, 22, ~(1u << 21), 1u << 21},
      {"untold", FpsLayers{}, 0, 0, 0, ~0u, 0u},
  };
  for (const Case& c : cases) {
    // Has to come before the player and enemy are built: the layers are checked right after that,
    // with no frame in between.
    FpsLayers::Set(c.told);
    WeaponSettings s;
    s.singleShot = true;
    s.damage = 1;
    MakePlayer(s);
    FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, 12}, 180);
    enemy->difficulty.damage = 0;
    EXPECT_EQ(player->gameObject()->layer, c.player) << c.name;
    EXPECT_EQ(player->view()->gameObject()->layer, c.player) << c.name;
    EXPECT_EQ(weapon->gameObject()->layer, c.weapon) << c.name;
    EXPECT_EQ(enemy->gameObject()->layer, c.enemy) << c.name;
    EXPECT_EQ(player->viewCamera()->cullingMask, c.viewMask) << c.name;
    EXPECT_EQ(player->weaponCamera()->cullingMask, c.weaponMask) << c.name;
    Frames(2);
    player->LookAt(enemy->bodyCenter());
    Frames(1);
    RaycastHit aim;
    ASSERT_TRUE(weapon->aimHit(aim)) << c.name;
    // The ray meets the collider of some part of the body, so any object below the enemy's root
    // counts.
    EXPECT_EQ(aim.transform->IsChildOf(enemy->transform()), true)
        << c.name << " aimed at " << aim.gameObject->name;
    Destroy(player->gameObject());
    Destroy(enemy->gameObject());
    Frames(2);
  }
}

// Scene builders run with Awake held back: the rig must still put its weapons under the view.
TEST_F(KitTest, RigBuiltInsideASceneBuilderAimsFromTheView) {
  {
    // The hold on Awake lasts until the end of this block, so both builders run completely under
    // it and the checks start after it is lifted.
    Engine::DeferAwake defer(engine);
    MakePlayer();
    FpsEnemy::Build("Enemy", {0, 0, 30}, 180)->difficulty.damage = 0;
  }
  EXPECT_EQ(weapon->transform()->parent(), player->view());
  EXPECT_EQ(player->viewCamera()->gameObject()->tag, "MainCamera");
  EXPECT_EQ(player->weaponCamera()->cullingMask, 1u << kLayers.weapon);
  // Tests the weapon's bit alone: the view camera must leave that layer to the weapon camera.
  EXPECT_EQ(player->viewCamera()->cullingMask & (1u << kLayers.weapon), 0u);
  Frames(2);
  player->LookAt(GameObject::Find("Enemy")->GetComponent<FpsEnemy>()->headCenter());
  Frames(1);
  RaycastHit hit;
  ASSERT_TRUE(weapon->aimHit(hit));
  // The head is a small target at 30 units, so it is met only if the aim starts at the view and
  // runs along it.
  EXPECT_EQ(hit.gameObject->name, "Head");
}

}  // namespace

namespace {

// Slides a kinematic platform along x at a fixed speed in game time.
struct Slider : Component {
  float speed = 2;
  // Only the transform moves and no velocity is given, so whoever stands on the deck has to follow
  // the change of place.
  void Update() override { transform()->localPosition.x += speed * Time::deltaTime(); }
};

TEST_F(KitTest, PlayerIsCarriedByWhatItStandsOnAndHoldsOnGentleSlopes) {
  MakePlayer();
  GameObject* deck = GameObject::Create("Deck");
  deck->transform()->localPosition = {0, 0.25f, 30};
  deck->AddComponent<BoxCollider>()->SetSize({4, 0.5f, 4});
  auto* kin = deck->AddComponent<Rigidbody>();
  // Kinematic, so the deck stays where it is put instead of falling or giving way under the
  // player.
  kin->isKinematic = true;
  auto* slider = deck->AddComponent<Slider>();
  // Held still until the player has landed, so that x0 is read from rest and the whole distance
  // after it belongs to the ride.
  slider->SetEnabled(false);
  player->transform()->SetPosition({0, 1.5f, 30});
  Seconds(1);
  ASSERT_TRUE(player->grounded());
  float x0 = player->transform()->position().x;
  slider->SetEnabled(true);
  Seconds(1.5);
  // Two units a second for 1.5 seconds carry the player 3 units.
  EXPECT_NEAR(player->transform()->position().x - x0, 3.0f, 0.25f) << "carried without being parented";
  EXPECT_EQ(player->transform()->parent(), nullptr);

  struct Case {
    float degrees;
    bool holds;
  } cases[] = {{20, true}, {40, true}, {60, false}};
  for (const Case& c : cases) {
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform()->localPosition = {50, 5, 0};
    ramp->transform()->localRotation = math::Euler(-c.degrees, 0, 0);  // rises towards +z
    ramp->AddComponent<BoxCollider>()->SetSize({6, 0.2f, 20});
    player->transform()->SetPosition({50, 7.5f, 0});
    // Time to drop onto the ramp, so the fall is not counted as sliding.
    Seconds(0.5);
    Vec3 start = player->transform()->position();
    Seconds(1.5);
    float slid = glm::distance(player->transform()->position(), start);
    if (c.holds)
      EXPECT_LT(slid, 0.1f) << c.degrees << " degrees";
    else
      EXPECT_GT(slid, 1.0f) << c.degrees << " degrees";
    // The next ramp is built in the same place, so this one has to go first.
    Destroy(ramp);
    Frames(1);
  }
}

}  // namespace

namespace {

TEST_F(KitTest, MeleeStrikesOnlyWithinReachAndHoldsItsFlagForTheStrike) {
  struct Case {
    float distance;
    bool hits;
  } cases[] = {{1.5f, true}, {4.0f, false}};
  for (const Case& c : cases) {
    WeaponSettings s;
    s.melee = true;
    s.damage = 30;
    // The two distances, 1.5 and 4, lie clearly on either side of this reach.
    s.meleeRange = 2;
    s.meleeTime = 0.5f;
    MakePlayer(s);
    FpsEnemy* enemy = FpsEnemy::Build("Enemy", {0, 0, c.distance}, 180);
    enemy->difficulty.damage = 0;
    int asked = 0;
    // The hook would always say yes and counts how often it is asked, so a single question would
    // show that the weapon considered firing by itself.
    weapon->fireDecision = [&](const RaycastHit*) {
      ++asked;
      return true;
    };
    Frames(2);
    player->LookAt(enemy->bodyCenter());
    Frames(1);
    Input::SetButton("Fire", true);
    Frames(1);
    Input::SetButton("Fire", false);
    EXPECT_TRUE(weapon->meleeActive()) << c.distance;
    // One strike of 30 takes the 100 points to 70, and one out of reach costs nothing. The flag
    // above is set in both cases.
    EXPECT_FLOAT_EQ(enemy->hitPoints, c.hits ? 70 : 100) << c.distance;
    EXPECT_EQ(weapon->clip, s.clipSize) << "a strike spends no rounds";
    EXPECT_EQ(asked, 0) << "a melee weapon never fires by itself";
    // A little longer than the strike's 0.5 seconds, so the flag has to have dropped.
    Seconds(0.6);
    EXPECT_FALSE(weapon->meleeActive());
    Destroy(player->gameObject());
    Destroy(enemy->gameObject());
    Frames(1);
  }
}

}  // namespace

namespace {

TEST_F(KitTest, AShotLeavesShortLivedEffectsAndKicksTheViewBack) {
  WeaponSettings s;
  s.singleShot = true;
  s.recoil = 2;
  MakePlayer(s);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->localPosition = {0, 1.6f, 10};
  wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.5f});
  Frames(2);
  player->LookAt({0, 1.6f, 10});
  Frames(1);
  // For a direction of length 1, the y part is the sine of its angle above the level, so a larger
  // value means the view looks higher.
  float aimed = player->view()->forward().y;
  Input::SetButton("Fire", true);
  Frames(1);
  Input::SetButton("Fire", false);
  struct Case {
    const char* name;
    double gone;  // seconds after the shot
  } cases[] = {{"MuzzleFlash", 0.05}, {"Tracer", 0.06}, {"ImpactMark", 8}, {"Dust", 0.5}};
  for (const Case& c : cases) EXPECT_NE(GameObject::Find(c.name), nullptr) << c.name;
  Frames(1);  // the kick shows from the frame after the shot
  EXPECT_GT(player->view()->forward().y, aimed + 0.01f) << "the view kicked up";
  GameObject* mark = GameObject::Find("ImpactMark");
  // The wall's middle is at z = 10 and it is 0.5 thick, so its near face lies at 9.75.
  EXPECT_NEAR(mark->transform()->position().z, 9.75f, 0.02f) << "on the wall's face";
  Seconds(1);
  EXPECT_NEAR(player->view()->forward().y, aimed, 1e-3f) << "and settled back";
  // Just over one second after the shot, only effects with a longer life may remain. Of the four
  // that is the mark, with its 8 seconds.
  for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.name) != nullptr, c.gone > 1.0) << c.name;
  // Brings the total to more than 9 seconds, past the mark's life as well.
  Seconds(8);
  EXPECT_EQ(GameObject::Find("ImpactMark"), nullptr);
}

}  // namespace

// Mission play as the player reads it, in the first mission's real scene: the HUD after hits taken and
// given, shots, reloads and an empty rifle; the touch controls by the input last used; the final-kill
// film paused and resumed; and a player killed after the last target is down.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "missions/LevelsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GameManager.h"
#include "play/MissionHud.h"
#include "play/PopupGameplay.h"
#include "play/ShootBullet.h"
#include "play/WeaponStability.h"
#include "services/FirebaseManager.h"
#include "state/GlobalValue.h"
#include "tests/GameFixture.h"

namespace ls {
namespace {

// Play() must come first in a test: it loads the scenes and fills the pointers below. Calling it
// again replaces them with those of the newly loaded scene.
class MissionHudTest : public testing::GameFixture {
 protected:
  // The first mission, past its briefing.
  void Play() {
    // Mission 0 would otherwise end in the rating question, and the film test could not find the
    // success popup.
    Prefs::SetInt("GameRated", 1);
    Enter("Splash");
    Seconds(0.5);
    LevelsManager* levels = LevelsManager::Instance.get();
    ASSERT_NE(levels, nullptr);
    const CityPtr& city = levels->Cities.at(0);
    // City, group and mission are each taken from the one before, and chosen before the scene is
    // entered, whose name comes from the group.
    levels->SetActiveCity(city);
    levels->SetActiveMissionGroup(city->MissionGroups.at(0));
    levels->SetActiveMission(city->MissionGroups.at(0)->Missions.at(0));
    Enter(city->MissionGroups.at(0)->SceneToLoad);
    Frames(2);
    game = GameManager::Instance.get();
    hud = MissionHud::ins.get();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(hud, nullptr);
    game->StartTheGame();
    Frames(2);
    player = FindObjectOfType<FpsPlayer>();
    ASSERT_NE(player, nullptr);
    weapon = player->GetComponent<WeaponOrder>()->currentWeapon();
    ASSERT_NE(weapon, nullptr);
    // A steady aim, so that a shot lands where the test points it.
    if (auto* sway = FindObjectOfType<WeaponStability>()) sway->SetEnabled(false);
  }
  // The first part of the path is looked up among the scene's objects, the rest below it:
  // Canvas/Hud/Ammo becomes Canvas and then Hud/Ammo. A path without a slash gives the root
  // itself, and a part that is not found gives null.
  GameObject* At(const std::string& path) const {
    size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
  }
  std::string TextAt(const std::string& path) const {
    GameObject* go = At(path);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    // The message takes the place of a label that is not there, so the failing comparison names
    // the path instead of the test crashing on null.
    return t ? t->text : "<no label at " + path + ">";
  }
  // Asks about the hierarchy, so an object under a hidden parent is not shown. A path that leads
  // nowhere counts as not shown too.
  bool Shown(const std::string& path) const {
    GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  // A multiset, so that the same clip played twice counts as two.
  std::multiset<std::string> OneShots() const {
    std::multiset<std::string> out;
    for (auto& o : engine->objects())
      if (o->name == "OneShotAudio" && !o->destroyRequested())
        if (AudioSource* s = o->GetComponent<AudioSource>()) out.insert(s->clip);
    return out;
  }
  FpsEnemy* LivingEnemy() const {
    for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>())
      if (!e->isDead() && e->gameObject()->activeInHierarchy()) return e;
    return nullptr;
  }
  // One real shot of the weapon in hand at a world point.
  void ShootAt(Vec3 point) {
    // The aim gets a frame to itself before the trigger, so that the round leaves along the new
    // direction. Press and release are queued together, which makes one pull; the weapon must be
    // ready to fire, so callers wait between shots.
    player->LookAt(point);
    Frames(1);
    Input::QueueButton("Fire", true);
    Input::QueueButton("Fire", false);
    Frames(2);
  }

  GameManager* game = nullptr;
  MissionHud* hud = nullptr;
  FpsPlayer* player = nullptr;
  FpsWeapon* weapon = nullptr;
};

TEST_F(MissionHudTest, TheHudReadsHitsTakenShotsReloadsAndAnEmptyRifle) {
  Play();
  ASSERT_TRUE(Shown("Canvas/Hud/Goal")) << "the goal shows when play starts, without a fly-over too";
  EXPECT_EQ(TextAt("Canvas/Hud/Goal/Text"), "Eliminate 1 target");
  EXPECT_EQ(TextAt("Canvas/Hud/Health"), "100");
  // Read before anything is fired: the steps below are built once from these starting numbers, not
  // from the weapon as it changes.
  const int clip = weapon->settings.clipSize, reserve = weapon->reserve;
  EXPECT_EQ(TextAt("Canvas/Hud/Ammo"), MissionHud::AmmoText(clip, reserve));
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string health, ammo;
    bool flash, arrow, reloading, empty;
    std::string arrowText = "";
  };
  Vec3 right = player->transform()->position() + player->transform()->right() * 30.0f;
  Vec3 sky = player->view()->position() + Vec3(0, 50, 5);
  // The steps run in order on one player, and their effects add up. Health goes 100 - 30 = 70,
  // then 70 - 12.5 = 57.5, which reads 58. The flash is gone after 0.6 s while the arrow lasts
  // into the further 1.5 s; the second hit names no shooter and so brings no arrow. A reload takes
  // the one missing round from the reserve, and the count changes at its end.
  const Step steps[] = {
      {"a hit from the right", [&] { player->ApplyDamage(30, right); }, "70",
       MissionHud::AmmoText(clip, reserve), true, true, false, false, "right"},
      {"the flash fades", [&] { Seconds(0.6); }, "70", MissionHud::AmmoText(clip, reserve), false, true,
       false, false, "right"},
      {"a hit without a shooter, and the arrow gone",
       [&] {
         Seconds(1.5);
         player->ApplyDamage(12.5f);
       },
       "58", MissionHud::AmmoText(clip, reserve), true, false, false, false},
      {"a shot", [&] { ShootAt(sky); }, "58", MissionHud::AmmoText(clip - 1, reserve), true, false, false,
       false},
      {"a reload",
       [&] {
         Seconds(0.5);
         weapon->Reload();
       },
       "58", MissionHud::AmmoText(clip - 1, reserve), false, false, true, false},
      {"the reload done", [&] { Seconds(weapon->settings.reloadTime + 0.1f); }, "58",
       MissionHud::AmmoText(clip, reserve - 1), false, false, false, false},
      {"an empty rifle",
       [&] {
         weapon->clip = 0;
         weapon->reserve = 0;
       },
       "58", "0 / 0", false, false, false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/Hud/Health"), s.health);
    EXPECT_EQ(TextAt("Canvas/Hud/Ammo"), s.ammo);
    EXPECT_EQ(Shown("Canvas/Hud/HitFlash"), s.flash);
    EXPECT_EQ(Shown("Canvas/Hud/HitArrow"), s.arrow);
    if (s.arrow) {
      EXPECT_EQ(TextAt("Canvas/Hud/HitArrow/Text"), s.arrowText);
    }
    EXPECT_EQ(Shown("Canvas/Hud/Reload"), s.reloading);
    EXPECT_EQ(Shown("Canvas/Hud/OutOfAmmo"), s.empty);
    if (s.empty) {
      EXPECT_EQ(TextAt("Canvas/Hud/OutOfAmmo"), "Out of ammunition");
    }
  }
  Image* bar = At("Canvas/Hud/HealthBar/Fill")->GetComponent<Image>();
  // The bar keeps the exact share, 57.5 of 100, where the number beside it is rounded.
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.575f);
  Seconds(4);
  EXPECT_FALSE(Shown("Canvas/Hud/Goal")) << "the banner goes after a few seconds";
}

TEST_F(MissionHudTest, AHitGivenShowsItsMarkerAndTicksDistinctForTheHead) {
  struct Case {
    const char* zone;
    bool head;
    const char* clip;
  } cases[] = {{"body", false, MissionHud::kBodyMarkerClip}, {"head", true, MissionHud::kHeadMarkerClip}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    // Played afresh for each case, since the enemy of the first is dead by its end and the second
    // needs a living one.
    Play();
    FpsEnemy* enemy = LivingEnemy();
    ASSERT_NE(enemy, nullptr);
    // An enemy that does no damage cannot end the mission while the marker is being timed.
    enemy->difficulty.damage = 0;
    enemy->maxHitPoints = enemy->hitPoints = 10000;  // no kill: the marker alone
    enemy->coverPoints.clear();                      // and it stays where it was hit
    enemy->patrolPoints.clear();
    EXPECT_FALSE(Shown("Canvas/Hud/HitMarker"));
    ShootAt(c.head ? enemy->headCenter() : enemy->bodyCenter());
    EXPECT_LT(enemy->hitPoints, 10000) << "the shot struck";
    EXPECT_TRUE(Shown("Canvas/Hud/HitMarker"));
    EXPECT_EQ(Shown("Canvas/Hud/HitMarker/Head"), c.head);
    EXPECT_EQ(OneShots().count(c.clip), 1u);
    EXPECT_FALSE(Shown("Canvas/Hud/Kill"));
    Seconds(1);  // a moment only, and the rifle ready for the next round
    EXPECT_FALSE(Shown("Canvas/Hud/HitMarker"));
    // The kill is confirmed in words.
    enemy->hitPoints = 1;
    ShootAt(c.head ? enemy->headCenter() : enemy->bodyCenter());
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(TextAt("Canvas/Hud/Kill"), c.head ? "Headshot kill" : "Target down");
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/Hud/Kill") || ShootBullet::ins->flying()) << "shown, or hidden by the film";
  }
}

TEST_F(MissionHudTest, TheOnScreenControlsShowOnlyWhileTouchIsInUse) {
  Play();
  const char* controls[] = {"FireButton",  "ZoomButton",     "ReloadButton",
                            "PauseButton", "AutoFireButton", "ZoomSlider"};
  // Each step starts from what the last one left. Touch is switched on again before the mouse and
  // the pad, since a control that is already hidden could not show that the input hid it.
  struct Step {
    const char* what;
    std::function<void()> input;
    bool shown;
  } steps[] = {
      {"the desktop at start", [] {}, false},
      {"a first touch", [] { Input::SetTouchActive(true); }, true},
      {"a key", [] { Input::KeyEvent("R", true), Input::KeyEvent("R", false); }, false},
      {"touch again", [] { Input::SetTouchActive(true); }, true},
      {"a mouse button", [] { Input::KeyEvent("Mouse Left", true), Input::KeyEvent("Mouse Left", false); },
       false},
      {"touch again", [] { Input::SetTouchActive(true); }, true},
      {"a pad button", [] { Input::KeyEvent("Pad A", true), Input::KeyEvent("Pad A", false); }, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.input();
    Frames(2);
    for (const char* c : controls) EXPECT_EQ(Shown(std::string("Canvas/Controls/") + c), s.shown) << c;
  }
}

// The film of the final kill freezes the game; a pause popup opened and closed over it gives it back
// frozen, the film ends on its own, and nothing after the last kill can lose the mission.
TEST_F(MissionHudTest, TheFinalKillFilmSurvivesAPauseAndTheMissionCannotBeLostAfterIt) {
  struct Case {
    const char* closeBy;
    std::function<void(PopupGameplay*)> close;
  } cases[] = {
      {"the Resume button", [](PopupGameplay* p) { p->BtnResume(); }},
      {"the pause key",
       [](PopupGameplay*) { Input::QueueButton("Pause", true), Input::QueueButton("Pause", false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeBy);
    Play();
    ShootBullet* film = ShootBullet::ins.get();
    ASSERT_NE(film, nullptr);
    ASSERT_TRUE(film->isActivateLastBullet) << "the film is on by default";
    FpsEnemy* enemy = LivingEnemy();
    ASSERT_NE(enemy, nullptr);
    // The mission has a single target, so this one hit is the last kill and starts the film; the
    // assertions below confirm that before the pause is tried.
    enemy->hitPoints = 1;
    ShootAt(enemy->bodyCenter());
    ASSERT_EQ(GameManager::enemyDeadCount, game->totalenemies);
    ASSERT_TRUE(film->flying());
    EXPECT_EQ(Time::timeScale(), 0);
    game->BtnPause();
    Frames(3);
    ASSERT_EQ(PopupGameplay::Open().size(), 1u);
    EXPECT_EQ(Time::timeScale(), 0);
    // Closing must bring back the scale that held when the popup opened, 0 here. Setting 1 instead
    // would let the game run on behind the film.
    c.close(PopupGameplay::Open().back().get());
    Frames(3);
    EXPECT_TRUE(PopupGameplay::Open().empty());
    EXPECT_EQ(Time::timeScale(), 0) << "the film comes back frozen";
    EXPECT_TRUE(film->flying());
    // Killed during the film: the hit does not count, and a death reported anyway loses nothing.
    EXPECT_FALSE(player->ApplyDamage(1000));
    // Raised by hand, because the refused hit above does not bring about a death.
    GameManager::isMissionFailed = true;
    // The scale is 0, so this is real time: the flight plus a second for the hold before it and
    // some slack.
    Seconds(film->StartToTargetTime + 1);
    EXPECT_FALSE(film->flying());
    EXPECT_EQ(Time::timeScale(), 1);
    Seconds(GameManager::kEndingDelay + 0.5);
    EXPECT_NE(GameObject::Find("PopupLevelComplete"), nullptr);
    EXPECT_EQ(GameObject::Find("PopupLevelFail"), nullptr);
    EXPECT_FALSE(Log::Contains("_level_failed_"));
    EXPECT_TRUE(Log::Contains("player down after the last kill; the mission stays won"));
    // The log is emptied so that the second case cannot pass on the lines of the first.
    Log::Clear();
  }
}

}  // namespace
}  // namespace ls

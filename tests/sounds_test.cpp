// The game's sounds: every clip a screen, a button or a mission asks for is in the clip library, and
// play makes the sounds of its shots, impacts, enemy fire and city at the effects volume.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "missions/LevelsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/HitZone.h"
#include "platform/physics/RaycastHit.h"
#include "play/GameManager.h"
#include "state/SoundManager.h"
#include "tests/GameFixture.h"
#include "weapons/MissionSounds.h"

namespace ls::testing {
namespace {

class SoundsTest : public GameFixture {
 protected:
  // Every clip any audio source names right now, inactive ones included.
  std::set<std::string> ClipsNamed() const {
    std::set<std::string> out;
    for (auto& o : engine->objects())
      for (AudioSource* s : o->GetComponents<AudioSource>()) out.insert(s->clip);
    return out;
  }
  // The clips of the one-shot sounds alive now.
  std::multiset<std::string> OneShots() const {
    std::multiset<std::string> out;
    for (auto& o : engine->objects())
      if (o->name == "OneShotAudio" && !o->destroyRequested())
        if (AudioSource* s = o->GetComponent<AudioSource>()) out.insert(s->clip);
    return out;
  }
  // Makes mission `id` of the mode played in `scene` the active one, as the mission screen does.
  bool Choose(const std::string& scene, int id) {
    LevelsManager* levels = LevelsManager::Instance.get();
    if (!levels) return false;
    for (const CityPtr& city : levels->Cities)
      for (const MissionGroupPtr& group : city->MissionGroups)
        if (group->SceneToLoad == scene) {
          levels->SetActiveCity(city);
          levels->SetActiveMissionGroup(group);
          levels->SetActiveMission(group->Missions[id]);
          return true;
        }
    return false;
  }
};

// Each scene is entered and played a little (the briefing types, a mission's shot goes off), then
// every clip named anywhere must be one the library makes; no "No audio clip" line may be logged.
TEST_F(SoundsTest, EveryClipAScreenButtonOrMissionAsksForExists) {
  Enter("Splash");
  Seconds(0.5);
  ASSERT_TRUE(LevelsManager::Instance) << "the managers object is up";
  std::set<std::string> named;
  int missionScenes = 0;
  for (const std::string& scene : Engine::SceneNames()) {
    SCOPED_TRACE(scene);
    bool mission = Choose(scene, 0);
    Enter(scene);
    Seconds(1.5);  // long enough to type some of a briefing
    GameManager* g = GameManager::Instance.get();
    if (mission) {
      EXPECT_NE(g, nullptr) << "a mission scene has its controller";
    }
    if (mission && g) {
      ++missionScenes;
      named.insert(g->audioInstructions);
      g->StartTheGame();
      Frames(2);
      Input::QueueButton("Fire", true);
      Frames(1);
      Input::QueueButton("Fire", false);
      Frames(1);
    }
    for (const std::string& clip : ClipsNamed()) named.insert(clip);
  }
  // The click templates are made on demand; each one is a button's sound.
  for (const char* t : {"SoundClick", "ButtonClick", "SelectClick", "SwapClick"})
    if (GameObject* go = Instantiate(t)) named.insert(go->GetComponent<AudioSource>()->clip);
  EXPECT_EQ(missionScenes, 8);
  for (const char* clip : {"type_key", "shot_bolt", "ambience_portside", "click_soft"})
    EXPECT_TRUE(named.count(clip)) << clip << " is asked for somewhere";
  for (const std::string& clip : named) {
    SCOPED_TRACE(clip);
    const AudioClip* c = ClipLibrary::Get(clip);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->Peak(), 0.05f) << "audible";
  }
  EXPECT_EQ(Log::Count("No audio clip named"), 0u);
}

// The clips play calls for by name, and the ones the game's weapons, cities and surfaces map to.
TEST_F(SoundsTest, EveryWeaponCitySurfaceHasItsOwnAudibleClip) {
  std::set<std::string> distinct;
  for (int category = -1; category < 4; ++category) {
    std::string clip = MissionSounds::ShotClipOfCategory(category);
    ASSERT_NE(ClipLibrary::Get(clip), nullptr) << clip;
    distinct.insert(clip);
  }
  EXPECT_EQ(distinct.size(), 4u) << "three categories and the fallback sound apart";

  struct Case {
    const char* city;
    const char* clip;
  } cities[] = {{"Portside", "ambience_portside"},
                {"Dustvale", "ambience_dustvale"},
                {"Frostholm", "ambience_frostholm"},
                {"Atlantis", "city_ambience"}};
  for (const Case& c : cities) {
    EXPECT_EQ(SoundManager::AmbienceOf(c.city), c.clip);
    const AudioClip* clip = ClipLibrary::Get(c.clip);
    ASSERT_NE(clip, nullptr) << c.clip;
    EXPECT_GT(clip->length(), 4.0) << "a loop long enough not to be heard repeating";
    EXPECT_LT(std::abs(clip->samples.back() - clip->samples.front()), 0.2f)
        << c.clip << " loops without a click";
  }

  struct Hit {
    const char* object;
    const char* parent;
    bool enemy;
    const char* city;
    const char* clip;
  } hits[] = {{"Container", "", false, "Portside", "impact_metal"},
              {"Crate", "", false, "Dustvale", "impact_wood"},
              {"Trunk", "Tree", false, "Frostholm", "impact_wood"},
              {"Windows", "Building", false, "Portside", "impact_stone"},
              {"CarBody", "Car", false, "Portside", "impact_metal"},
              {"Water", "", false, "Portside", "impact_water"},
              {"Ground", "", false, "Frostholm", "impact_snow"},
              {"Ground", "", false, "Dustvale", "impact_dirt"},
              {"Ground", "", false, "Portside", "impact_stone"},
              {"Body", "", true, "Portside", "impact_flesh"}};
  for (const Hit& h : hits) {
    SCOPED_TRACE(std::string(h.object) + " in " + h.city);
    GameObject* parent = *h.parent ? GameObject::Create(h.parent) : nullptr;
    GameObject* go = GameObject::Create(h.object, parent ? parent->transform() : nullptr);
    if (h.enemy) {
      FpsEnemy* e = FpsEnemy::Build("Enemy", Vec3(0), 0, nullptr);
      go->AddComponent<HitZone>()->enemy = e;
    }
    RaycastHit hit;
    hit.gameObject = go;
    std::string clip = MissionSounds::ImpactClipOf(hit, h.city);
    EXPECT_EQ(clip, h.clip);
    EXPECT_NE(ClipLibrary::Get(clip), nullptr);
  }
}

// In a mission: the city's ambience loops, a shot plays the rifle's report and the impact where the
// round lands, and with the effects off none of it makes a sound object.
TEST_F(SoundsTest, AMissionSoundsItsCityAndShotsAtTheEffectsVolume) {
  Enter("Splash");
  Seconds(0.5);
  ASSERT_TRUE(Choose("DustvaleMarket", 0));
  Enter("DustvaleMarket");
  Frames(2);
  SoundManager* sound = SoundManager::Instance.get();
  ASSERT_NE(sound, nullptr);
  AudioSource* city = sound->City.get();
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->clip, "ambience_dustvale");
  EXPECT_TRUE(city->isPlaying());
  EXPECT_TRUE(city->loop);
  EXPECT_GT(OneShots().count("type_key"), 0u) << "the briefing types with its key sound";

  GameManager::Instance->StartTheGame();
  Seconds(1);
  FpsWeapon* weapon = nullptr;
  for (auto& o : engine->objects())
    if (FpsWeapon* w = o->GetComponent<FpsWeapon>(); w && o->activeInHierarchy()) weapon = w;
  ASSERT_NE(weapon, nullptr);
  RaycastHit ground;
  ground.gameObject = GameObject::Find("Ground");
  ground.point = Vec3(0, 0, 30);
  weapon->fired.Invoke(&ground);
  std::multiset<std::string> shots = OneShots();
  EXPECT_EQ(shots.count("shot_bolt"), 1u) << "the first weapon is a bolt-action rifle";
  EXPECT_EQ(shots.count("impact_dirt"), 1u);
  EXPECT_EQ(shots.count("hit_marker"), 0u) << "only a hit on an enemy ticks";

  sound->SetOtherVolume(0);
  Seconds(4);  // the earlier one-shots are gone
  weapon->fired.Invoke(&ground);
  EXPECT_EQ(OneShots().size(), 0u) << "effects off: nothing plays";
  sound->SetOtherVolume(1);

  // Leaving the mission stops its ambience; the menus have their music.
  Enter("MainMenu");
  EXPECT_FALSE(city->isPlaying());
}

}  // namespace
}  // namespace ls::testing

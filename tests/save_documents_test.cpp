// Stored documents that cannot be read, and numbers out of range: each is logged and replaced by its
// default alone, the others stay as they were, and what the player owns stays owned.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "missions/LevelsManager.h"
#include "state/SoundManager.h"
#include "tests/GameFixture.h"
#include "weapons/WeaponsManager.h"

namespace ls::testing {
namespace {

// Mission 1 of the first group done, as the game writes it.
constexpr const char* kProgress =
    R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "true", "false", "false", "false", "false", "false" ]} ]} ]})";

class SaveDocumentsTest : public GameFixture {
 public:
  void Boot() {
    Enter("Splash");
    Frames(2);
    managers = GameObject::FindWithTag("MainScripts");
    ASSERT_NE(managers, nullptr);
  }
  Weapon* WeaponNamed(const std::string& name) {
    return managers->GetComponent<WeaponsManager>()->GetWeaponWithName(name);
  }
  std::string Stored(const std::string& key) const { return store.GetString(key); }
  GameObject* managers = nullptr;
};

// Mended: an unreadable weapon document dropped every owned weapon while their "gun" keys stayed (so
// the arsenal sold them again); a level of 2147483647 overflowed when the next step was looked up; an
// empty mission document reset progress without a word; volumes of NaN, infinity, -1 or 1e30 were kept.
TEST_F(SaveDocumentsTest, ABadDocumentFailsAloneWithAWarning) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<void(MemoryStore&)> spoil;
    const char* warning;
    std::function<void(SaveDocumentsTest&)> check;
  } cases[] = {
      {"unreadable weapon progress",
       [](MemoryStore& s) { s.SetString("UserUpgrades", "{\"Weapons\": [ tru"); },
       "saved weapon progress is dropped",
       [](SaveDocumentsTest& t) {
         EXPECT_TRUE(t.WeaponNamed("FALCONET")->Purchased) << "its gun key still says it is owned";
         EXPECT_FALSE(t.WeaponNamed("BRAMBLE")->Purchased);
         EXPECT_TRUE(t.Stored("LevelSaveData").find("\"true\"") != std::string::npos);
       }},
      {"a level past the table",
       [](MemoryStore& s) {
         s.SetString(
             "UserUpgrades",
             R"({"Weapons":[ {"Name":"SKYWARDEN", "Body":"2147483647", "Ammo":"-4", "Purchased":"true"} ]})");
       },
       "outside 0..3",
       [](SaveDocumentsTest& t) {
         Weapon* w = t.WeaponNamed("SKYWARDEN");
         EXPECT_EQ(w->LevelOf(Upgrade::Body), 3);
         EXPECT_EQ(w->NextStep(Upgrade::Body), nullptr);
         EXPECT_EQ(w->LevelOf(Upgrade::Ammo), 0);
         ASSERT_NE(w->NextStep(Upgrade::Ammo), nullptr);
         EXPECT_EQ(w->NextStep(Upgrade::Ammo)->Level, 1);
         EXPECT_TRUE(t.WeaponNamed("FALCONET")->Purchased);
       }},
      {"empty mission progress", [](MemoryStore& s) { s.SetString("LevelSaveData", ""); },
       "LevelSaveData is empty",
       [](SaveDocumentsTest& t) { EXPECT_TRUE(t.WeaponNamed("FALCONET")->Purchased); }},
      {"mission progress of null", [](MemoryStore& s) { s.SetString("LevelSaveData", "null"); },
       "LevelSaveData could not be read",
       [](SaveDocumentsTest& t) { EXPECT_TRUE(t.WeaponNamed("FALCONET")->Purchased); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    store = MemoryStore();
    SetUp();
    store.SetInt("gun1", 1);
    store.SetString(
        "UserUpgrades",
        R"({"Weapons":[ {"Name":"SKYWARDEN", "Purchased":"true"}, {"Name":"FALCONET", "Purchased":"true"} ]})");
    store.SetString("LevelSaveData", kProgress);
    c.spoil(store);
    Boot();
    EXPECT_TRUE(Log::Contains(c.warning));
    c.check(*this);
  }

  struct Volume {
    float stored, kept;
    bool warned;
  } volumes[] = {{0.25f, 0.25f, false}, {0, 0, false},    {1, 1, false}, {kNaN, 1, true},
                 {kInf, 1, true},       {-kInf, 0, true}, {-1, 0, true}, {1e30f, 1, true}};
  for (const Volume& v : volumes) {
    SCOPED_TRACE(v.stored);
    TearDown();
    store = MemoryStore();
    SetUp();
    store.SetFloat("MusicVolume", v.stored);
    store.SetFloat("OtherVolume", 0.5f);
    Boot();
    EXPECT_FLOAT_EQ(store.GetFloat("MusicVolume", -9), v.kept);
    EXPECT_FLOAT_EQ(store.GetFloat("OtherVolume", -9), 0.5f);
    EXPECT_EQ(Log::Contains("MusicVolume"), v.warned);
  }
}

}  // namespace
}  // namespace ls::testing

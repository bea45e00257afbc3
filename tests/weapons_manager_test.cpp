// The weapons manager: first launch, merging saved progress, dropping unreadable saves, and the
// three changes a player makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "weapons/WeaponProgress.h"
#include "weapons/WeaponsManager.h"

namespace ls {
namespace {

// The merge fixture: SKYWARDEN (owned from the start), RAVEN and NEWCOMER (not owned).
class WeaponsManagerTest : public ::testing::Test {
 protected:
  // The store and the resource root have to be in place before Create, since the manager reads
  // both while it is being added.
  void SetUp() override {
    Prefs::SetStore(&store);
    Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/weapons/merge");
    Log::Clear();
  }
  // The engine goes first, while Prefs still has a store to use. Then Prefs lets go of the store,
  // which is a member of this fixture and ends with it.
  void TearDown() override {
    engine.reset();
    Prefs::SetStore(nullptr);
    Resources::SetRoot(LONGSHOT_SOURCE_RESOURCES);
  }
  // The new engine is built before the old one is released, and a second call ends the manager
  // returned by the first. Loading is finished when this returns; the tests read the weapons
  // without running a frame.
  WeaponsManager* Create() {
    engine = std::make_unique<Engine>();
    return GameObject::Create("MainParent")->AddComponent<WeaponsManager>();
  }
  std::string Saved() const { return store.GetString("UserUpgrades", "<none>"); }

  // Declared before the engine, so it is destroyed after it.
  MemoryStore store;
  std::unique_ptr<Engine> engine;
};

// Pastes levels in as raw JSON members, so it must not be empty. Entry with RAVEN, "Ammo":"1" and
// true gives {"Name":"RAVEN", "Ammo":"1", "Purchased":"true"}.
std::string Entry(const std::string& name, const std::string& levels, const std::string& purchased) {
  return R"({"Name":")" + name + "\", " + levels + R"(, "Purchased":")" + purchased + "\"}";
}

TEST_F(WeaponsManagerTest, FirstLaunchOwnsTheCatalogueWeaponsAndSelectsTheDefault) {
  WeaponsManager* m = Create();
  EXPECT_EQ(WeaponsManager::Instance.get(), m);
  ASSERT_EQ(m->AllWeapons.size(), 3u);
  for (const Weapon& w : m->AllWeapons) {
    ASSERT_TRUE(w.UpgradeLevels.has_value()) << w.Name;
    for (int32_t level : *w.UpgradeLevels) EXPECT_EQ(level, 0) << w.Name;
  }
  EXPECT_TRUE(m->AllWeapons[0].Purchased);
  EXPECT_FALSE(m->AllWeapons[1].Purchased);
  ASSERT_NE(m->SelectedWeapon, nullptr);
  EXPECT_EQ(m->SelectedWeapon->Name, "SKYWARDEN");
  EXPECT_EQ(store.GetString("SelectedWeaponName"), "SKYWARDEN");
  // Keeps the text the load started from, an empty list when nothing was saved, while the store
  // already holds the full one.
  EXPECT_EQ(m->SavedUserUpgrades, R"({"Weapons":[  ]})");
  EXPECT_EQ(Saved(), m->CreateWeaponDataJson());
  std::string error;
  // The reader has to accept what the manager writes, or the next launch would drop it.
  auto saved = WeaponProgress::Read(Saved(), error);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->size(), 3u);
}

TEST_F(WeaponsManagerTest, MergesSavedLevelsAndOwnership) {
  // Covers good levels, unreadable ones, a bare number and a fraction, plus a weapon the catalogue
  // no longer has. NEWCOMER is left out on purpose.
  store.SetString(
      "UserUpgrades",
      "{\"Weapons\":[ " +
          Entry("SKYWARDEN", R"("Ammo":"2", "Body":"1", "Clip":"0", "Grip":"3", "Muzzle":"1", "Scope":"0")",
                "false") +
          ", " + Entry("RAVEN", R"("Ammo":"bad", "Body":"", "Scope":4, "Muzzle":"1.9")", "true") + ", " +
          Entry("RETIRED", R"("Ammo":"1")", "true") + " ]}");
  store.SetString("SelectedWeaponName", "RAVEN");
  WeaponsManager* m = Create();
  ASSERT_EQ(m->AllWeapons.size(), 3u);
  const Weapon& sky = m->AllWeapons[0];
  const Weapon& raven = m->AllWeapons[1];
  const Weapon& newcomer = m->AllWeapons[2];
  // A saved "false" takes ownership away even from the weapon owned from the start.
  EXPECT_FALSE(sky.Purchased);
  EXPECT_EQ(sky.LevelOf(Upgrade::Ammo), 2);
  EXPECT_EQ(sky.LevelOf(Upgrade::Grip), 3);
  EXPECT_EQ(sky.LevelOf(Upgrade::Muzzle), 1);
  // A saved "true" owns a weapon the catalogue does not give; unreadable levels count as 0.
  EXPECT_TRUE(raven.Purchased);
  EXPECT_EQ(raven.LevelOf(Upgrade::Ammo), 0);
  EXPECT_EQ(raven.LevelOf(Upgrade::Body), 0);
  EXPECT_EQ(raven.LevelOf(Upgrade::Scope), 4);
  // "1.9" loses its fraction and reads as 1; it is not treated as unreadable like "bad".
  EXPECT_EQ(raven.LevelOf(Upgrade::Muzzle), 1);
  // Added to the catalogue since the save: levels 0 and its catalogue ownership.
  EXPECT_FALSE(newcomer.Purchased);
  for (int32_t level : *newcomer.UpgradeLevels) EXPECT_EQ(level, 0);
  // Compares addresses: the selection points into AllWeapons, so the elements must stay in place
  // while it is used.
  EXPECT_EQ(m->SelectedWeapon, &m->AllWeapons[1]);
  // The weapon gone from the catalogue disappears from the rewritten save.
  EXPECT_EQ(Saved().find("RETIRED"), std::string::npos);
  EXPECT_NE(Saved().find(R"("Name":"NEWCOMER")"), std::string::npos);
  // The saved entry had no prices, so these come from the catalogue. Bad and missing levels are
  // written back as 0.
  EXPECT_NE(
      Saved().find(
          R"("Name":"RAVEN", "PriceCash":"500", "PriceDiamond":"5", "Ammo":"0", "Body":"0", "Clip":"0", "Grip":"0", "Muzzle":"1", "Scope":"4", "Purchased":"true")"),
      std::string::npos)
      << Saved();
}

TEST_F(WeaponsManagerTest, UnreadableSavesAreLoggedAndDroppedAndTheCatalogueAloneLoads) {
  // A text cut short, one that names RAVEN twice, and an empty one. A duplicate name spoils the
  // whole save; neither entry wins.
  const std::string broken[] = {
      "{\"Weapons\":[ {\"Name\":\"RAVEN\", \"Purchased\":\"true\"}",  // cut short
      "{\"Weapons\":[ " + Entry("RAVEN", R"("Ammo":"1")", "true") + ", " +
          Entry("RAVEN", R"("Ammo":"2")", "true") + " ]}",
      "",
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    Log::Clear();
    store.SetString("UserUpgrades", text);
    WeaponsManager* m = Create();
    EXPECT_TRUE(Log::Contains("the saved weapon progress is dropped"));
    ASSERT_EQ(m->AllWeapons.size(), 3u);
    // The first two texts say RAVEN was bought, so false shows that nothing is salvaged from a
    // broken save.
    EXPECT_FALSE(m->AllWeapons[1].Purchased);
    EXPECT_EQ(m->AllWeapons[1].LevelOf(Upgrade::Ammo), 0);
    EXPECT_EQ(Saved(), m->CreateWeaponDataJson());
  }
}

TEST_F(WeaponsManagerTest, AStoredSelectionOfAVanishedWeaponFallsBackToTheDefault) {
  store.SetString("SelectedWeaponName", "RETIRED");
  WeaponsManager* m = Create();
  ASSERT_NE(m->SelectedWeapon, nullptr);
  EXPECT_EQ(m->SelectedWeapon->Name, "SKYWARDEN");
  // The stale name is replaced in the store too, not just in memory.
  EXPECT_EQ(store.GetString("SelectedWeaponName"), "SKYWARDEN");
}

TEST_F(WeaponsManagerTest, PurchasesAndSelectionAreStoredAtOnce) {
  WeaponsManager* m = Create();
  // A purchase also selects the weapon, which the upgrades below rely on.
  m->WeaponPurchased("RAVEN");
  EXPECT_TRUE(m->AllWeapons[1].Purchased);
  EXPECT_EQ(m->SelectedWeapon, &m->AllWeapons[1]);
  EXPECT_EQ(store.GetString("SelectedWeaponName"), "RAVEN");
  EXPECT_NE(
      Saved().find(
          R"("Name":"RAVEN", "PriceCash":"500", "PriceDiamond":"5", "Ammo":"0", "Body":"0", "Clip":"0", "Grip":"0", "Muzzle":"0", "Scope":"0", "Purchased":"true")"),
      std::string::npos);

  // The step carries no weapon name; it applies to the selected weapon, here RAVEN.
  WeaponUpgrade step;
  step.Type = Upgrade::Grip;
  step.Level = 1;
  m->UpgradePurchased(step);
  step.Level = 3;  // the level is set to the step's, not raised by one
  m->UpgradePurchased(step);
  EXPECT_EQ(m->AllWeapons[1].LevelOf(Upgrade::Grip), 3);
  EXPECT_NE(
      Saved().find(
          R"("Name":"RAVEN", "PriceCash":"500", "PriceDiamond":"5", "Ammo":"0", "Body":"0", "Clip":"0", "Grip":"3")"),
      std::string::npos);

  // Selecting an owned weapon changes the stored name and leaves the levels just bought on RAVEN.
  m->SelectWeapon("SKYWARDEN");
  EXPECT_EQ(m->SelectedWeapon->Name, "SKYWARDEN");
  EXPECT_EQ(store.GetString("SelectedWeaponName"), "SKYWARDEN");

  // Unknown names change nothing and write nothing.
  const std::string before = Saved();
  m->SelectWeapon("NOBODY");
  m->WeaponPurchased("NOBODY");
  // Names are matched with their case, so this is as unknown as NOBODY.
  m->SelectWeapon("skywarden");
  EXPECT_EQ(m->SelectedWeapon->Name, "SKYWARDEN");
  EXPECT_EQ(store.GetString("SelectedWeaponName"), "SKYWARDEN");
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(m->GetWeaponWithName("skywarden"), nullptr);

  // A new manager over the same store finds everything as it was left.
  WeaponsManager* again = Create();
  EXPECT_TRUE(again->AllWeapons[1].Purchased);
  EXPECT_EQ(again->AllWeapons[1].LevelOf(Upgrade::Grip), 3);
  EXPECT_EQ(again->SelectedWeapon->Name, "SKYWARDEN");
}

TEST_F(WeaponsManagerTest, AMissingCatalogueLeavesNoWeaponsAndNoSelection) {
  // Replaces the root from SetUp, and has to come before Create, which loads the catalogue.
  Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/weapons/nowhere");
  WeaponsManager* m = Create();
  EXPECT_TRUE(m->AllWeapons.empty());
  // With no weapons there is no default to fall back to, so code that uses the selection has to
  // expect null.
  EXPECT_EQ(m->SelectedWeapon, nullptr);
  EXPECT_TRUE(Log::Contains("weapon catalogue \"weapons\" is missing"));
}

}  // namespace
}  // namespace ls

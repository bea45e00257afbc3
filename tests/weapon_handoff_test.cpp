// Into a mission: the kit starts with the weapon equipped on the weapon store, every owned weapon is
// switchable, and the models wear the equipped skin.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"
#include "play/GameManager.h"
#include "play/ShootBullet.h"
#include "tests/GameFixture.h"
#include "weapons/Unlok_Wepons.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponData.h"

namespace ls {
namespace {

// The skin covers the receiver, magazine and stock; the steel and the scope keep their own look.
void ExpectSkinned(const std::vector<MeshRenderer*>& parts, const std::string& skin) {
  int skinned = 0;
  for (MeshRenderer* r : parts) {
    const std::string& name = r->gameObject()->name;
    bool covered = name == "Body" || name == "Magazine" || name == "Stock";
    SCOPED_TRACE(name);
    EXPECT_EQ(r->material.texture, covered ? skin : std::string());
    skinned += covered;
  }
  EXPECT_EQ(skinned, 3);
}

class WeaponHandoffTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    WeaponData::ReloadShared();
  }
  void TearDown() override {
    GameFixture::TearDown();
    Resources::SetRoot(LONGSHOT_SOURCE_RESOURCES);
    WeaponData::ReloadShared();
  }
  // What the weapon store leaves in the store after equipping `weapon` in `skin`.
  void Equipped(int weapon, int skin) {
    WeaponData d = WeaponData::Shared();
    d.ResetData();
    for (auto& w : d.weaponsList) w.selected = false;
    d.weaponsList[weapon].selected = true;
    d.weaponsList[0].texturesForWeapons[0].selected = false;
    d.weaponsList[weapon].texturesForWeapons[skin].buy = true;
    d.weaponsList[weapon].texturesForWeapons[skin].selected = true;
    Prefs::SetString("NewWeaponsData", d.SaveText());
    Prefs::SetInt("FirstOpen", 1);
    Prefs::SetInt("WeaponID", weapon);
    Prefs::SetInt("WeaponTextureID", skin);
  }
  FpsPlayer* player() {
    WeaponOrder* kit = Kit();
    return kit ? kit->GetComponent<FpsPlayer>() : nullptr;
  }
  WeaponOrder* Kit() {
    Unlok_Wepons* u = Unlok_Wepons::Instance.get();
    return u ? u->order.get() : nullptr;
  }
  void Play() {
    GameObject* main = Instantiate("MainParent");
    main->name = "MainParent";
    Frames(1);
    Enter("PortsideDocks");
    Frames(2);
  }
};

// A kit weapon fires, kicks, multiplies head hits and carries spare magazines as its catalogue entry's
// handling says.
TEST_F(WeaponHandoffTest, AKitWeaponHandlesAsItsCatalogueEntrySays) {
  Weapon stats;
  stats.Name = "TESTBED";
  stats.BaseDamage = 80;
  stats.BaseRange = 400;
  stats.BaseClipSize = 4;
  stats.BaseReloadTime = 2;
  stats.Handling = {2.5f, 4, 1.25f, 3};
  FpsPlayer* player = FpsPlayer::Build(Vec3(0, 1, 0));
  GameObject* pose = GameObject::Create("Pose", player->transform());
  FpsWeapon* w = Unlok_Wepons::BuildWeapon(player, pose->transform(), "TESTBED", &stats);
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->settings.fireRate, 2.5f);
  EXPECT_FLOAT_EQ(w->settings.headMultiplier, 4);
  EXPECT_FLOAT_EQ(w->settings.recoil, 1.25f);
  EXPECT_EQ(w->settings.clipSize, 4);
  EXPECT_EQ(w->settings.reserve, 12);
  EXPECT_FLOAT_EQ(w->settings.damage, 80);
  // Absurd content stops the reserve at the int range instead of wrapping it negative.
  stats.BaseClipSize = 2147483000;
  stats.Handling.ReserveClips = 100;
  FpsWeapon* huge = Unlok_Wepons::BuildWeapon(player, pose->transform(), "TESTBED", &stats);
  EXPECT_EQ(huge->settings.reserve, std::numeric_limits<int>::max());
}

TEST_F(WeaponHandoffTest, AMissionStartsWithTheEquippedWeaponAndEveryOwnedOne) {
  Equipped(2, 1);
  Prefs::SetInt("gun2", 1);
  Prefs::SetInt("gun4", 1);
  Play();
  WeaponOrder* kit = Kit();
  ASSERT_NE(kit, nullptr);
  EXPECT_EQ(kit->current(), 3);
  const int slots = static_cast<int>(WeaponData::Shared().weaponsList.size()) + 1;
  ASSERT_EQ(static_cast<int>(kit->slots.size()), slots);
  // The rig carries each weapon once: slot 0 stays empty, so the wheel never flips between two copies.
  EXPECT_EQ(kit->slots[0].weapon.get(), nullptr);
  EXPECT_EQ(player()->gameObject()->GetComponentsInChildren<FpsWeapon>(true).size(),
            static_cast<size_t>(slots - 1));
  for (int slot = 1; slot < slots; ++slot) {
    SCOPED_TRACE(slot);
    // The store's equipped (3) and owned (5) weapons, and the arsenal's selected one (weapon 0).
    EXPECT_EQ(kit->IsOwned(slot), slot == 1 || slot == 3 || slot == 5);
    EXPECT_EQ(kit->slots[slot].weapon->settings.name, WeaponData::Shared().weaponsList[slot - 1].name);
  }
  // Cycling visits each owned weapon once and comes back round.
  std::vector<int> visited;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(kit->Cycle(1));
    visited.push_back(kit->current());
  }
  EXPECT_EQ(visited, (std::vector<int>{5, 1, 3}));
  const std::string skin = WeaponData::Shared().weaponsList[2].texturesForWeapons[1].texture;
  auto renderers = kit->currentWeapon()->gameObject()->GetComponentsInChildren<MeshRenderer>();
  ASSERT_FALSE(renderers.empty());
  ExpectSkinned(renderers, skin);
  // Switching reaches the other owned weapon and nothing unowned; the store screen was never opened
  // this run, yet the stored choice stands.
  EXPECT_TRUE(kit->Select(5));
  EXPECT_FALSE(kit->Select(4));
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 2);
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 1);
}

TEST_F(WeaponHandoffTest, AFreshPlayerStartsWithWeaponZero) {
  Play();
  ASSERT_NE(Kit(), nullptr);
  EXPECT_EQ(Kit()->current(), 1);
  EXPECT_FALSE(Kit()->IsOwned(2));
}

TEST_F(WeaponHandoffTest, AStoredWeaponOutsideTheMissionsWeaponsStartsWithWeaponZero) {
  Prefs::SetInt("WeaponID", 40);
  Play();
  ASSERT_NE(Kit(), nullptr);
  EXPECT_EQ(Kit()->current(), 1);
  EXPECT_TRUE(Log::Contains("stored weapon 40 is not in the mission's weapons; starting with weapon 0"));
}

// Every weapon of the rig has the same model, so each muzzle is moved to a place of its own: a film
// that starts at any muzzle but the held one shows up as a wrong start point.
struct FilmCase {
  const char* name;
  int switchTo;    // a slot to switch to before the shot; -1 keeps the equipped weapon
  bool finalKill;  // the filmed final kill, else the film from the muzzle point
};

class BulletFilmStartTest : public WeaponHandoffTest, public ::testing::WithParamInterface<FilmCase> {};

TEST_P(BulletFilmStartTest, StartsAtTheMuzzleOfTheWeaponInHand) {
  const FilmCase& c = GetParam();
  Equipped(2, 0);
  Prefs::SetInt("gun4", 1);
  Play();
  WeaponOrder* kit = Kit();
  ShootBullet* shooter = ShootBullet::ins.get();
  GameManager* game = GameManager::Instance.get();
  ASSERT_NE(kit, nullptr);
  ASSERT_NE(shooter, nullptr);
  ASSERT_NE(game, nullptr);
  for (size_t slot = 0; slot < kit->slots.size(); ++slot)
    if (FpsWeapon* w = kit->slots[slot].weapon.get()) w->muzzle()->localPosition.x = 0.1f * slot;
  if (c.switchTo >= 0) {
    ASSERT_TRUE(kit->Select(c.switchTo));
    Frames(1);
  }
  ASSERT_EQ(kit->current(), c.switchTo >= 0 ? c.switchTo : 3);
  const Vec3 muzzle = kit->currentWeapon()->muzzle()->position();
  Vec3 start(0);
  if (c.finalKill) {
    shooter->isActivateLastBullet = true;
    GameManager::enemyDeadCount = game->totalenemies - 1;
    game->OnDieEnemy();
    ASSERT_TRUE(shooter->flying());
    start = shooter->StartPos;
  } else {
    shooter->FireBulletNew(Vec3(0), muzzle + Vec3(0, 0, 20), math::Identity());
    ASSERT_NE(shooter->Bullet.get(), nullptr);
    start = shooter->Bullet->transform()->position();
  }
  EXPECT_LT(glm::length(start - muzzle), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(WeaponInHand, BulletFilmStartTest,
                         ::testing::Values(FilmCase{"EquippedFinalKill", -1, true},
                                           FilmCase{"EquippedMuzzlePoint", -1, false},
                                           FilmCase{"SwitchedFinalKill", 5, true},
                                           FilmCase{"SwitchedMuzzlePoint", 5, false}),
                         [](const ::testing::TestParamInfo<FilmCase>& info) { return info.param.name; });

// Content read afresh during a mission (here: to nothing at all) leaves the weapons their skins: a
// switch dresses the new weapon from what the mission started with, never from a freed asset.
TEST_F(WeaponHandoffTest, AContentReloadDuringTheMissionLeavesTheSwitchedWeaponItsSkin) {
  Equipped(2, 1);
  Prefs::SetInt("gun4", 1);
  Play();
  const std::string skin = WeaponData::Shared().weaponsList[2].texturesForWeapons[1].texture;
  Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/empty-resources");
  WeaponData::ReloadShared();
  ASSERT_TRUE(WeaponData::Shared().weaponsList.empty());
  WeaponOrder* kit = Kit();
  ASSERT_NE(kit, nullptr);
  ASSERT_TRUE(kit->Select(5));
  Frames(1);
  auto renderers = kit->currentWeapon()->gameObject()->GetComponentsInChildren<MeshRenderer>();
  ASSERT_FALSE(renderers.empty());
  ExpectSkinned(renderers, skin);
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 2);
}

}  // namespace
}  // namespace ls

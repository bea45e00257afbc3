// The content rules of the weapon store data and the loadout asset, over small texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/GameContent.h"
#include "weapons/WeaponStoreContentCheck.h"

namespace ls {
namespace {

// The order matters: a name's index here is the Id its store weapon must carry and the weaponId
// its loadout weapon must carry, so SKYWARDEN is 0 and RAVEN is 1.
const std::vector<std::string> kCatalogue = {"SKYWARDEN", "RAVEN"};

// `extra` goes in after the standard fields, so a case can repeat a key to override it: `,
// "priceCoins":-1` leaves both 10 and -1 in the object, and the negative price case relies on the
// later one being read. The skin has no name, which is why the expected messages show it as "".
std::string Skin(int id, const std::string& extra = "") {
  return "{\"Id\":" + std::to_string(id) +
         ", \"texture\":\"skin_desert\", \"priceCoins\":10, \"priceDiamonds\":1" + extra + "}";
}
// `skins` is the inside of a JSON array: Skin() results joined by commas, or an empty string for a
// weapon with no skins at all.
std::string StoreWeapon(int id, const std::string& name, const std::string& skins) {
  return "{\"Id\":" + std::to_string(id) + ", \"name\":\"" + name + "\", \"weaponModel\":\"StoreWeapons/" +
         name + "\", \"texturesForWeapons\":[" + skins + "]}";
}
const std::string kGoodStore = "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0) + "," + Skin(1)) +
                               "," + StoreWeapon(1, "RAVEN", Skin(0)) + "]}";

// One customization holding one part, so a weapon given this has exactly one part key, for
// customization 0 part 0.
std::string Muzzles() {
  return "[{\"name\":\"Muzzles\", \"customizableType\":\"Muzzle\", "
         "\"weaponCustomizationDetail\":[{\"name\":\"Brake\", "
         "\"price\":10}]}]";
}
// `custom` is a whole JSON array, brackets included, unlike the bare lists that StoreWeapon and
// Category wrap themselves.
std::string LoadoutWeapon(const std::string& name, int id, const std::string& custom = "[]", int price = 0) {
  return "{\"name\":\"" + name + "\", \"weaponId\":" + std::to_string(id) +
         ", \"weaponModel\":\"LoadoutWeapons/" + name + "\", \"Price\":" + std::to_string(price) +
         ", \"customization\":" + custom + "}";
}
std::string Category(const std::string& weapons) {
  return "{\"name\":\"C\", \"weaponsList\":[" + weapons + "]}";
}
// weaponId counts on through the categories instead of restarting in each: RAVEN is weapon 0 of
// category 1, yet its weaponId is 1.
const std::string kGoodLoadout = "{\"weaponsData\":[" + Category(LoadoutWeapon("SKYWARDEN", 0, Muzzles())) +
                                 "," + Category(LoadoutWeapon("RAVEN", 1)) + "]}";

// Runs the rules over both texts and returns the messages, empty when the content passes.
// Registration is repeated on each call, so a test doesn't depend on another having run first.
std::vector<std::string> Check(const std::string& store, const std::string& loadout,
                               const std::vector<std::string>& names = kCatalogue) {
  GameContent::Register();
  std::vector<std::string> problems;
  WeaponStoreContentCheck::CheckTexts(names, store, loadout, problems);
  return problems;
}

TEST(WeaponStoreContentTest, GoodContentPasses) { EXPECT_TRUE(Check(kGoodStore, kGoodLoadout).empty()); }

// Each case breaks one rule in one of the two texts and keeps the other text good, so a second
// message means that one mistake is being reported twice or that the case breaks more than it
// intends.
TEST(WeaponStoreContentTest, EachBrokenRuleIsOneMessageNamingTheElement) {
  struct Case {
    const char* name;
    std::string store, loadout;
    // A part of the expected message, not all of it; some cases leave out the leading file and
    // weapon.
    std::string problem;
  } cases[] = {
      {"a weapon id out of place",
       "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0)) + "," + StoreWeapon(2, "RAVEN", Skin(0)) +
           "]}",
       kGoodLoadout, "weapon-store.json: weapon 1 \"RAVEN\": Id must equal its position 1"},
      {"a skin id out of place",
       "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0) + "," + Skin(0)) + "," +
           StoreWeapon(1, "RAVEN", Skin(0)) + "]}",
       kGoodLoadout, "weapon-store.json: weapon 0 \"SKYWARDEN\": skin 1 \"\": Id must equal its position 1"},
      {"a weapon without skins",
       "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0)) + "," + StoreWeapon(1, "RAVEN", "") + "]}",
       kGoodLoadout, "weapon-store.json: weapon 1 \"RAVEN\": needs at least one skin"},
      {"a negative coin price",
       "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0, ", \"priceCoins\":-1")) + "," +
           StoreWeapon(1, "RAVEN", Skin(0)) + "]}",
       kGoodLoadout, "skin 0 \"\": priceCoins must not be negative"},
      {"a skin the game cannot draw",
       "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0, ", \"texture\":\"skin_plaid\"")) + "," +
           StoreWeapon(1, "RAVEN", Skin(0)) + "]}",
       kGoodLoadout, "texture \"skin_plaid\" is not a skin of the game"},
      {"store weapons out of the catalogue's order",
       "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0)) + "," + StoreWeapon(1, "OSPREY", Skin(0)) +
           "]}",
       kGoodLoadout, "weapon-store.json: weapon 1 \"OSPREY\": must be \"RAVEN\", the catalogue's weapon 1"},
      {"a store weapon missing", "{\"weaponsList\":[" + StoreWeapon(0, "SKYWARDEN", Skin(0)) + "]}",
       kGoodLoadout, "weapon-store.json: has 1 weapons, the catalogue 2"},
      {"a loadout weapon out of order", kGoodStore,
       "{\"weaponsData\":[" + Category(LoadoutWeapon("SKYWARDEN", 0)) + "," +
           Category(LoadoutWeapon("OSPREY", 1)) + "]}",
       "loadout.json: category 1 weapon 0 \"OSPREY\": must be \"RAVEN\", the catalogue's weapon 1"},
      {"a loadout weapon id off its place", kGoodStore,
       "{\"weaponsData\":[" + Category(LoadoutWeapon("SKYWARDEN", 0) + "," + LoadoutWeapon("RAVEN", 4)) +
           "]}",
       "loadout.json: category 0 weapon 1 \"RAVEN\": weaponId must be 1, its place in the catalogue"},
      {"a negative weapon price", kGoodStore,
       "{\"weaponsData\":[" +
           Category(LoadoutWeapon("SKYWARDEN", 0, "[]", -5) + "," + LoadoutWeapon("RAVEN", 1)) + "]}",
       "loadout.json: category 0 \"C\": weapon 0 \"SKYWARDEN\": Price must not be negative"},
      {"a negative part price", kGoodStore,
       "{\"weaponsData\":[" +
           Category(LoadoutWeapon("SKYWARDEN", 0,
                                  "[{\"customizableType\":\"Sight\", "
                                  "\"weaponCustomizationDetail\":[{\"name\":\"Dot\", \"price\":-1}]}]") +
                    "," + LoadoutWeapon("RAVEN", 1)) +
           "]}",
       "customization 0 part 0 \"Dot\": price must not be negative"},
      {"an unknown part type", kGoodStore,
       "{\"weaponsData\":[" +
           Category(LoadoutWeapon("SKYWARDEN", 0, "[{\"customizableType\":\"Stock\"}]") + "," +
                    LoadoutWeapon("RAVEN", 1)) +
           "]}",
       "customizableType \"Stock\" is not Muzzle, Sight or Texture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto problems = Check(c.store, c.loadout);
    // Must stop the test here, since the next line reads problems[0]. On a wrong count it prints
    // the first and last messages, or nothing if there are none.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0] + " | " + problems.back());
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

// Category 1 weapon 12 and category 11 weapon 2 would keep their first muzzle under one key.
TEST(WeaponStoreContentTest, PartKeysThatTwoWeaponsWouldShareAreRejected) {
  std::vector<std::string> names;
  std::string cats;
  // Twelve categories are needed to reach index 11. Categories 1 and 11 get 13 and 3 weapons so
  // that indices 12 and 2 exist; the others get one each.
  for (int c = 0; c < 12; ++c) {
    std::string weapons;
    int count = c == 1 ? 13 : (c == 11 ? 3 : 1);
    for (int j = 0; j < count; ++j) {
      std::string name = std::string("W").append(std::to_string(c)).append("_").append(std::to_string(j));
      names.push_back(name);
      // Only the two clashing weapons get a part, so no other pair can share a key.
      bool custom = (c == 1 && j == 12) || (c == 11 && j == 2);
      // The name is already in the list, so size - 1 is this weapon's place over all categories:
      // W1_12 gets weaponId 13 and W11_2 gets 25.
      weapons.append(j ? "," : "")
          .append(LoadoutWeapon(name, static_cast<int>(names.size()) - 1, custom ? Muzzles() : "[]"));
    }
    cats.append(c ? "," : "").append(Category(weapons));
  }
  std::vector<std::string> problems;
  WeaponStoreContentCheck::CheckTexts({}, "", "{\"weaponsData\":[" + cats + "]}", problems);
  std::vector<std::string> keyProblems;
  // Only the key messages count here; anything else the check says about this content is ignored.
  for (auto& p : problems)
    if (p.find("stored key") != std::string::npos) keyProblems.push_back(p);
  ASSERT_EQ(keyProblems.size(), 1u);
  // The key runs the indices together with no separator: 1 then 12 and 11 then 2 both give 112,
  // followed by 00 for customization 0 part 0. The clash is reported once, at the later weapon,
  // and names the earlier one.
  EXPECT_NE(keyProblems[0].find(
                "category 11 weapon 2 \"W11_2\" customization 0 part 0: its stored key Buy112Muzzle00 "
                "is also the key of category 1 weapon 12 \"W1_12\" customization 0 part 0"),
            std::string::npos)
      << keyProblems[0];
}

}  // namespace
}  // namespace ls

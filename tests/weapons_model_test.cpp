// The weapon's statistics over part levels, the catalogue reader and its rules, and the saved
// progress text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "weapons/Weapon.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponProgress.h"
#include "weapons/WeaponsContentCheck.h"

namespace ls {
namespace {

// Positional shorthand for one upgrade step. A step that changes only stability or reload still
// has to pass 0 for the values before it, and fields not named here, such as Price, keep their
// defaults.
WeaponUpgrade Step(Upgrade part, int level, int damage, int stability = 0, float reload = 0) {
  WeaponUpgrade s;
  s.Type = part;
  s.Level = level;
  s.Damage = damage;
  s.Stability = stability;
  s.ReloadTime = reload;
  return s;
}

// Base damage 100; Muzzle +10 / +15 / +20; Ammo +5; a level-0 Grip step that counts from the start;
// Clip steps that shorten the reload.
Weapon TableWeapon() {
  // Only base values and steps are filled in, not part levels, so a test that wants bought parts
  // calls EnsureLevels and then SetLevel on its copy.
  Weapon w;
  w.Name = "TEST";
  w.BaseDamage = 100;
  w.BaseStability = 40;
  w.BaseReloadTime = 3.0f;
  w.AddStep(Step(Upgrade::Muzzle, 1, 10));
  w.AddStep(Step(Upgrade::Muzzle, 2, 15));
  w.AddStep(Step(Upgrade::Muzzle, 3, 20));
  // This step trades stability for damage: with the Grip step below, stability goes 40 + 3 - 4 =
  // 39 once Ammo is at level 1.
  w.AddStep(Step(Upgrade::Ammo, 1, 5, -4));
  w.AddStep(Step(Upgrade::Grip, 0, 0, 3));
  w.AddStep(Step(Upgrade::Clip, 1, 0, 0, -0.5f));
  w.AddStep(Step(Upgrade::Clip, 2, 0, 0, -0.25f));
  return w;
}

TEST(WeaponStatistics, CountEveryStepAtOrBelowItsPartsLevel) {
  struct Case {
    const char* what;
    int muzzle, ammo, clip;
    int damage, stability;
    float reload;
  };
  // A part's steps add up rather than replace each other. Muzzle 3 with Ammo 1 gives 100 + 10 + 15
  // + 20 + 5 = 150 damage, and Clip 2 gives 3.0 - 0.5 - 0.25 = 2.25 for the reload.
  const Case cases[] = {
      {"nothing bought: base values and the level-0 step", 0, 0, 0, 100, 43, 3.0f},
      {"muzzle 1", 1, 0, 0, 110, 43, 3.0f},
      {"muzzle 2 counts 1 and 2, not 3", 2, 0, 0, 125, 43, 3.0f},
      {"muzzle 3 and ammo 1", 3, 1, 0, 150, 39, 3.0f},
      {"a negative reload step lowers the reload", 0, 0, 1, 100, 43, 2.5f},
      {"clip 2 adds both reload steps", 0, 0, 2, 100, 43, 2.25f},
      {"a level above the table counts the whole table", 9, 0, 9, 145, 43, 2.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh weapon for each case keeps the levels of one case from leaking into the next.
    Weapon w = TableWeapon();
    w.EnsureLevels();
    w.SetLevel(Upgrade::Muzzle, c.muzzle);
    w.SetLevel(Upgrade::Ammo, c.ammo);
    w.SetLevel(Upgrade::Clip, c.clip);
    EXPECT_EQ(w.Damage(), c.damage);
    EXPECT_EQ(w.Stability(), c.stability);
    EXPECT_FLOAT_EQ(w.ReloadTime(), c.reload);
    // The table sets neither a base range nor a range step, so the other statistics must not spill
    // into this one.
    EXPECT_EQ(w.Range(), 0);
  }
}

TEST(WeaponStatistics, ReloadAddsInSinglePrecisionInCatalogueOrder) {
  Weapon w;
  w.BaseReloadTime = 2.8f;
  // The steps are added as Grip, Clip, Grip, so summing them as they were added would give a
  // different order from summing part by part.
  w.AddStep(Step(Upgrade::Grip, 1, 0, 0, -0.1f));
  w.AddStep(Step(Upgrade::Clip, 1, 0, 0, -0.3f));
  w.AddStep(Step(Upgrade::Grip, 2, 0, 0, -0.1f));
  w.EnsureLevels();
  w.SetLevel(Upgrade::Grip, 2);
  w.SetLevel(Upgrade::Clip, 1);
  // Grip was met first, so both grip steps come before the clip step.
  float expected = ((2.8f + -0.1f) + -0.1f) + -0.3f;
  // The comparison is exact on purpose. Float addition rounds after each term, so another order or
  // a sum kept in double could differ in the last bit, which EXPECT_FLOAT_EQ would let pass.
  EXPECT_EQ(w.ReloadTime(), expected);
}

TEST(WeaponStatistics, AbsurdContentStopsAtTheIntRangeInsteadOfWrapping) {
  Weapon w;
  w.BaseDamage = 2147483000;
  // A level-0 step counts without a level being set. The true sum is 4294966000, which does not
  // fit an int, so the result has to stay at 2147483647.
  w.AddStep(Step(Upgrade::Ammo, 0, 2147483000));
  EXPECT_EQ(w.Damage(), 2147483647);
}

TEST(WeaponCatalogueRead, NumbersAndFlagsWrittenAsTextReadAsTheirValues) {
  std::vector<std::string> problems;
  // The text mixes quoted numbers, some padded with spaces, with plain ones, and carries one
  // unknown key that must not raise a problem. Grip's step (Type 3) is listed ahead of Muzzle's
  // (Type 0) so that the order of the tables can be checked.
  std::vector<Weapon> ws = WeaponCatalogue::Read(
      R"({"Weapons":[{"Name":"SKYWARDEN","ID":"0","PriceCash":"1500","PriceDiamond":" 15 ",
        "PriceType":"1","BaseDamage":"120","BaseRange":"450","BaseStability":"55","BaseMaxZoom":"6",
        "BaseClipSize":"7","BaseReloadTime":"3.5","Purchased":"true","Unknown":"ignored",
        "Handling":{"FireRate":"2.5","HeadMultiplier":" 4 ","Recoil":"1.25","ReserveClips":"3"},
        "Upgrades":[{"Type":"3","Level":"1","Price":"250","Stability":"4","ReloadTime":"-0.5"},
          {"Type":0,"Level":1,"Damage":10},{"Type":1,"Level":1},{"Type":2,"Level":1},{"Type":4,"Level":1},
          {"Type":5,"Level":1}]}]})",
      problems);
  // The streamed message is evaluated only when the check fails, which is when the list has a
  // front element to show.
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(ws.size(), 1u);
  const Weapon& w = ws[0];
  EXPECT_EQ(w.Name, "SKYWARDEN");
  EXPECT_EQ(w.ID, 0);
  EXPECT_EQ(w.PriceCash, 1500);
  EXPECT_EQ(w.PriceDiamond, 15);
  EXPECT_EQ(w.PriceType, CoinType::Diamond);
  EXPECT_EQ(w.BaseDamage, 120);
  EXPECT_EQ(w.BaseRange, 450);
  EXPECT_EQ(w.BaseStability, 55);
  EXPECT_EQ(w.BaseMaxZoom, 6);
  EXPECT_EQ(w.BaseClipSize, 7);
  EXPECT_FLOAT_EQ(w.BaseReloadTime, 3.5f);
  EXPECT_TRUE(w.Purchased);
  EXPECT_FLOAT_EQ(w.Handling.FireRate, 2.5f);
  EXPECT_FLOAT_EQ(w.Handling.HeadMultiplier, 4);
  EXPECT_FLOAT_EQ(w.Handling.Recoil, 1.25f);
  EXPECT_EQ(w.Handling.ReserveClips, 3);
  // Levels stay absent until progress is merged; the tables follow the order parts were first met.
  EXPECT_FALSE(w.UpgradeLevels.has_value());
  // Six different Type values make six tables, one for each part. The size is asserted first
  // because the next line indexes the list.
  ASSERT_EQ(w.WeaponUpgrades.size(), 6u);
  EXPECT_EQ(w.WeaponUpgrades[0].part, Upgrade::Grip);
  const WeaponUpgrade* grip = w.StepAt(Upgrade::Grip, 1);
  ASSERT_NE(grip, nullptr);
  EXPECT_EQ(grip->Price, 250);
  EXPECT_EQ(grip->Stability, 4);
  EXPECT_FLOAT_EQ(grip->ReloadTime, -0.5f);
  EXPECT_EQ(w.StepAt(Upgrade::Muzzle, 1)->Damage, 10);
}

TEST(WeaponCatalogueRead, UnreadableCatalogueTextsGiveAProblemAndNoWeapons) {
  // Among these are a text cut short, a root that is an array, a Weapons member that is an object,
  // and a key in lower case, which shows that key names are matched by case.
  for (const char* text : {"", "{", "[1,2]", R"({"Weapons":{}})", R"({"weapons":[]})"}) {
    SCOPED_TRACE(text);
    std::vector<std::string> problems;
    EXPECT_TRUE(WeaponCatalogue::Read(text, problems).empty());
    EXPECT_EQ(problems.size(), 1u);
  }
}

// Each fixture breaks one rule once; the check must name the weapon and the rule in one message.
TEST(WeaponsContentCheck, EachBrokenRuleGivesOneMessageNamingTheWeaponAndTheRule) {
  // The mentions are fragments looked for separately, so the wording between them can change
  // without breaking the test. Weapons are counted from 1 in the messages.
  struct Case {
    const char* folder;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"duplicate_name", {"weapon 2 \"RAVEN\"", "Name is used by an earlier weapon"}},
      {"duplicate_level", {"weapon 1 \"RAVEN\"", "Grip level 1 is listed twice"}},
      {"missing_part", {"weapon 1 \"RAVEN\"", "part Scope has no steps"}},
      {"no_default", {"no weapon is named \"SKYWARDEN\""}},
      {"low_stability", {"weapon 1 \"RAVEN\"", "stability can fall to 18", "below the least 20"}},
      {"bad_handling", {"weapon 1 \"RAVEN\": Handling: FireRate is 0, below the least 0.1"}},
      {"no_handling", {"weapon 1 \"RAVEN\": needs a \"Handling\" object"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::vector<std::string> problems;
    WeaponsContentCheck::Check(std::string(LONGSHOT_TEST_DATA) + "/weapons/" + c.folder, problems);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    // Exactly one message is required, so a broken rule that sets off a second complaint fails
    // too. The joined text shows what was reported.
    ASSERT_EQ(problems.size(), 1u) << all;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(problems[0].rfind("weapons.json: ", 0), 0u) << problems[0];
    for (const std::string& m : c.mentions) EXPECT_NE(problems[0].find(m), std::string::npos) << problems[0];
  }
}

TEST(WeaponsContentCheck, TheShippedCatalogueAndTheMergeFixtureAreSound) {
  for (std::string dir :
       {std::string(LONGSHOT_SOURCE_RESOURCES), std::string(LONGSHOT_TEST_DATA) + "/weapons/merge"}) {
    SCOPED_TRACE(dir);
    std::vector<std::string> problems;
    WeaponsContentCheck::Check(dir, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  std::vector<std::string> problems;
  // A folder without a catalogue must be reported as a problem, not pass as having nothing to
  // complain about.
  WeaponsContentCheck::Check(std::string(LONGSHOT_TEST_DATA) + "/weapons/nowhere", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("missing"), std::string::npos);
}

TEST(WeaponCatalogueStability, LowestReachableStabilityFollowsBuyingOrder) {
  Weapon w;
  w.BaseStability = 30;
  w.AddStep(Step(Upgrade::Ammo, 1, 0, -5));
  w.AddStep(Step(Upgrade::Ammo, 2, 0, 8));
  w.AddStep(Step(Upgrade::Ammo, 3, 0, -9));
  w.AddStep(Step(Upgrade::Body, 1, 0, 4));
  // Ammo runs 0, -5, +3, -6: its lowest is -6; Body never lowers it. A level-5 step behind a gap can
  // never be bought and does not count.
  w.AddStep(Step(Upgrade::Body, 5, 0, -50));
  // Each part contributes the lowest running sum it can reach, and buying nothing counts as 0: 30
  // - 6 for Ammo + 0 for Body = 24.
  EXPECT_EQ(WeaponCatalogue::LowestStability(w), 24);
  // A level-0 step is in force from the start, so its -5 cannot be avoided by not buying: 24 - 5 =
  // 19.
  w.AddStep(Step(Upgrade::Grip, 0, 0, -5));
  EXPECT_EQ(WeaponCatalogue::LowestStability(w), 19);
}

// The prices are fixed because the expected texts below spell them out as 1500 and 15.
Weapon Named(const std::string& name, int id, bool owned) {
  Weapon w;
  w.Name = name;
  w.ID = id;
  w.PriceCash = 1500;
  w.PriceDiamond = 15;
  w.Purchased = owned;
  return w;
}

TEST(WeaponProgressText, WritesElevenStringMembersInOrder) {
  std::vector<Weapon> none;
  // The two spaces are the padding inside the brackets, which is written even when no weapon
  // stands between them.
  EXPECT_EQ(WeaponProgress::Write(none), R"({"Weapons":[  ]})");

  // The quotes in the name must come out escaped, or the written text could not be parsed again.
  std::vector<Weapon> one{Named("SKY \"W\"", 3, true)};
  EXPECT_EQ(
      WeaponProgress::Write(one),
      R"({"Weapons":[ {"ID":"3", "Name":"SKY \"W\"", "PriceCash":"1500", "PriceDiamond":"15", )"
      R"("Ammo":"0", "Body":"0", "Clip":"0", "Grip":"0", "Muzzle":"0", "Scope":"0", "Purchased":"true"} ]})");
  // Writing gave the weapon its six levels.
  ASSERT_TRUE(one[0].UpgradeLevels.has_value());

  std::vector<Weapon> two{Named("A", 0, true), Named("B", 1, false)};
  // A is left without levels and must be written with zeros. B gets a different level for each
  // part, so two swapped members would show in the text.
  two[1].EnsureLevels();
  two[1].SetLevel(Upgrade::Ammo, 1);
  two[1].SetLevel(Upgrade::Body, 2);
  two[1].SetLevel(Upgrade::Clip, 3);
  two[1].SetLevel(Upgrade::Grip, 4);
  two[1].SetLevel(Upgrade::Muzzle, 5);
  two[1].SetLevel(Upgrade::Scope, 6);
  EXPECT_EQ(WeaponProgress::Write(two),
            R"({"Weapons":[ {"ID":"0", "Name":"A", "PriceCash":"1500", "PriceDiamond":"15", "Ammo":"0", )"
            R"("Body":"0", "Clip":"0", "Grip":"0", "Muzzle":"0", "Scope":"0", "Purchased":"true"}, )"
            R"({"ID":"1", "Name":"B", "PriceCash":"1500", "PriceDiamond":"15", "Ammo":"1", "Body":"2", )"
            R"("Clip":"3", "Grip":"4", "Muzzle":"5", "Scope":"6", "Purchased":"false"} ]})");
}

TEST(WeaponProgressText, ReadsBackWhatWasWrittenAndToleratesBadValues) {
  std::vector<Weapon> ws{Named("A", 0, true), Named("B", 1, false)};
  ws[1].EnsureLevels();
  ws[1].SetLevel(Upgrade::Scope, 4);
  std::string error;
  auto back = WeaponProgress::Read(WeaponProgress::Write(ws), error);
  // Read gives an optional, so it is asserted before being dereferenced, and the error text
  // explains a failure.
  ASSERT_TRUE(back.has_value()) << error;
  ASSERT_EQ(back->size(), 2u);
  EXPECT_TRUE(back->at("A").Purchased);
  EXPECT_EQ(back->at("B").Scope, 4);
  EXPECT_FALSE(back->at("B").Purchased);

  // One bad value must not cost the whole record: "x" falls back to 0, a plain 2 and a quoted "3"
  // both read, TRUE counts in capitals, and the absent Muzzle is 0. B has only a name and so reads
  // as not purchased.
  auto tolerant = WeaponProgress::Read(
      R"({"Weapons":[ {"Name":"A", "Ammo":"x", "Body":2, "Clip":"", "Grip":"3", "Purchased":"TRUE"}, {"Name":"B"} ]})",
      error);
  ASSERT_TRUE(tolerant.has_value()) << error;
  const UpgradeLevelParseHelper& a = tolerant->at("A");
  EXPECT_EQ(a.Ammo, 0);
  EXPECT_EQ(a.Body, 2);
  EXPECT_EQ(a.Clip, 0);
  EXPECT_EQ(a.Grip, 3);
  EXPECT_EQ(a.Muzzle, 0);
  EXPECT_TRUE(a.Purchased);
  EXPECT_FALSE(tolerant->at("B").Purchased);
}

TEST(WeaponProgressText, UnreadableOrRepeatingTextsAreRefused) {
  // The last text is valid JSON but lists A twice. The result is looked up by name, so the whole
  // text is refused instead of one entry being picked.
  for (const char* text : {"", "not json", "{\"Weapons\":[", "[ ]", "{\"Weapons\":\"x\"}",
                           R"({"Weapons":[ {"Name":"A"}, {"Name":"A"} ]})"}) {
    SCOPED_TRACE(text);
    // Declared inside the loop so that a message left by an earlier text cannot satisfy the check
    // for this one.
    std::string error;
    EXPECT_FALSE(WeaponProgress::Read(text, error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace ls

// The weapon store screen over three test weapons: first launch, skin arrows, buying with coins and
// diamonds, equipping, the saved flags and a stored selection that does not fit the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/sdk/LinkOpener.h"
#include "platform/store/Prefs.h"
#include "state/GlobalValue.h"
#include "state/ScreenManager.h"
#include "tests/support/WeaponStoreFixture.h"
#include "weapons/InAppWeaponTextureHandler.h"

namespace ls {
namespace {

// Test data: SKYWARDEN skins woodland (owned), desert 100/2, arctic 250/5, gold 400/8; RAVEN one urban
// skin 500/5, authored as owned; OSPREY tiger 300/3, crimson 400/4.
class WeaponStoreTest : public testing::WeaponStoreFixture {
 protected:
  // Dereferences the live handler without a check, so a test has to open the weapon screen before
  // it calls this.
  WeaponHandler& Screen() { return *WeaponHandler::Instance.get(); }
  // The shared data is not always what the screen works on: after ReloadShared an open screen
  // keeps its own weapons, reached through its weaponData.
  WeaponData& Data() { return WeaponData::Shared(); }
  std::string ModelTexture() {
    auto* h = InAppWeaponTextureHandler::Instance.get();
    return h && !h->meshRenderers.empty() && h->meshRenderers[0] ? h->meshRenderers[0]->material.texture
                                                                 : "<none>";
  }
  // Shows a skin without buying or equipping it; the stored WeaponID stays as it was. The frame
  // lets the screen update before the test looks at it.
  void Browse(int weapon, int skin) {
    Screen().WeaponButtonClick(weapon, skin);
    Frames(1);
  }
  // Sets both balances outright instead of adding to them, so the remainders a test expects follow
  // from these two numbers alone.
  void Fund(int coins, int diamonds) {
    Coins().SetCoin(coins);
    Diamonds().SetDiamond(diamonds);
  }
};

TEST_F(WeaponStoreTest, FirstLaunchSavesOnlyWeaponZeroSkinZeroOwnedAndEquipped) {
  Open("WeaponScreen_New");
  // The whole text is pinned, spaces included, and flags are written as quoted words. The skin
  // counts 4, 1 and 2 follow the test data. RAVEN's authored ownership does not survive the first
  // launch: its buy flag is saved as false.
  EXPECT_EQ(Prefs::GetString("NewWeaponsData"),
            "{\"Weapons\":[ "
            "{\"selected\":\"true\", \"texturesForWeapons\":[ {\"unlock\":\"true\", \"buy\":\"true\", "
            "\"selected\":\"true\"}, "
            "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, "
            "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, "
            "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"} ]}, "
            "{\"selected\":\"false\", \"texturesForWeapons\":[ {\"unlock\":\"false\", \"buy\":\"false\", "
            "\"selected\":\"false\"} ]}, "
            "{\"selected\":\"false\", \"texturesForWeapons\":[ {\"unlock\":\"false\", \"buy\":\"false\", "
            "\"selected\":\"false\"}, "
            "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"} ]} ]}");
  // Marks the reset as done; a later launch that finds 1 here keeps the saved flags.
  EXPECT_EQ(Prefs::GetInt("FirstOpen"), 1);
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 0);
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 0);
  EXPECT_EQ(ModelTexture(), "skin_woodland");
  // The equipped skin offers neither buy nor equip.
  EXPECT_FALSE(At("WeaponListPanel/BuyButtons")->activeSelf());
  EXPECT_FALSE(At("WeaponListPanel/SelectButton")->activeSelf());
}

TEST_F(WeaponStoreTest, ALaterLaunchKeepsWhatWasSavedAndDoesNotResetAgain) {
  // Has to be stored before the screen opens, or the launch counts as the first one and the flags
  // below are reset.
  Prefs::SetInt("FirstOpen", 1);
  // Holds two weapons with one skin each, fewer than the data has, and is still accepted.
  Prefs::SetString(
      "NewWeaponsData",
      "{\"Weapons\":[ {\"selected\":\"false\", \"texturesForWeapons\":[ {\"unlock\":\"true\", "
      "\"buy\":\"true\", "
      "\"selected\":\"true\"} ]}, {\"selected\":\"true\", \"texturesForWeapons\":[ {\"unlock\":\"false\", "
      "\"buy\":\"true\", \"selected\":\"true\"} ]} ]}");
  Open("WeaponScreen_New");
  // The test stores no WeaponID, so the 1 is worked out from the flags: the second entry is the
  // one with selected "true". Its unlock flag is "false", which does not stop it from being
  // equipped.
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 1);
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 0);
  EXPECT_TRUE(Data().weaponsList[1].texturesForWeapons[0].buy);
  // Skin 0 of this weapon is still marked selected in the save, but the weapon's own flag decides
  // whether it is equipped.
  EXPECT_FALSE(Data().weaponsList[0].selected);
  EXPECT_EQ(ModelTexture(), "skin_urban");
}

TEST_F(WeaponStoreTest, SkinArrowsWrapAroundTheWeaponsSkins) {
  Open("WeaponScreen_New");
  // Weapon 0 has skins 0 to 3, so right from 3 gives 0 and left from 0 gives 3. Weapon 1 has a
  // single skin, so both arrows stay on 0. Weapon 2 has two, so right from 1 gives 0: the wrap
  // follows each weapon's own skin count.
  struct Case {
    int weapon, from;
    bool right;
    int to;
    const char* texture;
  } cases[] = {
      {0, 3, true, 0, "skin_woodland"}, {0, 0, false, 3, "skin_gold"}, {0, 1, true, 2, "skin_arctic"},
      {0, 2, false, 1, "skin_desert"},  {1, 0, true, 0, "skin_urban"}, {1, 0, false, 0, "skin_urban"},
      {2, 1, true, 0, "skin_tiger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon) + " skin " + std::to_string(c.from) +
                 (c.right ? " right" : " left"));
    Browse(c.weapon, c.from);
    // No frame runs after the arrow, so the index and the model have to change within the call
    // itself.
    c.right ? Screen().Right() : Screen().Left();
    EXPECT_EQ(WeaponHandler::selectedIndexForTexture, c.to);
    // Checked as well as the index, because the index could move while the model kept its old
    // skin.
    EXPECT_EQ(ModelTexture(), c.texture);
  }
}

TEST_F(WeaponStoreTest, AnUnownedSkinShowsItsPricesAndCannotBeEquippedForNothing) {
  Open("WeaponScreen_New");
  // Skin 2 of weapon 0 is arctic, at 250 coins or 5 diamonds.
  Browse(0, 2);
  EXPECT_EQ(Label("WeaponListPanel/BuyButtons/CashButton"), "250");
  EXPECT_EQ(Label("WeaponListPanel/BuyButtons/DiamondButton"), "5");
  EXPECT_TRUE(At("WeaponListPanel/BuyButtons")->activeSelf());
  EXPECT_FALSE(At("WeaponListPanel/SelectButton")->activeSelf());
  // Even called directly, equipping an unowned skin changes nothing.
  const std::string before = Prefs::GetString("NewWeaponsData");
  // Weapon 2 skin 1 is crimson, which nobody has bought here; browsing to it must not touch the
  // saved text either.
  Browse(2, 1);
  // Goes past the hidden select button, so the ownership check has to sit in the method and not
  // just in what the screen shows.
  Screen().WeaponSelected();
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 0);
  EXPECT_EQ(Prefs::GetString("NewWeaponsData"), before);
  EXPECT_FALSE(Data().weaponsList[2].selected);
  EXPECT_TRUE(Log::Contains("weapon 2 skin 1 is not owned; it cannot be equipped"));
}

TEST_F(WeaponStoreTest, BuyingASkinPaysItsOwnBalanceOwnsTheWeaponAndEquipsIt) {
  // Each price is tried at its exact amount and one below: 300 coins buy and leave 0, while 299
  // are refused and stay 299. The other balance never pays: 9 diamonds stay 9 in a coin purchase,
  // and 5000 coins do not help when 2 diamonds face a price of 3.
  struct Case {
    const char* name;
    bool diamonds;
    int coins, gems;  // balances before
    bool bought;
    int coinsAfter, gemsAfter;
  } cases[] = {
      {"exactly the coin price", false, 300, 9, true, 0, 9},
      {"one coin short", false, 299, 9, false, 299, 9},
      {"exactly the diamond price", true, 300, 3, true, 300, 0},
      {"one diamond short", true, 5000, 2, false, 5000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh install, since a skin bought in one case would still be owned in the
    // next.
    Reinstall();
    Open("WeaponScreen_New");
    Fund(c.coins, c.gems);
    Browse(2, 0);  // OSPREY tiger: 300 coins or 3 diamonds
    // Counted before the purchase and compared as a difference, so popups that are already there
    // do not disturb the check.
    int popupsBefore = CountNamed("StorePopup");
    c.diamonds ? Screen().BuyWithDiamonds() : Screen().BuySelectedWeaponWithCash();
    Frames(1);
    EXPECT_EQ(Coins().Coin(), c.coinsAfter);
    EXPECT_EQ(Diamonds().Diamond(), c.gemsAfter);
    // The balances are read a second time from where they are kept outside the coin and diamond
    // objects, so a payment that changed just one of the two would show.
    EXPECT_EQ(GlobalValue::TotalGold(), c.coinsAfter);
    EXPECT_EQ(Prefs::GetInt("UserDiamond"), c.gemsAfter);
    EXPECT_EQ(Data().weaponsList[2].texturesForWeapons[0].buy, c.bought);
    // Owning any skin of weapon 2 is also recorded under a key built from the weapon's index; a
    // refused purchase leaves it at 0.
    EXPECT_EQ(Prefs::GetInt("gun2"), c.bought ? 1 : 0);
    // Buying equips at once, with no separate call to WeaponSelected.
    EXPECT_EQ(Prefs::GetInt("WeaponID"), c.bought ? 2 : 0);
    EXPECT_EQ(CountNamed("StorePopup"), popupsBefore + (c.bought ? 0 : 1));
    // A purchase sets buy and selected but leaves unlock "false". That keeps the search honest
    // when the purchase fails: weapon 0 is then the selected one, but its first skin has unlock
    // "true" and does not match.
    bool savedOwned = Prefs::GetString("NewWeaponsData")
                          .find(
                              "{\"selected\":\"true\", \"texturesForWeapons\":[ {\"unlock\":\"false\", "
                              "\"buy\":\"true\", \"selected\":\"true\"}") != std::string::npos;
    EXPECT_EQ(savedOwned, c.bought);
  }
}

TEST_F(WeaponStoreTest, EquipOfWeaponTwoLeavesTheOldSkinMarkedButLoadingReadsOnlyTheEquippedWeapon) {
  Open("WeaponScreen_New");
  // Covers both purchases below, gold and crimson at 400 coins each.
  Fund(10000, 0);
  Browse(0, 3);
  Screen().BuySelectedWeaponWithCash();
  // Confirms that gold was bought and equipped; without that, the leftover flag looked for below
  // would not exist.
  ASSERT_EQ(Prefs::GetInt("WeaponTextureID"), 3);
  Browse(2, 1);
  Screen().BuySelectedWeaponWithCash();
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 2);
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 1);
  const std::string saved = Prefs::GetString("NewWeaponsData");
  // Weapon 0 is no longer equipped, yet its skin 3 keeps its own selected flag.
  EXPECT_NE(saved.find(
                "{\"selected\":\"false\", \"texturesForWeapons\":[ {\"unlock\":\"true\", \"buy\":\"true\", "
                "\"selected\":\"false\"}, {\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, "
                "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, {\"unlock\":\"false\", "
                "\"buy\":\"true\", \"selected\":\"true\"} ]}"),
            std::string::npos)
      << saved;
  // Plants a wrong skin number, so the 1 expected below can only come from LoadSaved writing it.
  Prefs::SetInt("WeaponTextureID", 3);
  // Loads into a separate object, so the flags that the open screen works with do not get in the
  // way.
  WeaponData fresh = WeaponData::Shared();
  ASSERT_TRUE(fresh.LoadSaved(saved));
  // The text marks two skins as selected, weapon 0 skin 3 and weapon 2 skin 1. Only weapon 2 has
  // its own flag set, so the skin is taken from there.
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 2);
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 1);
}

TEST_F(WeaponStoreTest, EquippingAnOwnedSkinOfTheShownWeaponMovesTheSelection) {
  Open("WeaponScreen_New");
  // Exactly the price of desert. Buying it equips it, which leaves woodland owned but not
  // equipped, the state in which the select button shows.
  Fund(100, 0);
  Browse(0, 1);
  Screen().BuySelectedWeaponWithCash();
  Browse(0, 0);
  EXPECT_FALSE(At("WeaponListPanel/BuyButtons")->activeSelf());
  ASSERT_TRUE(At("WeaponListPanel/SelectButton")->activeSelf());
  Screen().WeaponSelected();
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 0);
  EXPECT_TRUE(Data().weaponsList[0].texturesForWeapons[0].selected);
  // Within one weapon the old skin's flag is cleared, unlike a change to another weapon, which
  // leaves the old weapon's skin marked.
  EXPECT_FALSE(Data().weaponsList[0].texturesForWeapons[1].selected);
  EXPECT_FALSE(At("WeaponListPanel/SelectButton")->activeSelf());
}

TEST_F(WeaponStoreTest, AStoredSelectionOutsideTheDataFallsBackToWeaponZeroSkinZero) {
  // Valid weapons are 0 to 2, with 4, 1 and 2 skins. The pairs go one past the last weapon, below
  // zero, one past RAVEN's only skin, one past SKYWARDEN's last skin, and below zero for a skin of
  // a valid weapon.
  struct Case {
    int weapon, skin;
  } cases[] = {{3, 0}, {-1, 0}, {1, 1}, {0, 4}, {2, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weapon) + "/" + std::to_string(c.skin));
    Reinstall();
    // Without this the first-launch reset would overwrite the bad pair before the screen could
    // check it.
    Prefs::SetInt("FirstOpen", 1);
    Prefs::SetInt("WeaponID", c.weapon);
    Prefs::SetInt("WeaponTextureID", c.skin);
    Open("WeaponScreen_New");
    // The message names the stored pair as it was before the fallback. Each case has a different
    // pair, so a line logged by an earlier case cannot satisfy this check.
    EXPECT_TRUE(Log::Contains("stored weapon " + std::to_string(c.weapon) + " skin " +
                              std::to_string(c.skin) +
                              " is not in the weapon store data; showing weapon 0 skin 0"));
    // The fallback is written back as well as shown, so the next launch finds a valid pair.
    EXPECT_EQ(Prefs::GetInt("WeaponID"), 0);
    EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 0);
    EXPECT_EQ(ModelTexture(), "skin_woodland");
    ASSERT_NE(GameObject::Find("WeaponPos/SKYWARDEN"), nullptr);
  }
}

TEST_F(WeaponStoreTest, WeaponListAndCharactersPanelSetTheScreenValue) {
  Open("WeaponScreen_New");
  auto* screens = GameObject::FindWithTag("MainScripts")->GetComponent<ScreenManager>();
  EXPECT_EQ(screens->ActiveScreen, Screen::Weapon);
  ASSERT_TRUE(Press("BottomMenuPanel/WeaponsButton"));
  EXPECT_EQ(screens->ActiveScreen, Screen::WeaponBuy);
  EXPECT_TRUE(Shown("WeaponListPanel"));
  EXPECT_FALSE(Shown("BottomMenuPanel"));
  // A row button shows its weapon in its first skin.
  ASSERT_TRUE(Press("WeaponListPanel/WeaponRow/Weapon2"));
  EXPECT_EQ(WeaponHandler::selectedIndexForWeapon, 2);
  EXPECT_NE(GameObject::Find("WeaponPos/OSPREY"), nullptr);
  // Finding OSPREY alone would not show that the model before it is gone; the zero count does.
  EXPECT_EQ(CountNamed("SKYWARDEN"), 0);
  // Opened straight from the weapon list, without going back first.
  Screen().OpenCharactersPanel();
  EXPECT_EQ(screens->ActiveScreen, Screen::CharactersPanel);
  ASSERT_TRUE(Press("CharactersPanel/CloseButton"));
  // Closing the panel leads to the main weapon screen, not back to the list it was opened from.
  EXPECT_EQ(screens->ActiveScreen, Screen::Weapon);
  EXPECT_FALSE(Shown("CharactersPanel"));
}

TEST_F(WeaponStoreTest, TheTopBarsBackStepsOutOfTheListAndThePanel) {
  Open("WeaponScreen_New");
  Fund(1000, 0);
  // Buying crimson equips weapon 2 skin 1, which differs from the starting weapon, so the last
  // model check can tell a restored selection from a plain default.
  Browse(2, 1);
  Screen().BuySelectedWeaponWithCash();
  auto* screens = GameObject::FindWithTag("MainScripts")->GetComponent<ScreenManager>();
  ASSERT_TRUE(Press("BottomMenuPanel/WeaponsButton"));
  // Only a look at arctic; leaving the list has to drop it and bring back the equipped skin.
  Browse(0, 2);
  GameObject* back = GameObject::Find("TopBar/Bar/BackButton");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->GetComponent<Button>()->Click());
  Frames(1);
  EXPECT_EQ(screens->ActiveScreen, Screen::Weapon);
  EXPECT_TRUE(Shown("BottomMenuPanel"));
  EXPECT_FALSE(Shown("WeaponListPanel"));
  // The equipped weapon in its equipped skin is on show again.
  EXPECT_NE(GameObject::Find("WeaponPos/OSPREY"), nullptr);
  EXPECT_EQ(ModelTexture(), "skin_crimson");
  ASSERT_TRUE(Press("BottomMenuPanel/CharactersButton"));
  EXPECT_TRUE(Shown("CharactersPanel"));
  // The same button now closes the panel: what back does depends on what is open when it is
  // pressed.
  ASSERT_TRUE(back->GetComponent<Button>()->Click());
  Frames(1);
  EXPECT_FALSE(Shown("CharactersPanel"));
  EXPECT_EQ(screens->ActiveScreen, Screen::Weapon);
}

TEST_F(WeaponStoreTest, RateOpensTheStorePageAndNextGoesToTheMissionScreen) {
  Open("WeaponScreen_New");
  // Clears the recorded links, so the count of 1 below belongs to this press alone.
  LinkOpener::Reset();
  ASSERT_TRUE(Press("BottomMenuPanel/RateButton"));
  ASSERT_EQ(LinkOpener::Opened().size(), 1u);
  EXPECT_EQ(LinkOpener::Opened()[0], "https://longshot.example/store/details?id=example.longshot.Longshot");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: RateUs_Button_WeaponScreen"));
  ASSERT_TRUE(Press("BottomMenuPanel/NextButton"));
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Next_Button_WeaponScreen"));
  // The scene change is not immediate; the name is checked after it has had time to finish.
  Seconds(2);
  EXPECT_EQ(engine->activeSceneName(), "MissionScreen");
}

TEST_F(WeaponStoreTest, TheBrowsedWeaponOutlastsTheScene) {
  Open("WeaponScreen_New");
  // Nothing is bought, so the equipped pair stays 0/0 and the 2/1 read later can only be the
  // browsed one.
  Browse(2, 1);
  Enter("MainMenu");
  Open("WeaponScreen_New");
  // Both indices are static members of the handler, so they do not go away with the scene's
  // objects.
  EXPECT_EQ(WeaponHandler::selectedIndexForWeapon, 2);
  EXPECT_EQ(WeaponHandler::selectedIndexForTexture, 1);
}

// The saved-flag reader on its own: texts that cannot be ours change nothing and say so.
TEST_F(WeaponStoreTest, UnreadableSavedFlagsAreLoggedAndDropped) {
  // A valid text that equips weapon 1 and owns its skin. If the truncated or overlong variant were
  // applied even in part, the checks on weapon 1 and WeaponID below could show it.
  const std::string good =
      "{\"Weapons\":[ {\"selected\":\"false\", \"texturesForWeapons\":[ {\"unlock\":\"true\", "
      "\"buy\":\"true\", "
      "\"selected\":\"true\"} ]}, {\"selected\":\"true\", \"texturesForWeapons\":[ {\"unlock\":\"true\", "
      "\"buy\":\"true\", "
      "\"selected\":\"true\"} ]} ]}";
  // The overlong text is the valid one followed by spaces, which JSON allows, so its length is the
  // only reason to refuse it. The later cases are readable JSON of the wrong shape, each with its
  // own message.
  struct Case {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"malformed", "{\"Weapons\":[ {\"selected\" \"true\"} ]}", "not readable JSON"},
      {"truncated", good.substr(0, good.size() / 2), "not readable JSON"},
      {"too long", good + std::string(WeaponData::kMaxSavedText, ' '), "too long"},
      {"not an object", "[ \"Weapons\" ]", "no \"Weapons\" array"},
      {"Weapons not an array", "{\"Weapons\":\"true\"}", "no \"Weapons\" array"},
      {"a weapon that is a number",
       "{\"Weapons\":[ {\"selected\":\"true\", \"texturesForWeapons\":[  ]}, 7 ]}",
       "a weapon entry is not an object"},
      {"skins not an array",
       "{\"Weapons\":[ {\"selected\":\"true\", \"texturesForWeapons\":{\"buy\":\"true\"}} ]}",
       "a weapon entry has no \"texturesForWeapons\" array"},
      {"a skin that is text", "{\"Weapons\":[ {\"selected\":\"true\", \"texturesForWeapons\":[ \"buy\" ]} ]}",
       "a skin entry is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases share a message, so one left by an earlier case would hide a missing one.
    Log::Clear();
    WeaponData data = WeaponData::Shared();
    // Gives a known start in which weapon 0 skin 0 is owned and selected and RAVEN is not owned.
    data.ResetData();
    Prefs::SetInt("WeaponID", 0);
    EXPECT_FALSE(data.LoadSaved(c.text));
    EXPECT_TRUE(Log::Contains("NewWeaponsData: " + std::string(c.why))) << c.text.substr(0, 80);
    EXPECT_TRUE(data.weaponsList[0].selected);
    EXPECT_TRUE(data.weaponsList[0].texturesForWeapons[0].buy);
    EXPECT_FALSE(data.weaponsList[1].texturesForWeapons[0].buy);
    EXPECT_EQ(Prefs::GetInt("WeaponID"), 0);
  }
}

TEST_F(WeaponStoreTest, AScreenOverABrokenSaveGoesOnFromTheContent) {
  // Keeps the first-launch reset away; it would replace the broken text before anything read it.
  Prefs::SetInt("FirstOpen", 1);
  Prefs::SetString("NewWeaponsData",
                   "{\"Weapons\":[ {\"selected\":\"true\", \"texturesForWeapons\":[ {\"unl");
  Open("WeaponScreen_New");
  EXPECT_TRUE(Log::Contains("NewWeaponsData: not readable JSON; the saved weapon flags are dropped"));
  // The content's own flags stand: RAVEN is authored as owned.
  EXPECT_TRUE(Data().weaponsList[1].texturesForWeapons[0].buy);
  // The test stores no selection either, so the screen starts from weapon 0 skin 0.
  EXPECT_TRUE(Data().weaponsList[0].selected);
  EXPECT_EQ(ModelTexture(), "skin_woodland");
  // The next save replaces the broken text with a readable one.
  Fund(100, 0);
  Browse(0, 1);
  Screen().BuySelectedWeaponWithCash();
  WeaponData fresh = WeaponData::Shared();
  EXPECT_TRUE(fresh.LoadSaved(Prefs::GetString("NewWeaponsData")));
}

TEST_F(WeaponStoreTest, SavedFlagsReadTolerantlyAndIgnoreWhatTheDataHasNot) {
  WeaponData data = WeaponData::Shared();
  data.ResetData();
  // A flag that is missing or not a boolean counts as false; a real boolean counts; extras are ignored.
  ASSERT_TRUE(data.LoadSaved(
      "{\"Weapons\":[ {\"selected\":\"false\", \"texturesForWeapons\":[ {\"unlock\":1, \"buy\":\"yes\"}, "
      "{\"buy\":true, \"selected\":\"true\"}, {}, {}, {\"buy\":\"true\"}, {\"buy\":\"true\"} ]}, "
      "{\"selected\":\"false\", \"texturesForWeapons\":[  ]}, {\"selected\":\"true\", "
      "\"texturesForWeapons\":[ "
      "{\"buy\":\"true\"}, {\"buy\":\"true\", \"selected\":\"true\"}, {\"buy\":\"true\"} ]}, "
      "{\"selected\":\"true\", \"texturesForWeapons\":[ {\"buy\":\"true\", \"selected\":\"true\"} ]} ]}"));
  // The text lists six skins for weapon 0, which has four, and four weapons where the data has
  // three.
  const auto& w0 = data.weaponsList[0].texturesForWeapons;
  // The reset had set this flag to true; the number 1 is no boolean, so loading turns it to false
  // instead of keeping the old value.
  EXPECT_FALSE(w0[0].unlock);
  EXPECT_FALSE(w0[0].buy);
  EXPECT_TRUE(w0[1].buy);
  EXPECT_FALSE(data.weaponsList[0].selected);
  EXPECT_EQ(data.weaponsList.size(), 3u);
  EXPECT_EQ(data.weaponsList[2].texturesForWeapons.size(), 2u);
  // The fourth entry is also marked selected, but it lies outside the data and does not count;
  // weapon 2 with its skin 1 wins.
  EXPECT_EQ(Prefs::GetInt("WeaponID"), 2);
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 1);
}

// Without any weapon store data the screen says so and every button is harmless.
TEST_F(WeaponStoreTest, EveryButtonIsHarmlessWithoutWeaponStoreData) {
  Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/empty-resources");
  // Has to follow SetRoot, because the reload reads from the root that is set at that moment.
  WeaponData::ReloadShared();
  Open("WeaponScreen_New");
  EXPECT_TRUE(Log::Contains("the weapon store has no weapon to show"));
  // Handles instead of plain pointers, because a click may destroy buttons that are still waiting
  // in this list.
  std::vector<Handle<Button>> buttons;
  for (Button* b : FindObjectsOfType<Button>()) buttons.push_back(b);
  ASSERT_FALSE(buttons.empty());
  for (auto& b : buttons) {
    // A button that is gone or hidden by an earlier click is skipped, as a player could not press
    // it.
    if (Button* live = b.get(); live && live->gameObject()->activeInHierarchy()) live->Click();
    Frames(1);
  }
  // These calls do not depend on any button being visible; with no weapons at all, every index is
  // out of range.
  Screen().WeaponButtonClick(3, 2);
  Screen().Right();
  Screen().Left();
  Screen().WeaponSelected();
  Frames(1);
  SUCCEED() << "no crash, no out-of-range read (the sanitizer build checks the latter)";
}

// Content read afresh while the screen is open (here: to nothing at all) leaves the screen the weapons
// it opened with; the sanitizer build also sees that nothing reads a freed asset.
TEST_F(WeaponStoreTest, AContentReloadWhileTheScreenIsOpenLeavesItTheWeaponsItOpenedWith) {
  Open("WeaponScreen_New");
  // Exactly the price of arctic, the skin bought after the reload.
  Fund(250, 0);
  Browse(0, 1);
  Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/empty-resources");
  WeaponData::ReloadShared();
  // Shows that the shared list really is empty, so whatever works from here on uses the screen's
  // own weapons.
  ASSERT_TRUE(Data().weaponsList.empty());
  // The skin arrows, the prices and a purchase all still work on the shown weapon.
  Screen().Right();
  EXPECT_EQ(WeaponHandler::selectedIndexForTexture, 2);
  EXPECT_EQ(ModelTexture(), "skin_arctic");
  EXPECT_EQ(Label("WeaponListPanel/BuyButtons/CashButton"), "250");
  Screen().BuySelectedWeaponWithCash();
  Frames(1);
  EXPECT_EQ(Coins().Coin(), 0);
  EXPECT_EQ(Prefs::GetInt("WeaponTextureID"), 2);
  // Read through the screen and not through Data(), whose list is empty and must not be indexed.
  EXPECT_TRUE(Screen().weaponData->weaponsList[0].texturesForWeapons[2].buy);
  Screen().Left();
  EXPECT_EQ(ModelTexture(), "skin_desert");
}

}  // namespace
}  // namespace ls

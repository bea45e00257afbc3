// The loadout screen over a small asset: categories and weapons, buying and equipping weapons, the
// customization panel's parts and keys, the camera glide, and the saved loadout flags.
#include <gtest/gtest.h>

#include <string>

#include "customization/mu_Loadout.h"
#include "customization/mu_WeaponCustomization.h"
#include "customization/mu_WeaponListButton.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "tests/support/WeaponStoreFixture.h"
#include "weapons/WeaponStore.h"
#include "weapons/WeaponsAsset.h"

namespace ls {
namespace {

// Test asset: Bolt [SKYWARDEN owned and equipped, FREEBIE 0 coins without customization, RAVEN 300
// coins], Marksman [OSPREY 5 diamonds], Heavy [H0..H2 10 coins, H3 owned from the start]. Every
// customized model: Muzzles [Brake 100 coins, Can 0], Sights [Scope 50 coins, Dot 5 diamonds],
// Skins [Woodland owned, Desert 80 coins, Gold 9 diamonds].
class LoadoutTest : public testing::WeaponStoreFixture {
 protected:
  // The base fixture comes first, then the scene, so each test starts with the loadout screen
  // already built and the first launch's saving already done.
  void SetUp() override {
    WeaponStoreFixture::SetUp();
    Open("Loadout");
  }
  // Dereferences the instance unchecked, so it is usable only while a loadout screen is up; the
  // same goes for Screen().
  WeaponStore& Store() { return *WeaponStore::Instance.get(); }
  mu_Loadout& Screen() { return *mu_Loadout::LoadoutInstance.get(); }
  WeaponsAsset& Asset() { return WeaponsAsset::Shared(); }
  // Null when no model is shown or when the shown model carries no customization component, as
  // with FREEBIE. The lookup runs afresh on each call because showing a weapon can replace the
  // model, and a pointer kept from before would then belong to the old one.
  mu_WeaponCustomization* Custom() {
    GameObject* m = Store().displayModel.get();
    return m ? m->GetComponent<mu_WeaponCustomization>() : nullptr;
  }
  // A handle whose object is gone counts as off, so an expected false is met by a missing object
  // as well as by a hidden one.
  bool On(const Handle<GameObject>& o) { return o && o->activeInHierarchy(); }
  // The frame after the click belongs to the helper: tests look at the buttons and the model only
  // once an update has run.
  void Show(int cat, int list) {
    Store().WeaponCategoryClick(cat, list);
    Frames(1);
  }
  // Sets both balances outright instead of adding to them, so the expected remainders in the tests
  // can be worked out from these numbers alone.
  void Fund(int coins, int diamonds) {
    Coins().SetCoin(coins);
    Diamonds().SetDiamond(diamonds);
  }
  // Counts by resuming one character after each hit, so overlapping matches would count too. The
  // tests use it to count flags in the saved text.
  int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // The first index is the part category and the second the part within it, so Part(1, 1) is the
  // Dot sight. It needs a customizable weapon on show, since Custom() is not checked for null.
  GameObject* Part(int c, int d) {
    return Custom()->weaponCustomization[c].weaponCustomizationDetail[d].customizeObject.get();
  }
  // Reads the first renderer alone, which is enough to tell the three skins apart by their texture
  // names.
  std::string Skin() { return Custom()->meshRenderers[0]->material.texture; }
};

TEST_F(LoadoutTest, FirstLaunchSavesTheAuthoredFlagsUnderTheLoadoutsOwnKey) {
  EXPECT_EQ(Prefs::GetInt("FirstOpen"), 1);
  // The whole text is compared, so order and spacing count as part of the format. A weapon owned
  // from the start is stored as unlock true with buy still false; buy turns true only through a
  // purchase.
  EXPECT_EQ(
      Prefs::GetString("LoadoutWeaponsData"),
      "{\"Weapons\":[ {\"selected\":\"true\", \"WeaponsList\":[ {\"unlock\":\"true\", \"buy\":\"false\", "
      "\"selected\":\"true\"}, {\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, "
      "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"} ]}, {\"selected\":\"false\", "
      "\"WeaponsList\":[ {\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"} ]}, "
      "{\"selected\":\"false\", \"WeaponsList\":[ {\"unlock\":\"false\", \"buy\":\"false\", "
      "\"selected\":\"false\"}, "
      "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, {\"unlock\":\"false\", "
      "\"buy\":\"false\", "
      "\"selected\":\"false\"}, {\"unlock\":\"true\", \"buy\":\"false\", \"selected\":\"false\"} ]} ]}");
  // Flags written under either of these keys would mix the loadout's data with other saved data,
  // so both must stay absent.
  EXPECT_FALSE(Prefs::HasKey("LevelSaveData"));
  EXPECT_FALSE(Prefs::HasKey("NewWeaponsData"));
}

// Each rifle's button shows the rifle's picture on its picture, over the button's own background.
TEST_F(LoadoutTest, WeaponButtonsShowTheirPicture) {
  for (int cat = 0; cat < static_cast<int>(Asset().weaponsData.size()); ++cat) {
    Show(cat, 0);
    const auto& weapons = Asset().weaponsData[static_cast<size_t>(cat)].weaponsList;
    // An assert, because the loop below uses one index for both the buttons and the asset's
    // weapons. The categories hold 3, 1 and 4 weapons, so buttons left over from the category
    // before would also show up here.
    ASSERT_EQ(Store().weaponListGameObj.size(), weapons.size());
    for (size_t i = 0; i < weapons.size(); ++i) {
      const Handle<GameObject>& b = Store().weaponListGameObj[i];
      ASSERT_TRUE(b);
      SCOPED_TRACE(b->name);
      auto* button = b->GetComponent<mu_WeaponListButton>();
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->imgGun);
      EXPECT_FALSE(button->imgGun->sprite.empty()) << "a blank picture draws as a white box";
      EXPECT_EQ(button->imgGun->sprite, weapons[i].weaponBtnSprite);
      EXPECT_TRUE(b->GetComponent<Image>()->sprite.empty()) << "the background keeps its colour";
    }
  }
}

TEST_F(LoadoutTest, ButtonsFollowOwnershipEquipAndCustomization) {
  // At most one of buy, equip and equipped is on in each row. Customize needs ownership as well as
  // a customizable model: RAVEN has parts, yet its button stays hidden until the weapon is bought.
  struct Case {
    const char* name;
    int cat, list;
    bool buy, equip, equipped, customize;
  } cases[] = {
      {"owned and equipped", 0, 0, false, false, true, true},
      {"unowned, no customization", 0, 1, true, false, false, false},
      {"unowned, customizable", 0, 2, true, false, false, false},
      {"owned from the start, not equipped", 2, 3, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.cat, c.list);
    EXPECT_EQ(On(Screen().btnBuy), c.buy);
    EXPECT_EQ(On(Screen().btnEquipe), c.equip);
    EXPECT_EQ(On(Screen().btnEquiped), c.equipped);
    EXPECT_EQ(On(Screen().btnCustomization), c.customize);
    EXPECT_EQ(Screen().txtWeaponNameInWeaponScreen->text,
              Asset().weaponsData[c.cat].weaponsList[c.list].name);
  }
}

TEST_F(LoadoutTest, AFreeWeaponWithoutCustomizationIsBoughtAtZeroAndHidesCustomize) {
  // With nothing in either balance, a price of 0 must still count as affordable, so the comparison
  // has to accept a balance equal to the price.
  Fund(0, 0);
  Show(0, 1);
  Store().BuyClick(0, 1);
  EXPECT_TRUE(Asset().weaponsData[0].weaponsList[1].buy);
  EXPECT_TRUE(On(Screen().btnEquipe));
  EXPECT_FALSE(On(Screen().btnCustomization));
  EXPECT_EQ(Custom(), nullptr);
}

// Weapons and parts compare each price with its own balance and pay it through that balance's owner.
TEST_F(LoadoutTest, PurchasesPayTheirOwnBalanceOnceAndAShortBalanceOpensTheStore) {
  // Prices are met exactly or missed by one, and the short rows with coin prices hold enough of
  // the other currency to expose a mix-up: RAVEN costs 300 coins, so 299 coins with 400 diamonds
  // must buy nothing and change neither balance.
  struct Case {
    const char* name;
    bool part;  // a part on SKYWARDEN's panel, otherwise a weapon
    int cat, list;
    int coins, gems;
    bool bought;
    int coinsAfter, gemsAfter;
  } cases[] = {
      {"weapon, enough coins", false, 0, 2, 300, 4, true, 0, 4},
      {"weapon, one coin short", false, 0, 2, 299, 400, false, 299, 400},
      {"weapon, diamonds", false, 1, 0, 300, 5, true, 300, 0},
      {"weapon, one diamond short", false, 1, 0, 300, 4, false, 300, 4},
      {"sight, enough coins", true, 1, 0, 50, 0, true, 0, 0},
      {"sight, one coin short", true, 1, 0, 49, 10, false, 49, 10},
      {"sight, diamonds", true, 1, 1, 70, 5, true, 70, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh install for each row, so that a weapon or part bought in one row is not already
    // owned in the next.
    Reinstall();
    Open("Loadout");
    Fund(c.coins, c.gems);
    // Taken before any press, so the difference at the end counts only the popups this row opened.
    int popups = CountNamed("StorePopup");
    bool owned = false;
    if (c.part) {
      // No Show() is needed first: a new install opens on the equipped SKYWARDEN, which has the
      // parts.
      Store().OpenCustomizationPanel(true);
      Custom()->CustomizationCategoryClick(c.cat, c.list);
      Custom()->BuyClick(c.cat, c.list);
      Custom()->BuyClick(c.cat, c.list);  // a second press must not charge again
      owned = Prefs::GetInt(Custom()->BuyKey(c.cat, c.list)) == 1;
      EXPECT_EQ(On(Screen().btnEquipCustomization), c.bought);
    } else {
      Show(c.cat, c.list);
      Store().BuyClick(c.cat, c.list);
      Store().BuyClick(c.cat, c.list);
      owned = Asset().weaponsData[c.cat].weaponsList[c.list].buy;
      // The authored flags contain no true buy flag, so finding one anywhere in the text means
      // this purchase was saved.
      EXPECT_EQ(Prefs::GetString("LoadoutWeaponsData").find("\"buy\":\"true\"") != std::string::npos,
                c.bought);
    }
    Frames(1);
    EXPECT_EQ(owned, c.bought);
    EXPECT_EQ(Coins().Coin(), c.coinsAfter);
    EXPECT_EQ(Diamonds().Diamond(), c.gemsAfter);
    // The stored balances are checked beside the live ones, so a payment that changed only the
    // memory would fail here.
    EXPECT_EQ(Prefs::GetInt("TotalGold"), c.coinsAfter);
    EXPECT_EQ(Prefs::GetInt("UserDiamond"), c.gemsAfter);
    // Each of the two presses on a short balance opens a popup, hence 2. After a purchase the
    // second press must open none, even though the balance may now be below the price.
    EXPECT_EQ(CountNamed("StorePopup") - popups, c.bought ? 0 : 2);
  }
}

TEST_F(LoadoutTest, EquippingClearsEveryOtherCategoryAndWeapon) {
  Show(2, 3);
  // Takes no indices and acts on the weapon on show, so Show() has to come first.
  Store().EquipeClick();
  const std::string saved = Prefs::GetString("LoadoutWeaponsData");
  // Exactly two: one flag for the category and one for the weapon in it. A third would mean that
  // Bolt or SKYWARDEN kept its old flag.
  EXPECT_EQ(Count(saved, "\"selected\":\"true\""), 2) << saved;
  // Matching the whole Heavy block ties the flags to H3's place, which the count alone would not
  // show.
  EXPECT_NE(saved.find(
                "{\"selected\":\"true\", \"WeaponsList\":[ {\"unlock\":\"false\", \"buy\":\"false\", "
                "\"selected\":\"false\"}, {\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, "
                "{\"unlock\":\"false\", \"buy\":\"false\", \"selected\":\"false\"}, {\"unlock\":\"true\", "
                "\"buy\":\"false\", \"selected\":\"true\"} ]}"),
            std::string::npos)
      << saved;
  EXPECT_FALSE(Asset().weaponsData[0].selected);
  EXPECT_FALSE(Asset().weaponsData[0].weaponsList[0].selected);
  EXPECT_TRUE(On(Screen().btnEquiped));
  EXPECT_FALSE(On(Screen().btnEquipe));
  // The next visit opens on the equipped weapon.
  Enter("WeaponScreen_New");
  Open("Loadout");
  EXPECT_EQ(Store().currentCatId, 2);
  EXPECT_EQ(Store().currentListId, 3);
  EXPECT_NE(GameObject::Find("WeaponLocation/H3"), nullptr);
}

TEST_F(LoadoutTest, PartKeysCarryTheWeaponsPlaceTheTypeAndThePartsPlace) {
  // Diamonds only, as the Dot sight costs 5 of them.
  Fund(0, 50);
  Show(2, 3);
  Store().OpenCustomizationPanel(true);
  Custom()->CustomizationCategoryClick(1, 1);
  Custom()->BuyClick(1, 1);
  Custom()->Equiped(1, 1);
  // The key reads as action, weapon category 2, weapon 3, part type, part category 1, part 1.
  EXPECT_EQ(Prefs::GetInt("Buy23Sight11"), 1);
  EXPECT_EQ(Prefs::GetInt("Selected23Sight11"), 1);
  EXPECT_EQ(Prefs::GetInt("Selected23Sight10"), 0);
  // A zero alone would also fit a key that was never written. Equipping the Dot must store an
  // explicit 0 for the other sight.
  EXPECT_TRUE(Prefs::HasKey("Selected23Sight10"));
  // The numbers are joined without a separator: 1 and 12 give 112, and so do 11 and 2, so these
  // two places share one key. Saved choices are found by this exact form.
  EXPECT_EQ(mu_WeaponCustomization::PartKey("Buy", 1, 12, CustomizableType::Muzzle, 0, 0),
            mu_WeaponCustomization::PartKey("Buy", 11, 2, CustomizableType::Muzzle, 0, 0));
}

TEST_F(LoadoutTest, EquippingASightHidesTheOthersAndSurvivesANewModel) {
  Fund(1000, 50);
  Store().OpenCustomizationPanel(true);
  auto* c = Custom();
  c->CustomizationCategoryClick(1, 0);
  c->BuyClick(1, 0);
  c->BuyClick(1, 1);
  c->Equiped(1, 0);
  // The second equip must undo the first, both on the model and in the stored keys.
  c->Equiped(1, 1);
  EXPECT_FALSE(Part(1, 0)->activeSelf());
  EXPECT_TRUE(Part(1, 1)->activeSelf());
  EXPECT_EQ(Prefs::GetInt(c->SelectedKey(1, 0)), 0);
  EXPECT_EQ(Prefs::GetInt(c->SelectedKey(1, 1)), 1);
  // Previewing another sight and closing puts the equipped one back.
  c->CustomizationListClick(1, 0);
  EXPECT_TRUE(Part(1, 0)->activeSelf());
  c->CloseCustomization();
  EXPECT_FALSE(Part(1, 0)->activeSelf());
  EXPECT_TRUE(Part(1, 1)->activeSelf());
  EXPECT_TRUE(On(Screen().winWeaponsHandler));
  EXPECT_FALSE(On(Screen().winCustomization));
  // A fresh model takes the stored choices.
  Show(0, 0);
  // From here the checks go through Part(), which asks for the current model, since c was taken
  // from the one before.
  EXPECT_TRUE(Part(1, 1)->activeSelf());
  EXPECT_FALSE(Part(1, 0)->activeSelf());
  EXPECT_FALSE(Part(0, 0)->activeSelf());
}

TEST_F(LoadoutTest, SkinsOnTheModelThroughEquipRemoveAndClose) {
  // Exactly the price of Desert in coins and of Gold in diamonds, so both purchases below succeed
  // with nothing to spare.
  Fund(80, 9);
  Store().OpenCustomizationPanel(true);
  auto* c = Custom();
  c->CustomizationCategoryClick(2, 1);
  EXPECT_EQ(Skin(), "skin_desert");  // a preview
  EXPECT_TRUE(On(Screen().btnBuyCustomization));
  c->BuyClick(2, 1);
  c->Equiped(2, 1);
  EXPECT_EQ(c->textureId_, 1);
  // Previewing Woodland first makes the check meaningful: Desert can be on the model after closing
  // only if the equipped skin was put back.
  c->CustomizationListClick(2, 0);
  c->CloseCustomization();
  EXPECT_EQ(Skin(), "skin_desert");
  // Removing the equipped skin leaves the first skin once the panel closes.
  Store().OpenCustomizationPanel(true);
  c->CustomizationCategoryClick(2, 1);
  c->UnEquiped(2, 1);
  EXPECT_EQ(c->textureId_, 0);
  EXPECT_EQ(Prefs::GetInt(c->SelectedKey(2, 1)), 0);
  // Removing a skin does not give up ownership, so the panel offers to equip it again instead of
  // to buy it.
  EXPECT_TRUE(On(Screen().btnEquipCustomization));
  c->CloseCustomization();
  EXPECT_EQ(Skin(), "skin_woodland");
  // An equipped last skin stays on when the panel closes.
  Store().OpenCustomizationPanel(true);
  c->CustomizationCategoryClick(2, 2);
  c->BuyClick(2, 2);
  c->Equiped(2, 2);
  c->CustomizationListClick(2, 1);
  c->CloseCustomization();
  EXPECT_EQ(Skin(), "skin_gold");
}

TEST_F(LoadoutTest, AnEquippedSkinFromAnEarlierVisitIsWhatClosingThePanelLeaves) {
  // Written by hand in the form the panel itself stores: weapon 0 of category 0, type Texture,
  // part category 2, part 1. The screen is already up, so the Show() below is what brings in a
  // model that reads them.
  Prefs::SetInt("Buy00Texture21", 1);
  Prefs::SetInt("Selected00Texture21", 1);
  Show(0, 0);
  EXPECT_EQ(Skin(), "skin_desert");
  Store().OpenCustomizationPanel(true);
  Custom()->CustomizationCategoryClick(2, 0);
  Custom()->CloseCustomization();
  EXPECT_EQ(Skin(), "skin_desert");
}

TEST_F(LoadoutTest, TheCameraGlidesToEachCategoryAndBackInOnePointTwoSeconds) {
  Camera* cam = Screen().Cam.get();
  Frames(5);
  EXPECT_NEAR(glm::length(cam->transform()->position()), 0, 1e-4);
  Store().OpenCustomizationPanel(true);
  // Each glide starts where the one before ended, so the order covers moves between targets as
  // well as the first one from the resting place.
  struct Case {
    int cat;
  } cases[] = {{1}, {0}, {2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cat);
    Custom()->CustomizationCategoryClick(c.cat, 0);
    Transform* target = Custom()->weaponCustomization[c.cat].camTargetPos->transform();
    float from = glm::length(cam->transform()->position() - target->position());
    Seconds(0.1);
    float early = glm::length(cam->transform()->position() - target->position());
    // After a twelfth of the time the camera must have set off but still have more than half the
    // way to go, which rules out a jump to the target.
    EXPECT_LT(early, from);
    EXPECT_GT(early, 0.5f * from);
    Seconds(1.1);
    EXPECT_NEAR(glm::length(cam->transform()->position() - target->position()), 0, 1e-3);
    EXPECT_NEAR(math::Angle(cam->transform()->rotation(), target->rotation()), 0, 0.5f);
  }
  Custom()->CloseCustomization();
  // The way back is a straight line from where the camera was: halfway at 0.6 s.
  Vec3 start = cam->transform()->position();
  Seconds(0.6);
  // The resting place is the origin, so the midpoint of the way back is simply half the starting
  // position.
  EXPECT_NEAR(glm::length(cam->transform()->position() - start * 0.5f), 0, 1e-3);
  Seconds(0.6);
  EXPECT_NEAR(glm::length(cam->transform()->position()), 0, 1e-3);
  EXPECT_NEAR(math::Angle(cam->transform()->rotation(), math::Identity()), 0, 0.5f);
}

TEST_F(LoadoutTest, UnreadableLoadoutFlagsAreLoggedAndDroppedAndTheContentStands) {
  // Read before the loop, because Reinstall() clears the saved text the broken variants are made
  // from.
  const std::string good = Prefs::GetString("LoadoutWeaponsData");
  // Each text fails for one reason. The padding of the too long one is newlines, which JSON
  // allows, so only the length limit can refuse it; the truncated one lacks its closing brackets;
  // the later ones parse but hold the wrong kind of value.
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"malformed", "{\"Weapons\":[ {\"selected\":\"true\", \"WeaponsList\":[ {\"buy\" \"true\"} ]} ]}"},
      {"truncated", good.substr(0, good.size() - 5)},
      {"too long", good + std::string(WeaponsAsset::kMaxSavedText, '\n')},
      {"Weapons is a number", "{\"Weapons\":3}"},
      {"a category that is text", "{\"Weapons\":[ \"x\" ]}"},
      {"a weapon list that is an object", "{\"Weapons\":[ {\"selected\":\"true\", \"WeaponsList\":{}} ]}"},
      {"a weapon that is an array",
       "{\"Weapons\":[ {\"selected\":\"true\", \"WeaponsList\":[ [ \"true\" ] ]} ]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reinstall();
    // Marks the launch as a later one, so the screen reads the text below instead of saving the
    // authored flags over it.
    Prefs::SetInt("FirstOpen", 1);
    Prefs::SetString("LoadoutWeaponsData", c.text);
    Open("Loadout");
    EXPECT_TRUE(Log::Contains("LoadoutWeaponsData: "));
    EXPECT_TRUE(Log::Contains("the saved loadout flags are dropped"));
    // The asset's authored flags must still be in force: SKYWARDEN equipped, H3 owned, and the
    // screen opened on the first weapon.
    EXPECT_TRUE(Asset().weaponsData[0].weaponsList[0].selected);
    EXPECT_TRUE(Asset().weaponsData[2].weaponsList[3].unlock);
    EXPECT_EQ(Store().currentCatId, 0);
    EXPECT_EQ(Store().currentListId, 0);
  }
}

TEST_F(LoadoutTest, BackLeavesForTheWeaponStore) {
  ASSERT_TRUE(Press("BackButton"));
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "WeaponScreen_New");
}

// Content read afresh while the screen is open (here: to nothing at all) leaves the screen the weapons
// it opened with; the sanitizer build also sees that nothing reads a freed asset.
TEST_F(LoadoutTest, AContentReloadWhileTheScreenIsOpenLeavesItTheWeaponsItOpenedWith) {
  Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/empty-resources");
  WeaponsAsset::ReloadShared();
  // Without this the rest would prove nothing: only an empty shared asset shows that the names and
  // prices below come from what the screen holds.
  ASSERT_TRUE(Asset().weaponsData.empty());
  Fund(300, 0);
  Show(0, 2);
  EXPECT_EQ(Screen().txtWeaponNameInWeaponScreen->text, "RAVEN");
  EXPECT_TRUE(On(Screen().btnBuy));
  Store().BuyClick(0, 2);
  EXPECT_EQ(Coins().Coin(), 0);
  EXPECT_TRUE(On(Screen().btnEquipe));
  Store().EquipeClick();
  EXPECT_EQ(Count(Prefs::GetString("LoadoutWeaponsData"), "\"selected\":\"true\""), 2);
  // Read through the screen's own asset, as the shared one has no categories left to index.
  EXPECT_TRUE(Store().weaponsAsset->weaponsData[0].weaponsList[2].selected);
}

}  // namespace
}  // namespace ls

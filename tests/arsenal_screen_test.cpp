// The arsenal scene over a small catalogue: browsing, buying weapons, the statistics board's preview,
// buying upgrade steps, turning the model and the camera moves.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "platform/sdk/AppServices.h"
#include "platform/ui/Widgets.h"
#include "services/AdmobManager.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/ScreenManager.h"
#include "weapons/UpgradeMenuControler.h"
#include "weapons/WeaponListController.h"
#include "weapons/WeaponStatHudController.h"
#include "weapons/WeaponsManager.h"
#include "weapons/WeaponsScreenController.h"

namespace ls {
namespace {

// SKYWARDEN (owned; damage 100, reload 3; one step per part, two for Body) and RAVEN (500 coins or
// 5 diamonds).
class ArsenalScreenTest : public testing::GameFixture {
 protected:
  // The resource root is switched before MainParent is created and the scene is entered, so what
  // they load comes from the arsenal test data. The frames in between give each new set of objects
  // a chance to start before the next step relies on it.
  void SetUp() override {
    GameFixture::SetUp();
    Resources::SetRoot(std::string(LONGSHOT_TEST_DATA) + "/weapons/arsenal");
    GameObject* main = Instantiate("MainParent");
    main->name = "MainParent";
    Frames(1);
    Enter("WeaponScreen");
    Frames(1);
    // Everything below is read only after the scene has run a frame. The assertion stops SetUp
    // here if the controller is absent, because the board is fetched through it.
    screen = WeaponsScreenController::Instance.get();
    ASSERT_NE(screen, nullptr);
    manager = WeaponsManager::Instance.get();
    // The true argument includes inactive objects in the search. It is needed because the weapon
    // list and the upgrade menu are hidden when the scene opens.
    list = GameObject::Find("Canvas")->GetComponentInChildren<WeaponListController>(true);
    board = screen->StatController.get();
    menu = GameObject::Find("Canvas")->GetComponentInChildren<UpgradeMenuControler>(true);
  }
  // The resource root is static and outlives the fixture, so it goes back to the game's own
  // resources for whichever test runs next in the process.
  void TearDown() override {
    GameFixture::TearDown();
    Resources::SetRoot(LONGSHOT_SOURCE_RESOURCES);
  }
  // Paths are relative to the scene's Canvas. A missing canvas or object gives null, which Shown
  // and TextAt turn into a plain result and Click into a test failure.
  GameObject* At(const std::string& path) {
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  // False means either hidden or not there at all. A parent that is switched off also hides its
  // children, since the whole hierarchy has to be active.
  bool Shown(const std::string& path) {
    GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    GameObject* go = At(path);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Button::Click reports whether the press was accepted, so a disabled button fails here. A
  // failed assertion leaves only this helper; the calling test carries on with its next line.
  void Click(const std::string& path) {
    GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->GetComponent<Button>()->Click()) << path;
  }
  // The top bar's back button, as a player presses it.
  void Back() {
    // The top bar is looked up on its own, because At and Click search only below Canvas.
    GameObject* bar = GameObject::Find("TopBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->transform()->Find("Bar/BackButton")->gameObject()->GetComponent<Button>()->Click());
  }
  // Popups opened by one case are not closed before the next, so a test with several cases
  // compares this with a count it took earlier.
  int StorePopups() { return CountNamed("StorePopup"); }
  CoinManager* Coins() { return GameObject::FindWithTag("MainScripts")->GetComponent<CoinManager>(); }
  DiamondManager* Diamonds() {
    return GameObject::FindWithTag("MainScripts")->GetComponent<DiamondManager>();
  }
  float SegmentWidth(const Handle<RectTransform>& segment) { return segment->sizeDelta.x; }
  Screen ActiveScreen() {
    return GameObject::FindWithTag("MainScripts")->GetComponent<ScreenManager>()->ActiveScreen;
  }

  // These point into objects of the running scene, own nothing and are filled by SetUp. They must
  // not be used once the scene has been left.
  WeaponsScreenController* screen = nullptr;
  WeaponsManager* manager = nullptr;
  WeaponListController* list = nullptr;
  WeaponStatHudController* board = nullptr;
  UpgradeMenuControler* menu = nullptr;
};

TEST_F(ArsenalScreenTest, OpensOnTheSelectedWeaponWithItsStatistics) {
  EXPECT_EQ(ActiveScreen(), Screen::Weapon);
  EXPECT_TRUE(Shown("BottomMenu"));
  EXPECT_FALSE(Shown("UpgradeMenu"));
  EXPECT_FALSE(Shown("WeaponList"));
  GameObject* model = screen->SelectedWeapon.get();
  ASSERT_NE(model, nullptr);
  // The model's name keeps the folder it was loaded from, so comparisons need the prefix as well
  // as the weapon's name.
  EXPECT_EQ(model->name, "WeaponScreenWeapons/SKYWARDEN");
  for (const char* part : {"Muzzle", "Ammo", "Body", "Grip", "Scope", "Clip"})
    EXPECT_NE(model->transform()->Find(part), nullptr) << part;
  // Ownership is stored under "gun" plus the weapon's index in the catalogue, and SKYWARDEN is at
  // index 0.
  EXPECT_EQ(store.GetInt("gun0"), 1);
  EXPECT_EQ(TextAt("StatBoard/Name"), "SKYWARDEN");
  EXPECT_EQ(TextAt("StatBoard/DamageStat/Value"), "100");
  EXPECT_EQ(TextAt("StatBoard/RangeStat/Value"), "300ft");
  EXPECT_EQ(TextAt("StatBoard/StabilityStat/Value"), "40%");
  EXPECT_EQ(TextAt("StatBoard/MaxZoomStat/Value"), "4x");
  EXPECT_EQ(TextAt("StatBoard/ClipSizeStat/Value"), "5");
  EXPECT_EQ(TextAt("StatBoard/ReloadStat/Value"), "3s");
  EXPECT_FLOAT_EQ(board->DamageSlider->value(), 100);
  // The camera rests at its pose from the first frame.
  EXPECT_EQ(screen->Camera->transform()->position(), Vec3(0, 0, -1000));
}

TEST_F(ArsenalScreenTest, BrowsingShowsTheRightButtons) {
  // The two price texts are compared only when buy is true, so the other rows leave them empty.
  struct Case {
    const char* weapon;
    bool buy, equip;
    const char* cash;
    const char* diamonds;
  };
  const Case cases[] = {
      {"SKYWARDEN", false, false, "", ""},  // owned and selected already
      {"RAVEN", true, false, "500", "5"},
      {"NOBODY", false, false, "", ""},
  };
  Click("BottomMenu/WeaponsButton");
  EXPECT_EQ(ActiveScreen(), Screen::WeaponBuy);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    // The handler is called directly, so a name that is not in the catalogue can be passed too.
    // NOBODY must offer neither button.
    list->WeaponSelected(c.weapon);
    EXPECT_EQ(Shown("WeaponList/Buy"), c.buy);
    EXPECT_EQ(Shown("WeaponList/SelectButton"), c.equip);
    if (c.buy) {
      EXPECT_EQ(TextAt("WeaponList/Buy/BuyCashButton/Text"), c.cash);
      EXPECT_EQ(TextAt("WeaponList/Buy/BuyDiamondButton/Text"), c.diamonds);
      EXPECT_EQ(screen->SelectedWeapon->name, "WeaponScreenWeapons/" + std::string(c.weapon));
      EXPECT_EQ(TextAt("StatBoard/Name"), c.weapon);
    }
  }
  // Browsing changes what is shown, never the selection.
  EXPECT_EQ(manager->SelectedWeapon->Name, "SKYWARDEN");
}

TEST_F(ArsenalScreenTest, BuyingAWeaponPaysOnceWithEnoughAndOpensTheStoreWhenShort) {
  struct Case {
    bool diamonds;
    int balance;
    bool bought;
  };
  // Each currency is tried at exactly the price and at one below it: 500 and 499 coins, 5 and 4
  // diamonds.
  const Case cases[] = {{false, 500, true}, {false, 499, false}, {true, 5, true}, {true, 4, false}};
  Click("BottomMenu/WeaponsButton");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.diamonds ? "diamonds " : "coins ") + std::to_string(c.balance));
    // The currency not being tested is set to zero, so a purchase can only have been paid from the
    // one under test.
    Coins()->SetCoin(c.diamonds ? 0 : c.balance);
    Diamonds()->SetDiamond(c.diamonds ? c.balance : 0);
    // All cases run in the same scene, so the ownership flag, the selection and the stored key
    // left by the previous purchase are undone first. Index 1 is RAVEN, which is why its key is
    // gun1.
    manager->AllWeapons[1].Purchased = false;
    manager->SelectWeapon("SKYWARDEN");
    store.DeleteKey("gun1");
    int popups = StorePopups();
    list->WeaponSelected("RAVEN");
    Click(c.diamonds ? "WeaponList/Buy/BuyDiamondButton" : "WeaponList/Buy/BuyCashButton");
    // The lambda reads the owner again on every call, so it gives the balance after the click, not
    // the one set above.
    auto balance = [&] { return c.diamonds ? Diamonds()->Diamond() : Coins()->Coin(); };
    const std::string key = c.diamonds ? "UserDiamond" : "TotalGold";
    if (c.bought) {
      // The balance equals the price, so a single payment leaves exactly zero, both in the owner
      // and under its stored key.
      EXPECT_EQ(balance(), 0);
      EXPECT_EQ(Prefs::GetInt(key), 0);
      EXPECT_TRUE(manager->AllWeapons[1].Purchased);
      EXPECT_EQ(manager->SelectedWeapon->Name, "RAVEN");
      EXPECT_EQ(store.GetString("SelectedWeaponName"), "RAVEN");
      EXPECT_EQ(store.GetInt("gun1"), 1);
      // A purchase also selects the weapon, so the stored index moves to RAVEN's place in the
      // catalogue along with the stored name.
      EXPECT_EQ(store.GetInt("PlayerIndex"), 1);
      EXPECT_FALSE(Shown("WeaponList/Buy"));
      EXPECT_TRUE(Shown("WeaponList/SelectButton"));
      EXPECT_EQ(StorePopups(), popups);
      // Equipping what a purchase already selected keeps it and hides the button.
      Click("WeaponList/SelectButton");
      EXPECT_EQ(manager->SelectedWeapon->Name, "RAVEN");
      EXPECT_FALSE(Shown("WeaponList/SelectButton"));
    } else {
      // A refused purchase leaves the balance, the ownership, the selection and the stored keys as
      // they were. Its one visible effect is one more store popup, and the offer stays open.
      EXPECT_EQ(balance(), c.balance);
      EXPECT_EQ(Prefs::GetInt(key), c.balance);
      EXPECT_FALSE(manager->AllWeapons[1].Purchased);
      EXPECT_EQ(manager->SelectedWeapon->Name, "SKYWARDEN");
      EXPECT_EQ(store.GetInt("gun1"), 0);
      EXPECT_EQ(StorePopups(), popups + 1);
      EXPECT_TRUE(Shown("WeaponList/Buy"));
    }
  }
}

TEST_F(ArsenalScreenTest, BrowsingAnOwnedWeaponThatIsNotSelectedOffersToEquipIt) {
  manager->WeaponPurchased("RAVEN");
  // Buying through the screen selects the new weapon, so the selection is set back explicitly.
  // That leaves RAVEN owned but not selected, the one state in which the equip button is offered.
  manager->SelectWeapon("SKYWARDEN");
  Click("BottomMenu/WeaponsButton");
  list->WeaponSelected("RAVEN");
  EXPECT_FALSE(Shown("WeaponList/Buy"));
  EXPECT_TRUE(Shown("WeaponList/SelectButton"));
  EXPECT_EQ(store.GetInt("gun1"), 1);
  Click("WeaponList/SelectButton");
  EXPECT_EQ(manager->SelectedWeapon->Name, "RAVEN");
  EXPECT_EQ(store.GetString("SelectedWeaponName"), "RAVEN");
}

TEST_F(ArsenalScreenTest, ThePreviewShowsEachStepsChangeOnTheBoard) {
  // With a range of 200 the base damage of 100 fills half of the 190 wide bar. Parts that leave
  // damage alone therefore expect a segment of 100 / 200 * 190 = 95.
  board->DamageSlider->SetRange(0, 200);
  struct Case {
    const char* part;
    const char* damageLabel;
    const char* reloadLabel;
    const char* zoomLabel;
    float damageWidth, reloadWidth, reloadSliderValue;
  };
  // This works out to 114. It is the same in every row because the reload segment keeps the
  // current 3 seconds, while the slider's value moves to the previewed time.
  const float r3 = 3.0f / 5 * 190;  // the reload bar is 5 seconds long
  const Case cases[] = {
      {"Muzzle", "+10", "", "", 104.5f, r3, 3.0f},  // 110 / 200 * 190
      {"Grip", "", "-0.5s", "", 95, r3, 2.5f},      // the fill shows 2.5, the segment still 3
      {"Clip", "", "", "", 95, r3, 3.5f},           // a longer reload earns no label
      {"Ammo", "", "", "", 95, r3, 3.0f},           // no change: the segment is the bar's own length
      {"Scope", "", "", "+2x", 95, r3, 3.0f},
  };
  Click("BottomMenu/UpgradeButton");
  Frames(1);
  EXPECT_EQ(ActiveScreen(), Screen::WeaponUpgrade);
  // The parts are clicked one after another without leaving the menu, so each row also checks that
  // the previous preview was cleared. Grip, for example, expects no damage label straight after
  // Muzzle showed "+10".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Click(std::string("UpgradeMenu/") + c.part + "Button");
    EXPECT_EQ(TextAt("StatBoard/DamageStat/UpgradeValue"), c.damageLabel);
    EXPECT_EQ(TextAt("StatBoard/ReloadStat/UpgradeValue"), c.reloadLabel);
    EXPECT_EQ(TextAt("StatBoard/MaxZoomStat/UpgradeValue"), c.zoomLabel);
    EXPECT_EQ(TextAt("StatBoard/RangeStat/UpgradeValue"), "");
    EXPECT_FLOAT_EQ(SegmentWidth(board->DamageUpgrade), c.damageWidth);
    EXPECT_FLOAT_EQ(board->DamageUpgrade->sizeDelta.y, 6);
    EXPECT_FLOAT_EQ(SegmentWidth(board->ReloadUpgrade), c.reloadWidth);
    EXPECT_FLOAT_EQ(board->ReloadSlider->value(), c.reloadSliderValue);
    EXPECT_TRUE(Shown("UpgradeMenu/BuyUpgradeButton"));
  }
  // Scope was the last part clicked, so this is the price of its step.
  EXPECT_EQ(TextAt("UpgradeMenu/BuyUpgradeButton/Text"), "150");
  // Leaving the menu clears the preview and puts the bars back.
  Back();
  EXPECT_EQ(ActiveScreen(), Screen::Weapon);
  EXPECT_EQ(TextAt("StatBoard/MaxZoomStat/UpgradeValue"), "");
  // Without a preview the segment has no width at all, rather than the 95 it has for a part that
  // does not change damage.
  EXPECT_FLOAT_EQ(SegmentWidth(board->DamageUpgrade), 0);
  EXPECT_FLOAT_EQ(board->ReloadSlider->value(), 3.0f);
  EXPECT_FALSE(Shown("UpgradeMenu/BuyUpgradeButton"));
}

TEST_F(ArsenalScreenTest, BuyingStepsPaysCoinsRaisesTheLevelAndDisablesAFinishedPart) {
  Click("BottomMenu/UpgradeButton");
  Frames(1);
  Button* body = menu->BodyBtn.get();
  EXPECT_TRUE(body->interactable);

  Coins()->SetCoin(199);  // one short of the first body step
  Click("UpgradeMenu/BodyButton");
  Click("UpgradeMenu/BuyUpgradeButton");
  // The scene is fresh and nothing has opened the store before, so the plain count is enough here.
  EXPECT_EQ(StorePopups(), 1);
  EXPECT_EQ(manager->SelectedWeapon->LevelOf(Upgrade::Body), 0);
  EXPECT_EQ(Coins()->Coin(), 199);

  Coins()->SetCoin(600);  // exactly both body steps
  // The refused purchase left the body step on offer, so the same buy button works without
  // choosing the part again. The first step costs 200: 600 - 200 leaves 400, which is exactly the
  // price of the second.
  Click("UpgradeMenu/BuyUpgradeButton");
  EXPECT_EQ(manager->SelectedWeapon->LevelOf(Upgrade::Body), 1);
  EXPECT_EQ(Coins()->Coin(), 400);
  EXPECT_EQ(TextAt("StatBoard/StabilityStat/Value"), "45%");
  EXPECT_EQ(TextAt("StatBoard/StabilityStat/UpgradeValue"), "");
  // A purchase withdraws the offer even though a second step exists. The part has to be clicked
  // again before that step is shown with its own price.
  EXPECT_FALSE(Shown("UpgradeMenu/BuyUpgradeButton"));
  EXPECT_TRUE(body->interactable);
  // The upgrades are saved as JSON text in which the level is itself a quoted string, so the
  // search includes the quotes around 1.
  EXPECT_NE(store.GetString("UserUpgrades").find(R"("Body":"1")"), std::string::npos);

  Click("UpgradeMenu/BodyButton");
  EXPECT_EQ(TextAt("UpgradeMenu/BuyUpgradeButton/Text"), "400");
  Click("UpgradeMenu/BuyUpgradeButton");
  EXPECT_EQ(manager->SelectedWeapon->LevelOf(Upgrade::Body), 2);
  EXPECT_EQ(Coins()->Coin(), 0);
  EXPECT_EQ(TextAt("StatBoard/RangeStat/Value"), "350ft");
  // The last body step is bought: its button is off and the other parts stay on.
  EXPECT_FALSE(body->interactable);
  EXPECT_TRUE(menu->MuzzleBtn->interactable);
  // The button is pressed without the Click helper, because here a refused press is the expected
  // result and the helper would report it as a failure.
  EXPECT_FALSE(At("UpgradeMenu/BodyButton")->GetComponent<Button>()->Click());
  // Nothing is offered for a finished part, so nothing can be bought twice.
  menu->ShowUpgradeInfo(static_cast<int>(Upgrade::Body));
  Coins()->SetCoin(1000);
  menu->BuyUpgrade();
  EXPECT_EQ(Coins()->Coin(), 1000);
}

TEST_F(ArsenalScreenTest, TheModelTurnsWithKeysAndDragsAndFacesForwardInTheUpgradeMenu) {
  Input::SetAxis("Horizontal", 1);
  Seconds(1);
  Input::SetAxis("Horizontal", 0);
  // One second of full axis turns the target by about 200 degrees. One frame at 60 per second is
  // about 3.3 degrees, so the tolerance of 4 allows for a frame more or less.
  EXPECT_NEAR(screen->weaponTargetAngle, 200, 4);
  // The model eases towards the angle rather than snapping to it.
  float eased = math::Angle(screen->SelectedWeapon->transform()->rotation(), math::Identity());
  EXPECT_GT(eased, 30);
  EXPECT_LT(eased, 170);

  // A drag to the right turns it the other way.
  float before = screen->weaponTargetAngle;
  // The button goes down at 500 and is held there for a frame, so the next frame sees a movement
  // of just the 40 pixels to 540. That gives 40 * -30 / 60 = -20 degrees.
  Input::SetMousePosition({500, 300});
  Input::SetButton("Fire", true);
  Frames(1);
  Input::SetMousePosition({540, 300});
  Frames(1);
  Input::SetButton("Fire", false);
  Frames(1);
  EXPECT_NEAR(screen->weaponTargetAngle - before, 40 * -30 / 60.0f, 0.01f);

  // A finger on the view: 40 pixels to the right, fed as a tenth of them.
  before = screen->weaponTargetAngle;
  Input::SetTouchActive(true);
  // The frame is run by hand so that the axis movement is added after the input frame has begun
  // and before the engine reads it. A delta of 4 stands for 40 pixels and turns the model by the
  // same -20 degrees as the mouse.
  Input::BeginFrame();
  Input::AddAxisDelta("Mouse X", 4);
  engine->Frame(1.0 / 60.0);
  Input::SetTouchActive(false);
  EXPECT_NEAR(screen->weaponTargetAngle - before, 40 * -30 / 60.0f, 0.01f);

  Click("BottomMenu/UpgradeButton");
  // The axis is held for the full three seconds to show that the upgrade menu ignores it. The
  // target stays at exactly 0, and the time is long enough for the eased model to come within a
  // degree of it.
  Input::SetAxis("Horizontal", 1);
  Seconds(3);
  Input::SetAxis("Horizontal", 0);
  EXPECT_EQ(screen->weaponTargetAngle, 0);
  EXPECT_LT(math::Angle(screen->SelectedWeapon->transform()->rotation(), math::Identity()), 1);
}

TEST_F(ArsenalScreenTest, TheCameraMovesToAPartInSixTenthsOfASecondAndBackFromWhereItIs) {
  Click("BottomMenu/UpgradeButton");
  Frames(1);
  Click("UpgradeMenu/ScopeButton");
  Transform* cam = screen->Camera->transform();
  // The goal is the part's position in the world plus an offset, so it depends on how the model is
  // placed and turned at the moment of the click.
  Vec3 target = screen->SelectedWeapon->transform()->Find("Scope")->position() + Vec3(-40, 110, -200);
  EXPECT_EQ(screen->TargetPos, target);
  // This is the middle of the 0.6 second move. The camera must be well away from both ends, which
  // rules out a jump as well as a move that has not begun.
  Seconds(0.3);
  Vec3 halfway = cam->position();
  EXPECT_GT(glm::distance(halfway, Vec3(0, 0, -1000)), 100);
  EXPECT_GT(glm::distance(halfway, target), 100);
  // Together with the first 0.3 seconds this makes 0.65, just past the end of the move.
  Seconds(0.35);
  EXPECT_LT(glm::distance(cam->position(), target), 0.01f);
  EXPECT_LT(math::Angle(cam->rotation(), math::Euler(Vec3(25, 0, 0))), 0.1f);

  // Going back part-way through a move starts from where the camera is.
  Click("UpgradeMenu/MuzzleButton");
  Seconds(0.2);
  Vec3 partWay = cam->position();
  // The call comes 0.2 seconds into the move to the muzzle. The way back starts from that point
  // and takes a full move again, hence the 0.65 seconds below.
  screen->RemoveCameraTarget();
  EXPECT_EQ(screen->StartPos, partWay);
  Seconds(0.65);
  EXPECT_LT(glm::distance(cam->position(), Vec3(0, 0, -1000)), 0.01f);
  EXPECT_LT(math::Angle(cam->rotation(), math::Identity()), 0.1f);
}

}  // namespace
}  // namespace ls

namespace ls {
namespace {

TEST_F(ArsenalScreenTest, ButtonsLogTheirEventsAndDoTheirErrands) {
  // The opened links and the advert flags are static, so both are cleared first. Only then does a
  // count of one link prove that this click opened it.
  AppServices::Reset();
  AdmobManager::ResetFlags();
  Click("SideButtons/RateUsButton");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: RateUs_Button_WeaponScreen"));
  // This has to be a fatal assertion, because the next line reads the first element.
  ASSERT_EQ(AppServices::openedLinks().size(), 1u);
  EXPECT_EQ(AppServices::openedLinks()[0],
            "https://longshot.example/store/details?id=example.longshot.Longshot");

  Click("SideButtons/WatchVideoButton");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Watch_Video_Button_MenuScreen"));
  EXPECT_TRUE(AdmobManager::isCash);

  Click("BottomMenu/WeaponsButton");
  // The row in the list is clicked, instead of calling WeaponSelected, because the row's weapon
  // name is part of the logged event.
  Click("WeaponList/Weapons/RAVEN");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Selected_RAVEN_Weapon_Button_WeaponScreen"));
  Click("WeaponList/Buy/BuyCashButton");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Buy_Selected_Weapon_With_Cash_Button_WeaponScreen"));
  Click("WeaponList/Buy/BuyDiamondButton");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Buy_Selected_Weapon_With_Diamond_Button_WeaponScreen"));
  // The Next button belongs to the bottom menu, so the test leaves the buying screen before
  // pressing it.
  Back();
  Click("BottomMenu/NextButton");
  EXPECT_TRUE(Log::Contains("Logging firebase Event: Next_Button_WeaponScreen"));
  // The scene change is not immediate, so the test gives it a second before looking at the active
  // scene.
  Seconds(1);
  EXPECT_EQ(engine->activeSceneName(), "MissionScreen");
  AdmobManager::ResetFlags();
}

}  // namespace
}  // namespace ls

// Rewarded videos: which provider plays, loading on demand, what is credited and when.
#include <gtest/gtest.h>

#include "platform/sdk/AdControls.h"
#include "platform/sdk/SponsorCard.h"
#include "platform/sdk/VideoAdNetwork.h"
#include "platform/ui/Text.h"
#include "services/AdmobManager.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

// Drives the reward flow from request to credit against two simulated providers, the video network
// and the rewarded ad unit. A case raises a static reward flag, sets an amount and asks for a
// video; the network is tried first, then a loaded ad unit, else a load is started and the video
// shown when it completes. Finishing credits the flagged managers and lowers the flags, while a
// skip or failure leaves them up. Flags, provider state and the unlock callback are process-wide,
// so set-up and tear-down both reset them.
class AdsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    AdControls::Reset();
    VideoAdNetwork::Reset();
    VideoAdNetwork::fillSeconds = -1;  // the network fills only when a case says so
    AdmobManager::ResetFlags();
    unlocked = 0;
    AdmobManager::UnlockNextLevel = [this] { ++unlocked; };
    managers = Instantiate("MainParent");
    Frames(1);
    ads = AdmobManager::Instance();
    coins = managers->GetComponent<CoinManager>();
    diamonds = managers->GetComponent<DiamondManager>();
    energy = managers->GetComponent<EnergyManager>();
  }
  void TearDown() override {
    // The callback is static but captures this fixture, so it must be dropped before the fixture
    // is destroyed.
    AdmobManager::UnlockNextLevel = nullptr;
    AdmobManager::ResetFlags();
    VideoAdNetwork::Reset();
    AdControls::Reset();
    GameFixture::TearDown();
  }
  // Let the ad unit's first load (after 2 s) and the network's start (after 3 s) happen.
  void StartUp(bool firstLoadFails) {
    AdControls::nextLoadFails = firstLoadFails;
    // 240 frames: a load begun at 2 s takes about 1.6 s, so its result is in by roughly 3.6 s.
    Seconds(4);
  }
  void Ask(bool& flag, int amount) {
    // The flag goes up first because RewardAmount hands the amount to the kinds flagged at that
    // moment.
    flag = true;
    ads->RewardAmount(amount);
    ads->ShowRewardedVideo();
  }
  std::string CardTitle() {
    GameObject* card = GameObject::Find(SponsorCard::kObjectName);
    if (!card) return "";
    Transform* t = card->transform()->Find("Frame/Title");
    // A card without a title gives "?", not "", so it can't pass for no card being up.
    return t ? t->gameObject()->GetComponent<Text>()->text : "?";
  }

  GameObject* managers = nullptr;
  AdmobManager* ads = nullptr;
  CoinManager* coins = nullptr;
  DiamondManager* diamonds = nullptr;
  EnergyManager* energy = nullptr;
  int unlocked = 0;
};

constexpr const char* kNetworkCard = "Deadeye Range Gear";
constexpr const char* kUnitCard = "Longshot Pro Scopes";

TEST_F(AdsTest, WhichProviderPlaysAndWhatTheVideoCredits) {
  struct Case {
    const char* what;
    bool networkReady;
    bool firstLoadFails;  // so that no ad unit is loaded when asked
    VideoOutcome outcome;
    const char* card;        // the card that plays ("" when none is up right after asking)
    double secondsToReward;  // after asking: the load (if any) plus the card's countdown
    int coins;
    bool stillFlagged;
    const char* logLine;
  } cases[] = {
      {"network first, although an ad is loaded", true, false, VideoOutcome::Finish, kNetworkCard, 5.2, 100,
       false, "Video network: the rewarded video finished"},
      {"the loaded ad unit when the network has none", false, false, VideoOutcome::Finish, kUnitCard, 5.2,
       100, false, "HandleRewardedAdRewarded event received for 10 coins"},
      {"neither: a load, then the show", false, true, VideoOutcome::Finish, "", 6.8, 100, false,
       "HandleRewardedAdLoaded event received"},
      {"skipped on the network", true, false, VideoOutcome::Skip, kNetworkCard, 5.2, 0, true,
       "Video network: the rewarded video was skipped"},
      {"skipped ad unit", false, false, VideoOutcome::Skip, kUnitCard, 5.2, 0, true,
       "HandleRewardedAdClosed event received"},
      {"network video fails to play", true, false, VideoOutcome::Fail, "", 0.1, 0, true,
       "The ad did not finish due to an error."},
      {"ad unit fails to play", false, false, VideoOutcome::Fail, "", 0.1, 0, true,
       "HandleRewardedAdFailedToShow event received with message: The ad could not be played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is rebuilt for each row so coins, flags and loaded ads start afresh; the old
    // engine goes before the store it used is overwritten.
    TearDown();
    store = MemoryStore();
    SetUp();
    StartUp(c.firstLoadFails);
    ASSERT_TRUE(VideoAdNetwork::IsInitialized());
    ASSERT_EQ(ads->rewardedAd->IsLoaded(), !c.firstLoadFails);
    if (c.networkReady) VideoAdNetwork::ForceReady();
    AdControls::nextVideo = c.outcome;
    Ask(AdmobManager::isCash, 100);
    EXPECT_EQ(CardTitle(), c.card);
    // The request is remembered in ShowRewardVideoOnLoad and the show follows the load: 1.6 s of
    // loading plus 5.2 s gives the row's 6.8 s.
    if (c.firstLoadFails) {
      EXPECT_TRUE(ads->ShowRewardVideoOnLoad);
    }
    Seconds(c.secondsToReward);
    // The amount comes from RewardAmount, not from the provider: the ad unit reports 10 coins in
    // its log line, yet 100 are credited.
    EXPECT_EQ(coins->Coin(), c.coins);
    EXPECT_EQ(AdmobManager::isCash, c.stillFlagged);
    EXPECT_EQ(CardTitle(), "");
    EXPECT_FALSE(ads->ShowRewardVideoOnLoad);
    EXPECT_TRUE(Log::Contains(c.logLine)) << c.logLine;
  }
}

TEST_F(AdsTest, ASecondRequestWhileLoadingWaitsUnlessTheNetworkBecomesReady) {
  StartUp(/*firstLoadFails=*/true);
  Ask(AdmobManager::isDiamond, 20);
  ASSERT_TRUE(ads->rewardedAd->IsLoading());
  Ask(AdmobManager::isDiamond, 20);
  Frames(1);
  EXPECT_EQ(CardTitle(), "") << "the second request issues no second load and shows nothing";
  VideoAdNetwork::ForceReady();
  AdControls::nextVideo = VideoOutcome::Finish;
  Ask(AdmobManager::isDiamond, 20);
  Frames(1);
  EXPECT_EQ(CardTitle(), kNetworkCard);
  Seconds(1.6);  // the load completes while the network's card is up: the ad unit shows too
  EXPECT_EQ(FindObjectsOfType<SponsorCard>().size(), 2u);
  // After this the network card has been up about 5.6 s and has paid, while the ad unit's card,
  // which opened later, is still counting down.
  Seconds(4);
  EXPECT_EQ(diamonds->Diamond(), 20);
  for (SponsorCard* card : FindObjectsOfType<SponsorCard>()) card->Close();  // closed early: no reward
  Frames(1);
  EXPECT_EQ(diamonds->Diamond(), 20);
}

TEST_F(AdsTest, AFailedLoadLeavesTheRequestPendingAndLoadsNoMore) {
  StartUp(/*firstLoadFails=*/true);
  EXPECT_TRUE(Log::Contains("HandleRewardedAdFailedToLoad event received with message: No fill"));
  AdControls::nextLoadFails = true;
  Ask(AdmobManager::isCash, 100);
  Seconds(2);
  EXPECT_TRUE(ads->ShowRewardVideoOnLoad);
  // This load would not be told to fail, but the mark left by the first request keeps it from
  // starting.
  Ask(AdmobManager::isCash, 100);
  Seconds(2);
  EXPECT_FALSE(ads->rewardedAd->IsLoading()) << "no new load while a request is marked pending";
  EXPECT_EQ(CardTitle(), "");
  EXPECT_EQ(coins->Coin(), 0);
}

TEST_F(AdsTest, LeftoverFlagsTakeTheLaterAmount) {
  StartUp(false);
  VideoAdNetwork::ForceReady();
  AdControls::nextVideo = VideoOutcome::Skip;
  Ask(AdmobManager::isCash, 100);
  Frames(2);
  ASSERT_TRUE(AdmobManager::isCash);
  AdControls::nextVideo = VideoOutcome::Finish;
  Ask(AdmobManager::isDiamond, 20);  // plays on the loaded ad unit; the network refills later
  Seconds(5.2);
  // The cash flag survived the skip, so RewardAmount(20) replaced its 100 and one finished video
  // paid 20 to both balances.
  EXPECT_EQ(coins->Coin(), 20);
  EXPECT_EQ(diamonds->Diamond(), 20);
  EXPECT_FALSE(AdmobManager::isCash || AdmobManager::isDiamond);

  // The next-mission video sets every leftover amount to 0 and unlocks.
  AdmobManager::isEnergy = true;
  ads->RewardAmount(1);
  AdmobManager::isCash = true;
  Ask(AdmobManager::isNextLevel, 0);
  EXPECT_EQ(ads->cashReward, 0);
  EXPECT_EQ(ads->energyReward, 0);
  // Called directly instead of waiting for the card; with the amounts at 0 the coins stay at 20.
  ads->RewardGiven();
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(coins->Coin(), 20);
}

TEST_F(AdsTest, CreditsRespectTheCapTheLimitsAndAreGivenOnce) {
  StartUp(false);
  energy->SetEnergy(4);
  coins->SetCoin(2147483000);
  AdmobManager::isEnergy = AdmobManager::isCash = true;
  ads->RewardAmount(1000);
  // 2147483000 + 1000 would pass the largest 32-bit int, so coins stop at 2147483647; energy goes
  // from 4 to its cap of 5.
  ads->OnVideoFinish("rewardedVideo", ShowResult::Finished);
  ads->OnVideoFinish("rewardedVideo", ShowResult::Finished);  // a provider that reports the end twice
  EXPECT_EQ(energy->Energy(), 5);
  EXPECT_EQ(coins->Coin(), 2147483647);
  // The ad unit's reward callback also finds no flag raised, so its own figure of 10 adds nothing.
  ads->HandleUserEarnedReward(10, "coins");
  EXPECT_EQ(coins->Coin(), 2147483647);
  EXPECT_EQ(energy->Energy(), 5);
}

TEST_F(AdsTest, TestModeUsesThePublishedTestUnit) {
  StartUp(false);
  EXPECT_TRUE(ads->testAds);
  EXPECT_EQ(ads->rewardedAd->adUnitId(), RewardedAd::kTestRewardedUnitId);
  EXPECT_TRUE(VideoAdNetwork::IsTestMode());
}

}  // namespace
}  // namespace ls::testing

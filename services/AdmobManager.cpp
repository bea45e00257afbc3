// Rewarded-video manager.
#include "services/AdmobManager.h"

#include <exception>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/store/StoreTransaction.h"
#include "services/ServiceSettings.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"

namespace ls {

namespace {
// Turns a request for a rewarded video into a credited balance. RequestVideo raises a class-wide
// flag and stores the amount, and ShowRewardedVideo tries the video network first and the ad unit
// second. Both providers' success callbacks meet in RewardGiven, which pays whatever flags are
// raised and lowers them. The flags and the next-level callback are static, so they outlast an
// instance and have to be cleared here between runs.
const ProcessState::Part kReset{[] {
  AdmobManager::ResetFlags();
  AdmobManager::UnlockNextLevel = nullptr;
}};
}  // namespace

void AdmobManager::ResetFlags() { isCash = isDiamond = isEnergy = isNextLevel = false; }

void AdmobManager::Awake() {
  // An instance that fails to register stops here and takes no settings.
  if (!RegisterInstance()) return;
  const ServiceSettings& s = ServiceSettings::Current();
  // Ids already set on the component win over the settings. Test mode is combined with "or"
  // instead: either side can switch it on, and neither can switch it off for the other.
  if (GameID.empty()) GameID = s.gameId;
  if (rewardVideoAdId.empty()) rewardVideoAdId = s.rewardVideoAdId;
  if (rewardedVideoPlacement.empty()) rewardedVideoPlacement = s.rewardedVideoPlacement;
  testAds = testAds || s.testAds;
}

void AdmobManager::Start() {
  CoinMngr = FindObjectOfType<CoinManager>();
  DiamondMngr = FindObjectOfType<DiamondManager>();
  EnergyMngr = FindObjectOfType<EnergyManager>();
  // Has to come before the ad unit is made, because the id is passed to its constructor.
  if (testAds) rewardVideoAdId = RewardedAd::kTestRewardedUnitId;
  rewardedAd = std::make_unique<RewardedAd>(rewardVideoAdId);
  rewardedAd->OnAdLoaded.Subscribe(this, [this] { HandleRewardedAdLoaded(); });
  rewardedAd->OnAdFailedToLoad.Subscribe(this,
                                         [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); });
  rewardedAd->OnAdOpening.Subscribe(this, [this] { HandleRewardedAdOpening(); });
  rewardedAd->OnAdFailedToShow.Subscribe(this,
                                         [this](const std::string& m) { HandleRewardedAdFailedToShow(m); });
  rewardedAd->OnUserEarnedReward.Subscribe(
      this, [this](double amount, const std::string& type) { HandleUserEarnedReward(amount, type); });
  rewardedAd->OnAdClosed.Subscribe(this, [this] { HandleRewardedAdClosed(); });
  // The name matters: ShowRewardedVideo uses it to cancel this delayed load when a player asks for
  // a video within the first two seconds.
  Invoke("RequestRewardBasedVideo", 2.0, [this] { RequestRewardBasedVideo(); });
  StartCoroutine(StartVideoNetwork());
}

Coroutine AdmobManager::StartVideoNetwork() {
  co_await WaitForSeconds(3.0f);
  // Handlers are attached before Initialize so that an event raised during start-up is not missed.
  VideoAdNetwork::OnReady().Subscribe(this, [this](const std::string& p) { OnVideoReady(p); });
  VideoAdNetwork::OnError().Subscribe(this, [this](const std::string& m) { OnVideoError(m); });
  VideoAdNetwork::OnStart().Subscribe(this, [this](const std::string& p) { OnVideoStart(p); });
  VideoAdNetwork::OnFinish().Subscribe(this,
                                       [this](const std::string& p, ShowResult r) { OnVideoFinish(p, r); });
  VideoAdNetwork::Initialize(GameID, testAds);
}

void AdmobManager::Update() {
  // Unscaled time keeps the providers moving while the game's time scale is zero, as in a pause.
  double dt = Time::unscaledDeltaTime();
  if (rewardedAd) rewardedAd->Tick(dt);
  VideoAdNetwork::Tick(dt);
}

void AdmobManager::RequestVideo(VideoReward kind, int amount) {
  // The flag must be up before RewardAmount runs, since that writes only to flagged kinds. For
  // example, Cash with 100 sets isCash, then cashReward = 100, and a finished video ends in
  // AddCoin(100). NextLevel has no amount field, so its number is not used.
  switch (kind) {
    case VideoReward::Cash: isCash = true; break;
    case VideoReward::Diamond: isDiamond = true; break;
    case VideoReward::Energy: isEnergy = true; break;
    case VideoReward::NextLevel: isNextLevel = true; break;
  }
  AdmobManager* ads = Instance();
  ads->RewardAmount(amount);
  ads->ShowRewardedVideo();
}

void AdmobManager::RewardAmount(int val) {
  if (isCash) cashReward = val;
  if (isDiamond) diamondReward = val;
  if (isEnergy) energyReward = val;
}

void AdmobManager::ShowRewardedVideo() {
  try {
    if (VideoAdNetwork::IsReady()) {
      VideoAdNetwork::Show(rewardedVideoPlacement);
      return;
    }
    if (rewardedAd && rewardedAd->IsLoaded()) {
      rewardedAd->Show();
      // Clears any pending wish to show on load, so a later load does not open a second video
      // unasked.
      ShowRewardVideoOnLoad = false;
      return;
    }
    if (ShowRewardVideoOnLoad) return;  // a load is under way and will show itself
    // Drops the load scheduled in Start, which would otherwise repeat the one requested on the
    // next line.
    CancelInvoke("RequestRewardBasedVideo");
    RequestRewardBasedVideo();
    // Leaves the showing to HandleRewardedAdLoaded, which reads and clears this flag.
    ShowRewardVideoOnLoad = true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Exception Generated") + e.what());
  }
}

void AdmobManager::RequestRewardBasedVideo() {
  if (rewardedAd) rewardedAd->LoadAd(AdRequest::Builder().Build());
}

void AdmobManager::RewardGiven() {
  // Declared first so that it lives across all the credits below and ends after the last of them.
  StoreTransaction operation;
  if (isCash) {
    // Lowered before the credit because AddCoin notifies listeners at once; one that led back here
    // would otherwise be paid twice. The other kinds follow the same order.
    isCash = false;
    if (CoinManager* c = CoinMngr.get()) c->AddCoin(cashReward);
  }
  if (isDiamond) {
    isDiamond = false;
    if (DiamondManager* d = DiamondMngr.get()) d->AddDiamond(diamondReward);
  }
  if (isEnergy) {
    isEnergy = false;
    if (EnergyManager* e = EnergyMngr.get()) e->AddEnergy(energyReward);
  }
  if (isNextLevel) {
    isNextLevel = false;
    // Runs after the currencies are credited, and only if a callback has been set, since calling
    // an empty std::function throws.
    if (UnlockNextLevel) UnlockNextLevel();
  }
}

void AdmobManager::HandleRewardedAdLoaded() {
  Log::Info("HandleRewardedAdLoaded event received");
  if (ShowRewardVideoOnLoad) {
    ShowRewardVideoOnLoad = false;
    if (rewardedAd) rewardedAd->Show();
  }
}

void AdmobManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdmobManager::HandleRewardedAdOpening() { Log::Info("HandleRewardedAdOpening event received"); }

void AdmobManager::HandleRewardedAdFailedToShow(const std::string& message) {
  Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdmobManager::HandleRewardedAdClosed() { Log::Info("HandleRewardedAdClosed event received"); }

void AdmobManager::HandleUserEarnedReward(double amount, const std::string& type) {
  std::ostringstream s;
  s << amount;
  // The provider's amount and type are only logged. What gets paid is the amount stored by
  // RequestVideo.
  Log::Info("HandleRewardedAdRewarded event received for " + s.str() + " " + type);
  RewardGiven();
}

void AdmobManager::OnVideoFinish(const std::string& placementId, ShowResult result) {
  // Only a finished video pays; a skipped or failed one is just logged.
  switch (result) {
    case ShowResult::Finished:
      Log::Info("Video network: the rewarded video finished");
      RewardGiven();
      break;
    case ShowResult::Skipped: Log::Info("Video network: the rewarded video was skipped"); break;
    case ShowResult::Failed: Log::Warning("The ad did not finish due to an error."); break;
  }
}

}  // namespace ls

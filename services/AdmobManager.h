// Rewarded videos: shows one from whichever provider can play it and credits what was asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Singleton.h"
#include "platform/sdk/RewardType.h"
#include "platform/sdk/RewardedAd.h"
#include "platform/sdk/VideoAdNetwork.h"

namespace ls {

class CoinManager;
class DiamondManager;
class EnergyManager;

class AdmobManager : public Singleton<AdmobManager> {
 public:
  // Kinds asked for; each is cleared only when its reward is credited.
  static inline bool isCash = false;
  static inline bool isDiamond = false;
  static inline bool isEnergy = false;
  static inline bool isNextLevel = false;
  // What a next-mission reward does; the mission screen sets it.
  static inline std::function<void()> UnlockNextLevel;
  enum class VideoReward { Cash, Diamond, Energy, NextLevel };

  std::string GameID;
  std::string rewardedVideoPlacement = "rewardedVideo";
  bool testAds = false;
  std::string rewardVideoAdId;
  std::unique_ptr<RewardedAd> rewardedAd;
  Handle<CoinManager> CoinMngr;
  Handle<DiamondManager> DiamondMngr;
  Handle<EnergyManager> EnergyMngr;
  bool ShowRewardVideoOnLoad = false;
  int cashReward = 0;
  int diamondReward = 0;
  int energyReward = 0;

  // A button's video: raises the kind's flag, sets its amount and shows a video.
  static void RequestVideo(VideoReward kind, int amount);

  void RewardAmount(int val);
  void ShowRewardedVideo();
  void RequestRewardBasedVideo();
  void RewardGiven();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(double amount, const std::string& type);

  void OnVideoReady(const std::string& placementId) {}
  void OnVideoError(const std::string& message) {}
  void OnVideoStart(const std::string& placementId) {}
  void OnVideoFinish(const std::string& placementId, ShowResult result);

  // Clears the class-wide flags (tests and a fresh run).
  static void ResetFlags();

  // When created: takes the settings (ids, test mode).
  void Awake() override;
  // First frame: finds the balances, creates the ad unit, schedules its load and the network start.
  void Start() override;
  // Every frame: the providers' loading and filling advance in real time.
  void Update() override;

 private:
  Coroutine StartVideoNetwork();
};

}  // namespace ls

// The ad unit provider: an ad must be loaded (which takes time and may fail) before it can be shown.
#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace ls {

// What a load asks for; nothing is added to it in this game.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

class RewardedAd : public Object {
 public:
  // The provider's published id of its always-filled test unit.
  static constexpr const char* kTestRewardedUnitId = "ls-test/rewarded-0000000001";

  explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  Event<> OnAdLoaded;
  Event<const std::string&> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<const std::string&> OnAdFailedToShow;
  Event<double, const std::string&> OnUserEarnedReward;
  Event<> OnAdClosed;

  const std::string& adUnitId() const { return adUnitId_; }
  bool IsLoaded() const { return state_ == State::Loaded; }
  bool IsLoading() const { return state_ == State::Loading; }
  bool IsShowing() const { return state_ == State::Showing; }
  // Starts a load unless one is under way or an ad is ready or playing.
  void LoadAd(const AdRequest& request);
  // Shows a loaded ad as a sponsor card; without one, reports a failure to show.
  void Show();
  // Advances a load by real seconds; the owner calls it every frame.
  void Tick(double realSeconds);

  double rewardAmount = 10;
  std::string rewardType = "coins";

 private:
  enum class State { NotLoaded, Loading, Loaded, Showing };
  std::string adUnitId_;
  State state_ = State::NotLoaded;
  double loadLeft_ = 0;
  bool loadFails_ = false;
};

}  // namespace ls

// Ad unit provider.
#include "platform/sdk/RewardedAd.h"

#include "platform/sdk/AdControls.h"
#include "platform/sdk/SponsorCard.h"

namespace ls {

// Takes one ad through not loaded, loading, loaded and showing, then back to the start. LoadAd
// settles at once whether the load will fail, Tick counts down and reports it, and Show plays a
// ready ad as a SponsorCard whose result ends the cycle.
void RewardedAd::LoadAd(const AdRequest&) {
  if (state_ != State::NotLoaded) return;
  state_ = State::Loading;
  loadLeft_ = AdControls::loadSeconds;
  loadFails_ = AdControls::nextLoadFails || adUnitId_.empty();
  // The forced failure counts for one load only.
  AdControls::nextLoadFails = false;
}

void RewardedAd::Tick(double realSeconds) {
  if (state_ != State::Loading) return;
  loadLeft_ -= realSeconds;
  if (loadLeft_ > 0) return;
  if (loadFails_) {
    // The state changes before the event, so a handler can call LoadAd again straight away.
    state_ = State::NotLoaded;
    OnAdFailedToLoad.Invoke(adUnitId_.empty() ? "Invalid ad unit id" : "No fill");
  } else {
    state_ = State::Loaded;
    OnAdLoaded.Invoke();
  }
}

void RewardedAd::Show() {
  if (state_ != State::Loaded) {
    OnAdFailedToShow.Invoke("The ad is not ready to be shown");
    return;
  }
  if (AdControls::nextVideo == VideoOutcome::Fail) {
    AdControls::TakeNextVideo();
    state_ = State::NotLoaded;  // a failed show spends the ad
    OnAdFailedToShow.Invoke("The ad could not be played");
    return;
  }
  state_ = State::Showing;
  OnAdOpening.Invoke();
  // The card can outlive this ad, so the callback checks the life token before it touches any
  // member.
  std::weak_ptr<LifeToken> life = this->life();
  SponsorCard::Show("Longshot Pro Scopes", [this, life](CardResult r) {
    auto l = life.lock();
    if (!l || !l->alive) return;  // the ad's owner went away while the card was up
    state_ = State::NotLoaded;
    if (r == CardResult::Finished) OnUserEarnedReward.Invoke(rewardAmount, rewardType);
    OnAdClosed.Invoke();
  });
}

}  // namespace ls

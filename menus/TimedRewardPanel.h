// The top bar's timed reward: one claim every few hours, and a video that doubles it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/DailyRewards.h"

namespace ls {

class Button;
class Text;

class TimedRewardPanel : public Component {
 public:
  Handle<Text> statusText;
  Handle<Text> timerText;
  Handle<Button> claimButton;
  Handle<Button> doubleButton;
  RewardType rewardType = RewardType::Gold;

  void ClaimClicked();
  void DoubleClicked();
  void DisposePopup();
  // Every frame: the wait until the next claim.
  void Update() override;
  // First frame: shows what can be claimed.
  void Start() override;

 private:
  bool claimed_ = false;
};

}  // namespace ls

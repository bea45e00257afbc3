// The main menu's daily reward calendar: one claim per local day, credited to the balances, and a
// video that doubles it.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/DailyRewards.h"

namespace ls {

class Button;
class GameObject;
class Image;
class Text;

class DailyRewardPanel : public Component {
 public:
  Handle<Text> statusText;
  Handle<Button> claimButton;
  Handle<Button> doubleButton;
  std::vector<Handle<Image>> dayCells;  // one a calendar day
  RewardType rewardType = RewardType::Gold;

  void ClaimClicked();
  void DoubleClicked();
  // Each time it shows: the calendar and the claim button follow today.
  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
  bool claimedHere_ = false;
};

}  // namespace ls

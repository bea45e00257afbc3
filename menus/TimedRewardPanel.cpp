// Timed reward panel.
#include "menus/TimedRewardPanel.h"

#include <cstdio>

#include "menus/RewardCredit.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Runtime.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Widgets.h"

namespace ls {

// Counts down to the timed reward and claims it. Update works out the timer text and both buttons
// from the time left and claimed_, so Start and ClaimClicked call it to redraw at once.
void TimedRewardPanel::Start() { Update(); }

void TimedRewardPanel::Update() {
  int left = DailyRewards::SecondsToTimed(Clock::Current().Now());
  if (Button* b = claimButton.get()) b->interactable = left == 0;
  if (Button* b = doubleButton.get()) b->gameObject()->SetActive(claimed_);
  if (Text* t = timerText.get()) {
    char buf[48];
    // Hours are not padded, minutes and seconds are: 3725 seconds reads 1:02:05.
    std::snprintf(buf, sizeof buf, "Next reward in %d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    t->text = left > 0 ? buf : "A reward is waiting!";
  }
}

void TimedRewardPanel::ClaimClicked() {
  StoreTransaction operation;
  auto reward = DailyRewards::ClaimTimed(Clock::Current().Now());
  // With nothing to claim, claimed_ stays as it was, so a failed first claim does not bring up the
  // double button.
  if (!reward) return;
  claimed_ = true;
  if (Text* t = statusText.get()) t->text = DailyRewards::ClaimText(*reward);
  if (auto type = RewardCredit::Timed(*reward)) rewardType = *type;
  Update();
}

void TimedRewardPanel::DoubleClicked() { RewardCredit::DoubleVideo(rewardType); }

void TimedRewardPanel::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls

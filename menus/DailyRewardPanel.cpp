// Daily reward panel.
#include "menus/DailyRewardPanel.h"

#include "menus/RewardCredit.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Runtime.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/Widgets.h"

namespace ls {

// Paints the daily reward calendar and turns a claim into credited balances. Refresh does all the
// painting; it runs on enable, on each update and after a claim, and rereads the clock and
// DailyRewards every time, so a new day shows without reopening the panel. claimedHere_ is set by
// a claim and cleared on the next enable, and it decides whether the double button shows.
void DailyRewardPanel::OnEnable() {
  claimedHere_ = false;
  if (Text* t = statusText.get()) t->text = "";
  Refresh();
}

void DailyRewardPanel::Update() { Refresh(); }

void DailyRewardPanel::Refresh() {
  auto now = Clock::Current().Now();
  bool can = DailyRewards::CanClaimDaily(now);
  int next = DailyRewards::NextDay(now);
  int claimed = DailyRewards::ClaimedDays(now);
  if (Button* b = claimButton.get()) {
    b->interactable = can;
    if (Text* label = b->GetComponentInChildren<Text>()) label->text = can ? "Claim" : "Claimed";
  }
  if (Button* b = doubleButton.get()) b->gameObject()->SetActive(claimedHere_);
  for (size_t i = 0; i < dayCells.size(); ++i) {
    Image* cell = dayCells[i].get();
    if (!cell) continue;
    // Days before the next one are done; the next one glows while it can be claimed.
    bool done = static_cast<int>(i) < claimed;
    bool today = can && static_cast<int>(i) == next;
    cell->color = today  ? Color{0.96f, 0.63f, 0.17f, 1}
                  : done ? Color{0.2f, 0.42f, 0.26f, 1}
                         : UiStyle::kButton;
  }
  // After a claim in this showing the reward text stays; without the claimedHere_ test the next
  // update would overwrite it.
  if (!can && !claimedHere_)
    if (Text* t = statusText.get()) t->text = "Come back tomorrow for the next reward.";
}

void DailyRewardPanel::ClaimClicked() {
  StoreTransaction operation;
  auto reward = DailyRewards::ClaimDaily(Clock::Current().Now());
  if (!reward) return;  // today's was taken already
  // Kept for DoubleClicked, which runs later and has only the type to go by.
  rewardType = reward->type;
  claimedHere_ = true;
  if (Text* t = statusText.get()) t->text = DailyRewards::ClaimText(*reward);
  RewardCredit::Daily(*reward);
  Refresh();
}

void DailyRewardPanel::DoubleClicked() { RewardCredit::DoubleVideo(rewardType); }

}  // namespace ls

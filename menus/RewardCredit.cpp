// Reward crediting.
#include "menus/RewardCredit.h"

#include "platform/engine/Runtime.h"
#include "services/AdmobManager.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"

namespace ls {
namespace {
// Adds claimed rewards to the coin and diamond balances and starts the videos that double them.
// The balance managers are looked up on every credit, so no handle is kept between scenes, and a
// missing manager means that part is not credited.
CoinManager* Coins() {
  GameObject* m = GameObject::FindWithTag("MainScripts");
  return m ? m->GetComponent<CoinManager>() : nullptr;
}
DiamondManager* Diamonds() {
  GameObject* m = GameObject::FindWithTag("MainScripts");
  return m ? m->GetComponent<DiamondManager>() : nullptr;
}
}  // namespace

void RewardCredit::Daily(const RewardItem& reward) {
  if (reward.amount < 1) return;
  switch (reward.type) {
    case RewardType::Gold:
      if (CoinManager* c = Coins()) c->AddCoin(reward.amount);
      break;
    case RewardType::Diamonds:
      if (DiamondManager* d = Diamonds()) d->AddDiamond(reward.amount);
      break;
    // The pack pays its fixed 500 coins and 15 diamonds; the item's amount matters only in the
    // check for at least 1.
    case RewardType::GoldAndDiamondPack:
      if (DiamondManager* d = Diamonds()) d->AddDiamond(kPackDiamonds);
      if (CoinManager* c = Coins()) c->AddCoin(kPackCoins);
      break;
  }
}

std::optional<RewardType> RewardCredit::Timed(const RewardItem& reward) {
  if (reward.amount < 1) return std::nullopt;
  switch (reward.type) {
    case RewardType::Gold:
      if (CoinManager* c = Coins()) c->AddCoin(reward.amount);
      // The type is returned even if no manager was found to take the credit.
      return RewardType::Gold;
    case RewardType::Diamonds:
      if (DiamondManager* d = Diamonds()) d->AddDiamond(reward.amount);
      return RewardType::Diamonds;
    case RewardType::GoldAndDiamondPack: return std::nullopt;
  }
  return std::nullopt;
}

// The reward flag and amount are set on the ad manager before the video is shown; for the pack
// neither is set here.
void RewardCredit::DoubleVideo(RewardType type) {
  AdmobManager* ads = AdmobManager::Instance();
  if (type == RewardType::Gold) {
    AdmobManager::isCash = true;
    ads->RewardAmount(100);
  } else if (type == RewardType::Diamonds) {
    AdmobManager::isDiamond = true;
    ads->RewardAmount(5);
  }
  ads->ShowRewardedVideo();
}

}  // namespace ls

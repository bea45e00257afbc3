// Coin and diamond owners: stored at once, announced to subscribers, saturating adds.
#include <gtest/gtest.h>

#include <limits>

#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/GlobalValue.h"
#include "state/Saturate.h"
#include "state/mu_GlobalValue.h"
#include "tests/GameFixture.h"

namespace ls::testing {
namespace {

constexpr int kMax = std::numeric_limits<int32_t>::max();
constexpr int kMin = std::numeric_limits<int32_t>::min();

class BalancesTest : public GameFixture {};

TEST_F(BalancesTest, SaturatingAddStopsAtTheLimits) {
  struct Case {
    int32_t balance;
    int64_t amount;
    int32_t sum;
  } cases[] = {{10, 5, 15}, {kMax - 1, 100, kMax},       {kMax, 1, kMax},      {kMin + 1, -100, kMin},
               {-5, 3, -2}, {0, int64_t{1} << 40, kMax}, {kMax, -1, kMax - 1}, {kMin, kMin, kMin}};
  for (auto c : cases) EXPECT_EQ(Saturate::Add(c.balance, c.amount), c.sum) << c.balance << " + " << c.amount;
}

TEST_F(BalancesTest, OwnersLoadStoreAndAnnounce) {
  Prefs::SetInt("TotalGold", 40);
  Prefs::SetInt("UserDiamond", -7);  // a broken save still shows what it holds
  GameObject* go = GameObject::Create("Managers");
  auto* coins = go->AddComponent<CoinManager>();
  auto* diamonds = go->AddComponent<DiamondManager>();
  EXPECT_EQ(coins->Coin(), 40);
  EXPECT_EQ(diamonds->Diamond(), -7);

  coins->SetCoin(40);  // no handler yet: stored, nothing raised
  GameObject* screen = GameObject::Create("Screen");
  std::vector<int> seen;
  coins->CoinChanged.Subscribe(screen, [&](int v) { seen.push_back(v); });
  diamonds->DiamondChanged.Subscribe(screen, [&](int v) { seen.push_back(-1000 - v); });
  coins->SetCoin(40);  // the same value again still announces
  coins->AddCoin(kMax);
  EXPECT_EQ(coins->Coin(), kMax);
  EXPECT_EQ(GlobalValue::TotalGold(), kMax);
  EXPECT_EQ(mu_GlobalValue::TotalDiamond(), kMax) << "the customization screens read the same key";
  diamonds->AddDiamond(3);
  EXPECT_EQ(Prefs::GetInt("UserDiamond"), -4);
  EXPECT_EQ(seen, (std::vector<int>{40, kMax, -996}));

  Destroy(screen);
  Frames(1);
  coins->SetCoin(1);  // the destroyed screen's handler is gone
  EXPECT_EQ(seen.size(), 3u);

  // A restart reads back the last values.
  Destroy(go);
  Frames(1);
  GameObject* again = GameObject::Create("Managers");
  EXPECT_EQ(again->AddComponent<CoinManager>()->Coin(), 1);
  EXPECT_EQ(again->AddComponent<DiamondManager>()->Diamond(), -4);
}

}  // namespace
}  // namespace ls::testing

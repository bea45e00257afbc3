// Exchange popup.
#include "menus/ExchangePopup.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/engine/Runtime.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Widgets.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"

namespace ls {

// Converts typed diamonds into coins. ParseAmount reads the field both for the live preview in
// DiamondChanged and for the trade in Exchange, which checks the amount again itself. Start must
// have found both managers before a trade can go through.
std::optional<int32_t> ExchangePopup::ParseAmount(const std::string& text) {
  if (text.empty()) return 0;
  int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // Text left over after the number rejects the whole input, so "12a" gives nothing rather than
  // 12.
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

void ExchangePopup::Start() {
  if (GameObject* m = GameObject::FindWithTag("MainScripts")) {
    DiamondMngr = m->GetComponent<DiamondManager>();
    CoinMngr = m->GetComponent<CoinManager>();
  }
}

void ExchangePopup::DiamondChanged() {
  InputField* field = DiamondIF.get();
  DiamondManager* diamonds = DiamondMngr.get();
  if (!field || !diamonds) return;
  auto n = ParseAmount(field->text());
  if (!n) return;
  // Never more than the balance; a balance below zero offers nothing.
  const int32_t most = std::max(0, diamonds->Diamond());
  // With 30 diamonds, typing 50 leaves 30 in the field. The text is set without notifying so this
  // handler does not set itself off again.
  if (*n >= most) field->SetTextWithoutNotify(std::to_string(most));
  auto shown = ParseAmount(field->text());
  if (!shown) return;
  // Multiplied in 64 bits, since a large 32-bit amount times 20 would overflow.
  if (Text* t = CoinText.get()) t->text = std::to_string(int64_t{*shown} * kCoinsPerDiamond);
}

void ExchangePopup::Exchange() {
  InputField* field = DiamondIF.get();
  DiamondManager* diamonds = DiamondMngr.get();
  CoinManager* coins = CoinMngr.get();
  if (!field || !diamonds || !coins) return;
  auto n = ParseAmount(field->text());
  // An amount of 0 passes: nothing changes hands and the popup closes.
  if (!n || *n < 0 || *n > std::max(0, diamonds->Diamond())) return;
  // Coins that would not fit the balance are refused before any diamond is taken.
  const int64_t credit = int64_t{*n} * kCoinsPerDiamond;
  if (int64_t{coins->Coin()} + credit > std::numeric_limits<int32_t>::max()) {
    Log::Warning("Exchange refused: the coins would pass the largest balance");
    return;
  }
  StoreTransaction operation;
  diamonds->SetDiamond(diamonds->Diamond() - *n);
  coins->AddCoin(credit);
  DisposePopup();
}

void ExchangePopup::DisposePopup() { Destroy(gameObject()); }

}  // namespace ls

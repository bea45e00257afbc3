// The exchange popup: diamonds typed by the player become coins at 20 a diamond.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class CoinManager;
class DiamondManager;
class InputField;
class Text;

class ExchangePopup : public Component {
 public:
  static constexpr int kCoinsPerDiamond = 20;

  Handle<InputField> DiamondIF;
  Handle<Text> CoinText;
  Handle<DiamondManager> DiamondMngr;
  Handle<CoinManager> CoinMngr;

  // The input changed: kept within the balance, and the coins it gives shown.
  void DiamondChanged();
  // Takes the typed diamonds and credits their coins, then closes; input that is not a whole number
  // between 0 and the balance changes nothing and leaves the popup open.
  void Exchange();
  void DisposePopup();

  // First frame: finds the two balances.
  void Start() override;

  // A 32-bit whole number, "" counting as 0; nothing for other text or numbers out of range.
  static std::optional<int32_t> ParseAmount(const std::string& text);
};

}  // namespace ls

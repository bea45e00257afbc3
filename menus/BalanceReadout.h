// Keeps a screen's coin and diamond labels and energy gauge in step with the three managers. The
// view is any controller with CoinMngr, DiamondMngr and EnergyMngr handles and CoinChanged,
// DiamondChanged and EnergyChanged methods that show a value.
#pragma once

#include "platform/engine/GameObject.h"
#include "state/CoinManager.h"
#include "state/DiamondManager.h"
#include "state/EnergyManager.h"

namespace ls {

class BalanceReadout {
 public:
  // Finds the managers on the managers object and follows their changes; the handlers end with the
  // view, so none runs on a closed popup or a destroyed bar.
  template <typename View>
  static void Follow(View* view, GameObject* mainScripts) {
    if (mainScripts) {
      view->CoinMngr = mainScripts->GetComponent<CoinManager>();
      view->DiamondMngr = mainScripts->GetComponent<DiamondManager>();
      view->EnergyMngr = mainScripts->GetComponent<EnergyManager>();
    }
    if (CoinManager* c = view->CoinMngr.get())
      c->CoinChanged.Subscribe(view, [view](int v) { view->CoinChanged(v); });
    if (DiamondManager* d = view->DiamondMngr.get())
      d->DiamondChanged.Subscribe(view, [view](int v) { view->DiamondChanged(v); });
    if (EnergyManager* e = view->EnergyMngr.get())
      e->EnergyChanged.Subscribe(view, [view](int v) { view->EnergyChanged(v); });
  }

  // Shows the balances as they are now.
  template <typename View>
  static void Refresh(View* view) {
    if (CoinManager* c = view->CoinMngr.get()) view->CoinChanged(c->Coin());
    if (DiamondManager* d = view->DiamondMngr.get()) view->DiamondChanged(d->Diamond());
    if (EnergyManager* e = view->EnergyMngr.get()) view->EnergyChanged(e->Energy());
  }
};

}  // namespace ls

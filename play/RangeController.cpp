// Range hooks: an enemy's death and the player's death each reach here exactly once.
#include "play/RangeController.h"

#include <string>

#include "platform/engine/Runtime.h"
#include "platform/fps/FpsEnemy.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/WeaponOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ls {

void RangeController::Start() {
  Handle<RangeController> self = this;
  for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>()) {
    std::string name = e->gameObject()->name;
    e->onDeath = [self, name] {
      if (RangeController* rc = self.get()) {
        ++rc->kills;
        Log::Info("Range: enemy down " + name);
      }
    };
  }
  if (GameObject* g = GameObject::FindWithTag("Player")) player_ = g->GetComponent<FpsPlayer>();
  if (FpsPlayer* p = player_.get()) {
    p->onDeath = [self] {
      if (RangeController* rc = self.get()) {
        ++rc->failures;
        rc->failed = true;
        Log::Info("Range: player down");
      }
    };
  }
}

void RangeController::Update() {
  int living = 0;
  for (FpsEnemy* e : FindObjectsOfType<FpsEnemy>())
    if (!e->isDead()) ++living;
  FpsPlayer* p = player_.get();
  if (Text* t = enemiesLabel.get()) t->text = "Enemies: " + std::to_string(living);
  if (Text* t = hpLabel.get(); t && p)
    t->text = "HP: " + std::to_string(static_cast<int>(std::max(0.0f, p->hitPoints)));
  if (Text* t = failuresLabel.get()) t->text = "Failures: " + std::to_string(failures);
  if (Text* t = ammoLabel.get(); t && p) {
    auto* order = p->GetComponent<WeaponOrder>();
    FpsWeapon* w = order ? order->currentWeapon() : nullptr;
    t->text = w ? w->settings.name + "  " + std::to_string(w->clip) + " / " + std::to_string(w->reserve) +
                      (w->reloading() ? "  reloading" : "")
                : "";
  }
  // While the leave question is open the view stands still and the pointer is free to answer it.
  bool asking = GameObject::Find("LeaveRangePopup") != nullptr;
  if (p && asking != asking_) {
    asking_ = asking;
    p->inputEnabled = !asking;
  }
  if (Text* t = statusLabel.get()) t->text = failed ? "You are down" : (living == 0 ? "Range clear" : "");
  if (Image* img = redOverlay.get(); img && p) {
    img->color.a = p->screenRed();
    // A clear overlay is not drawn at all: a full-screen quad costs a software renderer dearly.
    img->gameObject()->SetActive(img->color.a > 0.001f);
  }
}

}  // namespace ls

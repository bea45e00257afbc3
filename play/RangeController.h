// The practice range's rules: counts the enemies that fall, notes the player's death once, and keeps
// the heads-up labels and the red overlay up to date.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class FpsPlayer;
class Image;
class Text;

class RangeController : public Component {
 public:
  int kills = 0;
  int failures = 0;
  bool failed = false;
  Handle<Text> enemiesLabel;
  Handle<Text> hpLabel;
  Handle<Text> ammoLabel;
  Handle<Text> failuresLabel;
  Handle<Text> statusLabel;
  Handle<Image> redOverlay;

  // The scene is built: hands its hooks to every enemy and to the player.
  void Start() override;
  // Every frame: the labels.
  void Update() override;

 private:
  Handle<FpsPlayer> player_;
  bool asking_ = false;  // the leave question is open
};

}  // namespace ls

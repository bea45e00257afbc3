// The settings popup: music and sound effects on or off, whether analytics events are kept, and
// whether the final kill of a mission is filmed with the bullet camera.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class Image;
class Text;

class SettingsPopupController : public Component {
 public:
  static inline Handle<SettingsPopupController> Instance;
  static inline bool isMusic = true;
  static inline bool isSound = true;

  Handle<Image> musicImage;
  Handle<Image> soundImage;
  Handle<Image> analyticsImage;
  Handle<Image> bulletCamImage;
  std::string onSprite = "icon_on";
  std::string offSprite = "icon_off";

  void MusicButton();
  void SoundButton();
  void AnalyticsButton();
  void BulletCamButton();
  void DisposePopup();

  // When created: records itself.
  void Awake() override;
  // First frame: the icons and switches from the stored volumes, the analytics switch and the
  // bullet camera setting.
  void Start() override;

 private:
  void Show(Image* image, bool on);
};

}  // namespace ls

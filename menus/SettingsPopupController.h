// The settings popup: music and sound effects on or off, and whether analytics events are kept.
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
  std::string onSprite = "icon_on";
  std::string offSprite = "icon_off";

  void MusicButton();
  void SoundButton();
  void AnalyticsButton();
  void DisposePopup();

  // When created: records itself.
  void Awake() override;
  // First frame: the icons and switches from the stored volumes and the analytics switch.
  void Start() override;

 private:
  void Show(Image* image, bool on);
};

}  // namespace ls

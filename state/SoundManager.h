// Music, ambience and shot volumes, and the four click sounds.
#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ls {

class SoundManager : public Component {
 public:
  static inline Handle<SoundManager> Instance;

  Handle<AudioSource> Theme;
  Handle<AudioSource> City;
  Handle<AudioSource> Shoot;
  // Click templates; a copy plays once and removes itself.
  std::string SoundClick = "SoundClick";
  std::string ButtonClick = "ButtonClick";
  std::string SelectClick = "SelectClick";
  std::string SwapClick = "SwapClick";

  float musicVolume = 1;
  float otherVolume = 1;

  float MusicVolume() const { return musicVolume; }
  void SetMusicVolume(float value);
  float OtherVolume() const { return otherVolume; }
  void SetOtherVolume(float value);
  void UpdateVolumes();

  void ButtonClickSound();
  void ButtonClickSimpleSound();
  void SelectClickSound();
  void SwapClickSound();

  // First frame: records itself, applies and writes back the stored volumes.
  void Start() override;

  // The click templates and their sounds.
  static void RegisterTemplates();

 private:
  void PlayClick(const std::string& templateName);
};

}  // namespace ls

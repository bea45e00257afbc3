// Music, ambience and shot volumes, the four click sounds, the city ambience and one-shot effects.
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

  // Loops the city's ambience on `City`; an empty name stops it.
  void PlayAmbience(const std::string& city);
  // The ambience clip of a city by its name; the generic city hum for a city the game has none for.
  static std::string AmbienceOf(const std::string& city);
  // A one-shot effect at `position` at the effects volume (softer with distance when `spatial`);
  // nothing when the effects are off.
  static void PlayEffect(const std::string& clip, Vec3 position, float volume = 1, bool spatial = true);

  // True while effects are off (the Sound switch, or an effects volume of 0).
  static bool EffectsMuted();
  // One click from a template, at the effects volume; nothing while effects are off.
  static void PlayClickAt(const std::string& templateName, Vec3 position);

  // First frame: records itself, applies and writes back the stored volumes.
  void Start() override;

  // The click templates and their sounds.
  static void RegisterTemplates();

 private:
  // A stored volume, clamped to 0..1 with a warning when the save holds something else (NaN: 1).
  static float StoredVolume(const char* key);
  void PlayClick(const std::string& templateName);
};

}  // namespace ls

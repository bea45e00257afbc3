// Sound volumes and click sounds.
#include "state/SoundManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/store/Prefs.h"
#include "state/GlobalValue.h"

namespace ls {

// Keeps one volume for music and one for effects, stores both and applies them to the audio
// sources. Start loads the stored volumes and sets Instance, through which effects and clicks find
// the effects volume; with no Instance they use full volume. Clicks are short-lived objects made
// from the templates that RegisterTemplates supplies.
void SoundManager::SetMusicVolume(float value) {
  musicVolume = value;
  Prefs::SetFloat("MusicVolume", value);
  UpdateVolumes();
}

void SoundManager::SetOtherVolume(float value) {
  otherVolume = value;
  Prefs::SetFloat("OtherVolume", value);
  UpdateVolumes();
}

void SoundManager::UpdateVolumes() {
  // Each handle may be empty and is then skipped. Only the theme follows the music volume; the
  // city and shooting sources follow the effects volume.
  if (AudioSource* t = Theme.get()) t->volume = musicVolume;
  if (AudioSource* c = City.get()) c->volume = otherVolume;
  if (AudioSource* s = Shoot.get()) s->volume = otherVolume;
}

void SoundManager::PlayAmbience(const std::string& city) {
  AudioSource* c = City.get();
  if (!c) return;
  // An empty city name is the way to silence the ambience.
  if (city.empty()) {
    c->Stop();
    return;
  }
  c->clip = AmbienceOf(city);
  c->loop = true;
  c->volume = otherVolume;
  c->Play();
}

// The match is case-sensitive: "Dustvale" gives "ambience_dustvale", while "dustvale" falls back
// to "city_ambience".
std::string SoundManager::AmbienceOf(const std::string& city) {
  for (const char* known : {"Portside", "Dustvale", "Frostholm"})
    if (city == known) {
      std::string clip = "ambience_" + city;
      for (char& ch : clip) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return clip;
    }
  return "city_ambience";
}

void SoundManager::PlayEffect(const std::string& clip, Vec3 position, float volume, bool spatial) {
  // The caller's volume is scaled by the effects volume: 0.5 at a setting of 0.5 plays at 0.25.
  float v = volume * (Instance ? Instance->otherVolume : 1.0f);
  if (v <= 0) return;
  AudioSource::PlayClipAtPoint(clip, position, v, spatial);
}

// Brings a stored volume into 0..1 and logs the correction: 1.7 becomes 1 and -0.2 becomes 0. A
// missing key reads as 1.
float SoundManager::StoredVolume(const char* key) {
  const float stored = Prefs::GetFloat(key, 1);
  if (stored >= 0 && stored <= 1) return stored;
  // NaN fails both tests and counts as full volume, the default.
  const float kept = std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f);
  Log::Warning(std::string(key) + " " + std::to_string(stored) + " is outside 0..1; kept as " +
               std::to_string(kept));
  return kept;
}

void SoundManager::Start() {
  Instance = this;
  // Going through the setters writes a corrected volume back to the store, so the same bad value
  // is not reported again at the next start.
  SetMusicVolume(StoredVolume("MusicVolume"));
  SetOtherVolume(StoredVolume("OtherVolume"));
  UpdateVolumes();
}

// Either the switch or a zero volume is enough to mute; with no Instance, only the switch counts.
bool SoundManager::EffectsMuted() {
  return GlobalValue::SoundHandler() != 0 || (Instance && Instance->otherVolume <= 0);
}

void SoundManager::PlayClickAt(const std::string& templateName, Vec3 position) {
  // Clicks are effects: the Sound switch and the effects volume reach them like every other.
  if (EffectsMuted()) return;
  GameObject* go = Instantiate(templateName, position, math::Identity());
  // Sets the volume on the new object's own source, since UpdateVolumes does not reach click
  // objects.
  if (auto* src = go ? go->GetComponent<AudioSource>() : nullptr)
    src->volume = Instance ? Instance->otherVolume : 1.0f;
}

void SoundManager::PlayClick(const std::string& templateName) {
  // Menu clicks sound from the position of this manager's object.
  PlayClickAt(templateName, transform()->position());
}

void SoundManager::ButtonClickSound() { PlayClick(SoundClick); }
void SoundManager::ButtonClickSimpleSound() { PlayClick(ButtonClick); }
void SoundManager::SelectClickSound() { PlayClick(SelectClick); }
void SoundManager::SwapClickSound() { PlayClick(SwapClick); }

void SoundManager::RegisterTemplates() {
  // Each click template names the synthesized clip it plays.
  const std::pair<const char*, const char*> clicks[] = {{"SoundClick", "click_soft"},
                                                        {"ButtonClick", "click_button"},
                                                        {"SelectClick", "click_select"},
                                                        {"SwapClick", "click_swap"}};
  for (auto [name, clip] : clicks) {
    // The lambda captures these strings by value, so each template keeps its own names after the
    // loop has ended.
    std::string templateName = name, clipName = clip;
    Templates::Register(templateName, [templateName, clipName](Transform* parent) {
      GameObject* go = GameObject::Create(templateName, parent);
      auto* src = go->AddComponent<AudioSource>();
      src->clip = clipName;
      // The click starts by itself, so PlayClickAt never calls Play.
      src->playOnAwake = true;
      // Removes the object after two seconds so clicks do not pile up; a longer clip would be cut
      // off.
      Destroy(go, 2.0);
      return go;
    });
  }
}

}  // namespace ls

// Audio source state; the backend reads it each frame.
#include "platform/audio/AudioSource.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Runtime.h"

namespace ls {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  // Said here as well as by the backend, so a headless run shows a sound that could never play.
  if (!ClipLibrary::Has(clip)) Log::Warning("No audio clip named '" + clip + "'");
  playing_ = true;
  ++playCount_;
}

void AudioSource::Stop() { playing_ = false; }

void AudioSource::PlayClipAtPoint(const std::string& clip, Vec3 position, float volume, bool spatial) {
  GameObject* go = GameObject::Create("OneShotAudio");
  go->transform()->SetPosition(position);
  auto* src = go->AddComponent<AudioSource>();
  src->clip = clip;
  src->volume = volume;
  src->spatial = spatial;
  src->Play();
  Destroy(go, 3.0);
}

}  // namespace ls

// Audio source state; the backend reads it each frame.
#include "platform/audio/AudioSource.h"

#include "platform/engine/Runtime.h"

namespace ls {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  playing_ = true;
  ++playCount_;
}

void AudioSource::Stop() { playing_ = false; }

void AudioSource::PlayClipAtPoint(const std::string& clip, Vec3 position, float volume) {
  GameObject* go = GameObject::Create("OneShotAudio");
  go->transform()->SetPosition(position);
  auto* src = go->AddComponent<AudioSource>();
  src->clip = clip;
  src->volume = volume;
  src->spatial = true;
  src->Play();
  Destroy(go, 3.0);
}

}  // namespace ls

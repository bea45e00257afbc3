// Clip playback in scaled time; a clip that does not loop holds its last pose.
#include "platform/anim/Animator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace ls {

// Plays one clip at a time. Play looks it up by name and applies its first pose at once, Update
// advances the clock and samples again, and OnEnable restarts the default clip. clip_ is a plain
// pointer, kept valid by the shared pointers in clips_.
void Animator::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (clip) clips_.push_back(std::move(clip));
}

const AnimationClip* Animator::GetClip(const std::string& clipName) const {
  for (auto& c : clips_)
    if (c->name == clipName) return c.get();
  return nullptr;
}

bool Animator::Play(const std::string& clipName) {
  const AnimationClip* c = GetClip(clipName);
  if (!c) {
    Log::Warning("animation: no clip named " + clipName + " on " + gameObject()->name);
    return false;
  }
  clip_ = c;
  current_ = clipName;
  time_ = 0;
  playing_ = true;
  clip_->Sample(transform(), 0);
  return true;
}

void Animator::Stop() { playing_ = false; }

void Animator::OnEnable() {
  if (clips_.empty()) return;
  Play(defaultClip.empty() ? clips_.front()->name : defaultClip);
}

void Animator::Update() {
  if (!playing_ || !clip_) return;
  time_ += Time::deltaTime() * speed;
  clip_->Sample(transform(), time_);
  // Tested after sampling, so the end pose is applied before playback stops.
  if (!clip_->loop && time_ >= clip_->length) playing_ = false;
}

}  // namespace ls

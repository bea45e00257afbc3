// The animation controller of an object: its clips by name, the default clip it plays whenever it
// becomes enabled, and the clip playing now, sampled every frame in game time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Component.h"

namespace ls {

class Animator : public Component {
 public:
  // Played on each enable; empty means the first clip.
  std::string defaultClip;
  float speed = 1;

  void AddClip(std::shared_ptr<AnimationClip> clip);
  const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }
  const AnimationClip* GetClip(const std::string& clipName) const;

  // Starts a clip from its beginning; an unknown name logs a line and changes nothing.
  bool Play(const std::string& clipName);
  void Stop();
  bool isPlaying() const { return playing_; }
  const std::string& currentClip() const { return current_; }
  float time() const { return time_; }

  // Each time it becomes enabled: starts the default clip.
  void OnEnable() override;
  // Every frame: advances by scaled time and poses the children.
  void Update() override;

 private:
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::string current_;
  const AnimationClip* clip_ = nullptr;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace ls

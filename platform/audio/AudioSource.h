// A sound emitter on an object: a clip by name, volume, loop. The audio backend plays what it holds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"

namespace ls {

class AudioSource : public Component {
 public:
  std::string clip;  // a clip of the clip library, by name
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool spatial = false;

  // Starts the clip from its beginning; a clip the library does not have is logged.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Bumped by every Play, so the backend restarts the clip.
  uint64_t playCount() const { return playCount_; }
  // Plays a clip once at a world position through a short-lived object; heard from there (softer
  // with distance and panned) when `spatial`, otherwise as if at the listener.
  static void PlayClipAtPoint(const std::string& clip, Vec3 position, float volume = 1, bool spatial = true);

  // Once, when created: starts the clip when playOnAwake is set.
  void Awake() override;

 private:
  bool playing_ = false;
  uint64_t playCount_ = 0;
};

}  // namespace ls

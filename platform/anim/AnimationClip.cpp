// Clip sampling: linear keys for position and scale, normalised linear interpolation for rotation.
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace ls {

// Stores keyed values and turns them into poses. The Add functions pack each value into a Vec4 for
// AddKey, which keeps one track per path and channel with its times sorted. Sample relies on that
// order to find the keys around a time by binary search, then writes the blend into the target's
// local transform.
AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : name(std::move(clipName)), length(std::max(0.0f, clipLength)), loop(looping) {}

void AnimationClip::AddKey(std::string_view path, Channel channel, float time, Vec4 value) {
  auto it = std::find_if(tracks_.begin(), tracks_.end(),
                         [&](const Track& t) { return t.path == path && t.channel == channel; });
  if (it == tracks_.end()) {
    tracks_.push_back({std::string(path), channel, {}, {}});
    it = tracks_.end() - 1;
  }
  auto pos = std::upper_bound(it->times.begin(), it->times.end(), time);
  // The index is taken before the insert, which may invalidate pos, so that times and values stay
  // in step. A key at an existing time goes after it.
  size_t i = pos - it->times.begin();
  it->times.insert(pos, time);
  it->values.insert(it->values.begin() + i, value);
}

void AnimationClip::AddPositionKey(std::string_view path, float time, Vec3 v) {
  AddKey(path, Channel::Position, time, Vec4(v, 0));
}
void AnimationClip::AddRotationKey(std::string_view path, float time, Quat q) {
  AddKey(path, Channel::Rotation, time, Vec4(q.x, q.y, q.z, q.w));
}
void AnimationClip::AddScaleKey(std::string_view path, float time, Vec3 v) {
  AddKey(path, Channel::Scale, time, Vec4(v, 0));
}

void AnimationClip::Sample(Transform* root, float time) const {
  if (!root) return;
  float t = time;
  if (loop && length > 0) {
    t = std::fmod(time, length);
    // fmod keeps the sign: time -0.5 in a clip of length 2 becomes 1.5.
    if (t < 0) t += length;
  } else {
    t = std::clamp(time, 0.0f, length);
  }
  for (const Track& track : tracks_) {
    Transform* target = track.path.empty() ? root : root->Find(track.path);
    if (!target || track.times.empty()) continue;
    // hi is the first key later than t. Before the first key or past the last, the end key is
    // held.
    size_t hi = std::upper_bound(track.times.begin(), track.times.end(), t) - track.times.begin();
    Vec4 a, b;
    float f = 0;
    if (hi == 0) {
      a = b = track.values.front();
    } else if (hi == track.times.size()) {
      a = b = track.values.back();
    } else {
      float t0 = track.times[hi - 1], t1 = track.times[hi];
      a = track.values[hi - 1];
      b = track.values[hi];
      f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    }
    switch (track.channel) {
      case Channel::Position: target->localPosition = Vec3(glm::mix(a, b, f)); break;
      case Channel::Scale: target->localScale = Vec3(glm::mix(a, b, f)); break;
      case Channel::Rotation:
        // Tracks store x, y, z, w, but Quat takes w first.
        target->localRotation = math::Nlerp(Quat(a.w, a.x, a.y, a.z), Quat(b.w, b.x, b.y, b.z), f);
        break;
    }
  }
}

}  // namespace ls

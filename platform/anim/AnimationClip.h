// A keyframed clip: local position, rotation and scale of named children of the animated object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

class Transform;

class AnimationClip {
 public:
  AnimationClip(std::string clipName, float clipLength, bool looping = false);

  std::string name;
  float length;  // seconds
  bool loop;

  // Keys may come in any order; `path` is a '/'-separated path of child names, empty for the root.
  void AddPositionKey(std::string_view path, float time, Vec3 value);
  void AddRotationKey(std::string_view path, float time, Quat value);
  void AddScaleKey(std::string_view path, float time, Vec3 value);

  // Poses the children under `root` as they are at `time` (wrapped when looping, else clamped).
  // Missing children are skipped.
  void Sample(Transform* root, float time) const;
  size_t trackCount() const { return tracks_.size(); }

 private:
  enum class Channel { Position, Rotation, Scale };
  struct Track {
    std::string path;
    Channel channel;
    std::vector<float> times;
    std::vector<Vec4> values;  // xyz, or a quaternion as (x, y, z, w)
  };
  void AddKey(std::string_view path, Channel channel, float time, Vec4 value);
  std::vector<Track> tracks_;
};

}  // namespace ls

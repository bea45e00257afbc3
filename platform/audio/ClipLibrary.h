// Sounds made in code, by name: mono PCM made on first use. The audio backend converts and plays them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ls {

struct AudioClip {
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1
  double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
  float Peak() const;
};

class ClipLibrary {
 public:
  using Generator = std::function<AudioClip()>;
  static constexpr int kSampleRate = 44100;
  static void Register(const std::string& name, Generator generator);
  static bool Has(std::string_view name);
  // The samples, made on first use; null for a name that is not registered.
  static const AudioClip* Get(std::string_view name);
  // The same samples made afresh and not kept, for a backend that holds its own converted copy.
  static std::optional<AudioClip> Make(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace ls

// The game's sounds: four clicks, a rifle shot, a city's hum and a music loop, all synthesized.
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/engine/ProcessState.h"

namespace ls {
namespace {

constexpr float kTau = 6.28318530718f;
constexpr int kRate = ClipLibrary::kSampleRate;

// A small deterministic generator so every run makes the same sounds.
struct Noise {
  uint32_t s;
  explicit Noise(uint32_t seed) : s(seed ? seed : 1) {}
  float Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s & 0xFFFFFF) / float(0x7FFFFF) - 1.0f;
  }
};

AudioClip Blank(double seconds) {
  AudioClip c;
  c.sampleRate = kRate;
  c.samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
  return c;
}

// A short click: a pitched blip with a fast decay and a touch of noise at the start.
AudioClip Click(float freq, float decay, float seconds, float noiseMix, uint32_t seed) {
  AudioClip c = Blank(seconds);
  Noise n(seed);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float env = std::exp(-t * decay);
    float tone = std::sin(kTau * freq * t) * (1 - noiseMix) + n.Next() * noiseMix * std::exp(-t * decay * 3);
    c.samples[i] = 0.6f * env * tone;
  }
  return c;
}

AudioClip Shot() {
  AudioClip c = Blank(1.2);
  Noise n(99);
  float low = 0, lowBody = 0;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float w = n.Next();
    low += (w - low) * 0.08f;  // dull the noise for the boom
    lowBody += (low - lowBody) * 0.02f;
    float crack = w * std::exp(-t * 60);
    float boom = low * 3.0f * std::exp(-t * 6);
    float thump = std::sin(kTau * 55 * t * (1 - 0.4f * t)) * std::exp(-t * 9);
    float tail = lowBody * 4.0f * std::exp(-t * 2.5f);  // the echo off buildings
    c.samples[i] = std::tanh(1.6f * (0.7f * crack + boom + 0.8f * thump + tail));
  }
  return c;
}

// Traffic hum with passing cars; the ends are blended so it loops without a seam.
AudioClip CityAmbience() {
  const double seconds = 8;
  AudioClip c = Blank(seconds);
  Noise n(7);
  float brown = 0, hum = 0;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    brown = std::clamp(brown + n.Next() * 0.02f, -1.0f, 1.0f) * 0.999f;
    hum += (n.Next() - hum) * 0.01f;
    float car = 0;
    for (int k = 0; k < 3; ++k) {
      float centre = 1.5f + k * 2.6f;
      float d = (t - centre) / 0.9f;
      car += std::exp(-d * d) * std::sin(kTau * (70 + 15 * k) * t + std::sin(t * 3.0f));
    }
    c.samples[i] = 0.35f * brown + 0.5f * hum + 0.12f * car;
  }
  size_t fade = kRate / 2;
  std::vector<float> head(c.samples.begin(), c.samples.begin() + fade);
  for (size_t i = 0; i < fade; ++i) {
    float a = static_cast<float>(i) / fade;
    size_t j = c.samples.size() - fade + i;
    c.samples[j] = c.samples[j] * (1 - a) + head[i] * a;
  }
  c.samples.erase(c.samples.begin(), c.samples.begin() + fade);
  return c;
}

// Four bars of a minor progression with bass, pad and a ticking hat: 120 bpm, 8 seconds, loops.
AudioClip MusicTheme() {
  const float beat = 0.5f;
  AudioClip c = Blank(16 * beat);
  const float roots[4] = {110.0f, 87.31f, 130.81f, 98.0f};  // A2, F2, C3, G2
  const float thirds[4] = {1.189f, 1.26f, 1.26f, 1.26f};
  Noise n(3);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    int bar = std::min(3, static_cast<int>(t / (4 * beat)));
    float inBeat = std::fmod(t, beat);
    float root = roots[bar];
    float bass = std::sin(kTau * root * t) * std::exp(-inBeat * 3) * 0.5f;
    float pad = 0;
    for (float r : {2.0f, 2.0f * thirds[bar], 3.0f}) pad += std::sin(kTau * root * r * t) * 0.12f;
    float barPos = std::fmod(t, 4 * beat) / (4 * beat);
    pad *= std::min(1.0f, barPos * 8) * std::min(1.0f, (1 - barPos) * 8);
    float half = std::fmod(t, beat * 0.5f);
    float hat = n.Next() * std::exp(-half * 80) * 0.15f;
    c.samples[i] = 0.8f * (bass + pad + hat);
  }
  return c;
}

struct Entry {
  ClipLibrary::Generator generator;
  std::unique_ptr<AudioClip> clip;
};

std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> t = [] {
    std::map<std::string, Entry, std::less<>> m;
    m["click_soft"].generator = [] { return Click(900, 60, 0.08f, 0.2f, 11); };
    m["click_button"].generator = [] { return Click(1400, 80, 0.06f, 0.35f, 12); };
    m["click_select"].generator = [] { return Click(660, 35, 0.12f, 0.1f, 13); };
    m["click_swap"].generator = [] {
      AudioClip a = Click(520, 40, 0.14f, 0.15f, 14);
      AudioClip b = Click(780, 40, 0.1f, 0.15f, 15);
      size_t off = a.samples.size() / 3;
      for (size_t i = 0; i < b.samples.size() && off + i < a.samples.size(); ++i)
        a.samples[off + i] += b.samples[i];
      return a;
    };
    m["shot"].generator = Shot;
    m["city_ambience"].generator = CityAmbience;
    m["music_theme"].generator = MusicTheme;
    return m;
  }();
  return t;
}

// Out-of-range or broken samples from a generator become silence or full scale, never noise.
AudioClip Cleaned(const Entry& e) {
  AudioClip c = e.generator ? e.generator() : AudioClip{};
  for (float& s : c.samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  return c;
}

}  // namespace

float AudioClip::Peak() const {
  float p = 0;
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

namespace {
// What Register replaced of the built-in table (an empty generator for a name it added), so a reset
// returns the table to the built-in entries; their kept copies stay, as they never change.
std::map<std::string, ClipLibrary::Generator>& Replaced() {
  static std::map<std::string, ClipLibrary::Generator> r;
  return r;
}
const ProcessState::Part kResetRegistered{[] {
  for (auto& [name, builtIn] : Replaced()) {
    if (builtIn)
      Table()[name] = Entry{std::move(builtIn), nullptr};
    else
      Table().erase(name);
  }
  Replaced().clear();
}};
}  // namespace

void ClipLibrary::Register(const std::string& name, Generator generator) {
  auto [it, added] = Table().try_emplace(name);
  Entry& e = it->second;
  Replaced().try_emplace(name, added ? Generator{} : e.generator);
  e.generator = std::move(generator);
  e.clip.reset();
}

bool ClipLibrary::Has(std::string_view name) { return Table().count(name) > 0; }

const AudioClip* ClipLibrary::Get(std::string_view name) {
  auto it = Table().find(name);
  if (it == Table().end()) return nullptr;
  Entry& e = it->second;
  if (!e.clip) e.clip = std::make_unique<AudioClip>(Cleaned(e));
  return e.clip.get();
}

std::optional<AudioClip> ClipLibrary::Make(std::string_view name) {
  auto it = Table().find(name);
  if (it == Table().end()) return std::nullopt;
  if (it->second.clip) return *it->second.clip;
  return Cleaned(it->second);
}

std::vector<std::string> ClipLibrary::Names() {
  std::vector<std::string> out;
  for (auto& [name, e] : Table()) out.push_back(name);
  return out;
}

}  // namespace ls

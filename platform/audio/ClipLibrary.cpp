// The game's sounds, all synthesized: clicks and the briefing's typing, a shot per weapon kind and a
// distant one, impacts by surface, the hit marker, an ambience loop per city and the music loop.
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

// Blends the last half second into the first and drops the first, so the clip loops without a seam.
AudioClip Looped(AudioClip c) {
  size_t fade = kRate / 2;
  if (c.samples.size() < 2 * fade) return c;
  std::vector<float> head(c.samples.begin(), c.samples.begin() + fade);
  for (size_t i = 0; i < fade; ++i) {
    float a = static_cast<float>(i) / fade;
    size_t j = c.samples.size() - fade + i;
    c.samples[j] = c.samples[j] * (1 - a) + head[i] * a;
  }
  c.samples.erase(c.samples.begin(), c.samples.begin() + fade);
  return c;
}

// A one-pole low-pass: `k` near 0 keeps only the rumble, near 1 lets everything through.
struct LowPass {
  float k, y = 0;
  float operator()(float x) { return y += (x - y) * k; }
};

// A resonant band-pass (state-variable filter) around `freq` Hz.
struct BandPass {
  float f, q, low = 0, band = 0;
  BandPass(float freq, float damping) : f(2 * std::sin(3.14159265f * freq / kRate)), q(damping) {}
  float operator()(float x) {
    low += f * band;
    float high = x - low - q * band;
    band += f * high;
    return band;
  }
};

// What tells one rifle's report from another's: how sharp the crack, how deep the boom, how long the echo.
struct ShotVoice {
  float crackDecay, boomGain, thumpHz, tailGain, tailDecay, seconds;
  uint32_t seed;
};

AudioClip ShotOf(const ShotVoice& v) {
  AudioClip c = Blank(v.seconds);
  Noise n(v.seed);
  LowPass low{0.08f}, body{0.02f};
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float w = n.Next();
    float l = low(w);
    float crack = w * std::exp(-t * v.crackDecay);
    float boom = l * 3.0f * v.boomGain * std::exp(-t * 6);
    float thump = std::sin(kTau * v.thumpHz * t * (1 - 0.4f * t)) * std::exp(-t * 9);
    float tail = body(l) * 4.0f * v.tailGain * std::exp(-t * v.tailDecay);  // the echo off buildings
    c.samples[i] = std::tanh(1.6f * (0.7f * crack + boom + 0.8f * thump + tail));
  }
  return c;
}

// Another rifle far off: the crack is gone, a dull thud arrives and rolls back from the hills.
AudioClip DistantShot() {
  AudioClip c = Blank(1.6);
  Noise n(41);
  LowPass dull{0.03f}, roll{0.01f};
  std::vector<float> dry(c.samples.size());
  for (size_t i = 0; i < dry.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float l = dull(n.Next());
    dry[i] = l * 5.0f * std::exp(-t * 7) + std::sin(kTau * 48 * t) * std::exp(-t * 12) * 0.6f;
  }
  const size_t echo = static_cast<size_t>(0.32 * kRate);
  for (size_t i = 0; i < dry.size(); ++i) {
    float e = i >= echo ? dry[i - echo] * 0.45f : 0;
    c.samples[i] = std::tanh(1.4f * (dry[i] + roll(e) * 2.5f + e * 0.3f));
  }
  return c;
}

// A round striking something: a burst whose colour is the surface's, and a ring for metal.
struct ImpactVoice {
  float bandHz, damping, decay, ringHz, ringGain, thudHz, thudGain, seconds;
  uint32_t seed;
};

AudioClip ImpactOf(const ImpactVoice& v) {
  AudioClip c = Blank(v.seconds);
  Noise n(v.seed);
  BandPass band(v.bandHz, v.damping);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float burst = band(n.Next()) * std::exp(-t * v.decay);
    float ring = 0;
    if (v.ringGain > 0)
      for (float r : {1.0f, 2.76f, 5.4f})
        ring += std::sin(kTau * v.ringHz * r * t) * std::exp(-t * 9 * r) / r;
    float thud = std::sin(kTau * v.thudHz * t) * std::exp(-t * 30);
    c.samples[i] = std::tanh(2.0f * (burst + v.ringGain * ring + v.thudGain * thud));
  }
  return c;
}

// The tick that tells the player a round struck an enemy: two bright tones a hair apart.
AudioClip HitMarker() {
  AudioClip c = Blank(0.09);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float env = std::exp(-t * 55) * std::min(1.0f, t * 4000);
    c.samples[i] = 0.55f * env * (std::sin(kTau * 2350 * t) + 0.6f * std::sin(kTau * 3525 * t + 0.4f));
  }
  return c;
}

// The head-shot marker: the body marker's tick twice, the second a fifth higher.
AudioClip HeadMarker() {
  AudioClip a = HitMarker();
  AudioClip c = Blank(0.16);
  for (size_t i = 0; i < a.samples.size() && i < c.samples.size(); ++i) c.samples[i] += a.samples[i];
  size_t off = static_cast<size_t>(0.06 * kRate);
  for (size_t i = 0; i + off < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float env = std::exp(-t * 45) * std::min(1.0f, t * 4000);
    c.samples[i + off] += 0.5f * env * std::sin(kTau * 3525 * t);
  }
  return c;
}

// One key of the briefing's teletype: a dry tap with a little body.
AudioClip TypeKey() {
  AudioClip c = Blank(0.035);
  Noise n(23);
  BandPass band(3200, 0.5f);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    c.samples[i] =
        0.9f * band(n.Next()) * std::exp(-t * 180) + 0.25f * std::sin(kTau * 420 * t) * std::exp(-t * 120);
  }
  return c;
}

// Wind: noise through a slowly wandering band, in gusts.
float Wind(Noise& n, BandPass& band, float t, float gustRate, float phase) {
  float gust =
      0.55f + 0.45f * std::sin(kTau * gustRate * t + phase) * std::sin(kTau * gustRate * 0.37f * t + 1.3f);
  return band(n.Next()) * gust;
}

// Portside: water slapping the quay, a distant ship's horn and gulls.
AudioClip PortsideAmbience() {
  AudioClip c = Blank(10.5);
  Noise n(51);
  LowPass wash{0.015f};
  BandPass wind(500, 0.9f);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float slap = 0.5f + 0.5f * std::sin(kTau * 0.45f * t) * std::sin(kTau * 0.17f * t + 0.5f);
    float water = wash(n.Next()) * 6.0f * slap * slap;
    float gulls = 0;
    for (float at : {1.2f, 1.55f, 5.8f, 8.1f, 8.4f}) {
      float d = t - at;
      if (d < 0 || d > 0.35f) continue;
      float pitch = 1650 - 900 * d + 120 * std::sin(kTau * 14 * d);
      gulls += std::sin(kTau * pitch * d) * std::sin(3.14159265f * d / 0.35f);
    }
    float horn = 0;
    if (t > 3.0f && t < 5.2f) {
      float e = std::sin(3.14159265f * (t - 3.0f) / 2.2f);
      horn = e * (std::sin(kTau * 98 * t) + 0.4f * std::sin(kTau * 196 * t));
    }
    c.samples[i] = 0.55f * water + 0.2f * Wind(n, wind, t, 0.11f, 0) + 0.16f * gulls + 0.07f * horn;
  }
  return Looped(std::move(c));
}

// Dustvale: a market's murmur of voices over a dry wind.
AudioClip DustvaleAmbience() {
  AudioClip c = Blank(10.5);
  Noise n(61);
  BandPass wind(900, 0.7f);
  BandPass voices[3] = {{520, 0.25f}, {880, 0.3f}, {1300, 0.35f}};
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float chatter = 0;
    for (int k = 0; k < 3; ++k) {
      // Syllables come and go at speaking pace, each voice at its own.
      float s = std::max(0.0f, std::sin(kTau * (3.1f + 1.3f * k) * t + k * 2.1f));
      chatter += voices[k](n.Next()) * s * s * (0.6f + 0.4f * std::sin(kTau * 0.21f * t + k));
    }
    c.samples[i] = 0.55f * chatter + 0.35f * Wind(n, wind, t, 0.09f, 1.0f);
  }
  return Looped(std::move(c));
}

// Frostholm: mountain wind, low and steady with a whistling gust.
AudioClip FrostholmAmbience() {
  AudioClip c = Blank(10.5);
  Noise n(71);
  BandPass low(260, 0.8f), whistle(1500, 0.08f);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float gust = std::max(0.0f, std::sin(kTau * 0.1f * t));
    c.samples[i] = 0.8f * Wind(n, low, t, 0.07f, 0.3f) + 0.12f * whistle(n.Next()) * gust * gust;
  }
  return Looped(std::move(c));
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
  return Looped(std::move(c));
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
    m["type_key"].generator = TypeKey;
    // Bolt-action, marksman and anti-materiel rifles: the heavier, the deeper and the longer.
    m["shot_bolt"].generator = [] { return ShotOf({60, 1.0f, 55, 1.0f, 2.5f, 1.2f, 99}); };
    m["shot"].generator = m["shot_bolt"].generator;
    m["shot_marksman"].generator = [] { return ShotOf({85, 0.7f, 70, 0.7f, 3.2f, 1.0f, 98}); };
    m["shot_heavy"].generator = [] { return ShotOf({40, 1.5f, 38, 1.4f, 1.8f, 1.6f, 97}); };
    m["shot_distant"].generator = DistantShot;
    m["impact_metal"].generator = [] { return ImpactOf({2600, 0.3f, 60, 1900, 0.5f, 0, 0, 0.45f, 31}); };
    m["impact_stone"].generator = [] { return ImpactOf({1800, 0.6f, 45, 0, 0, 160, 0.3f, 0.3f, 32}); };
    m["impact_wood"].generator = [] { return ImpactOf({700, 0.5f, 35, 0, 0, 230, 0.6f, 0.3f, 33}); };
    m["impact_dirt"].generator = [] { return ImpactOf({400, 0.9f, 25, 0, 0, 90, 0.4f, 0.35f, 34}); };
    m["impact_snow"].generator = [] { return ImpactOf({300, 1.2f, 30, 0, 0, 70, 0.2f, 0.3f, 35}); };
    m["impact_water"].generator = [] { return ImpactOf({1100, 0.15f, 14, 0, 0, 140, 0.3f, 0.5f, 37}); };
    m["impact_flesh"].generator = [] { return ImpactOf({250, 0.8f, 28, 0, 0, 110, 0.7f, 0.3f, 36}); };
    m["hit_marker"].generator = HitMarker;
    m["hit_marker_head"].generator = HeadMarker;
    m["city_ambience"].generator = CityAmbience;
    m["ambience_portside"].generator = PortsideAmbience;
    m["ambience_dustvale"].generator = DustvaleAmbience;
    m["ambience_frostholm"].generator = FrostholmAmbience;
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

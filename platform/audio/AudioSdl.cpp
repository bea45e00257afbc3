// Audio sources to mixer channels: each playing source owns one channel while its clip sounds.
#include "platform/audio/AudioSdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Camera.h"

namespace ls {
namespace {
constexpr int kChannels = 32;

// A chunk from Mix_QuickLoad_RAW does not own its samples; they were allocated for it here.
void FreeChunk(Mix_Chunk* c) {
  if (!c) return;
  SDL_free(c->abuf);
  c->abuf = nullptr;
  Mix_FreeChunk(c);
}
}  // namespace

AudioSdl::~AudioSdl() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSdl::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(ClipLibrary::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  Log::Info(std::string("Sound on (") + (driver ? driver : "unknown device") + ", 44100 Hz stereo)");
  return true;
}

void AudioSdl::SetMasterVolumes(float music, float sound) {
  music_ = std::clamp(music, 0.0f, 1.0f);
  sound_ = std::clamp(sound, 0.0f, 1.0f);
}

void AudioSdl::SetPaused(bool paused) {
  if (!open_ || paused == paused_) return;
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

Mix_Chunk* AudioSdl::Chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  // The mixer keeps its own 16-bit copy, so the float samples are made for it and let go.
  std::optional<AudioClip> c = ClipLibrary::Make(clip);
  if (!c || c->samples.empty()) {
    Log::Warning("No audio clip named '" + clip + "'");
    return chunks_[clip] = nullptr;
  }
  // The device was opened at the library's rate in 16-bit stereo, so the clip is copied as it is.
  size_t n = c->samples.size();
  auto* buf = static_cast<Sint16*>(SDL_malloc(n * 2 * sizeof(Sint16)));
  if (!buf) return chunks_[clip] = nullptr;
  for (size_t i = 0; i < n; ++i) buf[2 * i] = buf[2 * i + 1] = static_cast<Sint16>(c->samples[i] * 32000);
  Mix_Chunk* chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buf), static_cast<Uint32>(n * 2 * sizeof(Sint16)));
  if (!chunk) SDL_free(buf);
  return chunks_[clip] = chunk;
}

void AudioSdl::Update() {
  if (!open_) return;
  std::vector<const AudioSource*> seen;
  Camera* cam = Camera::main();
  for (AudioSource* src : FindObjectsOfType<AudioSource>()) {
    seen.push_back(src);
    Playing& p = playing_[src];
    bool restarted = p.source.get() != src || p.playCount != src->playCount();
    if (p.source.get() != src) {
      // A new source where one that went away was (the allocator reuses the place after a scene
      // change): that one's channel stops, or its loop would play on under the new scene for good.
      if (p.channel >= 0 && Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.chunk)
        Mix_HaltChannel(p.channel);
      p = Playing{src, -1, 0, nullptr};
    }
    auto known = chunks_.find(src->clip);
    bool sounding = p.channel >= 0 && Mix_Playing(p.channel) && known != chunks_.end() &&
                    Mix_GetChunk(p.channel) == known->second;
    if (!src->isPlaying() || !src->enabled()) {
      if (sounding) Mix_HaltChannel(p.channel);
      p.channel = -1;
      p.playCount = src->playCount();
      continue;
    }
    if (restarted || !sounding) {
      if (!restarted && p.channel >= 0) {
        // The clip ran to its end.
        src->Stop();
        p.channel = -1;
        continue;
      }
      if (sounding) Mix_HaltChannel(p.channel);
      Mix_Chunk* chunk = Chunk(src->clip);
      p.playCount = src->playCount();
      p.channel = chunk ? Mix_PlayChannel(-1, chunk, src->loop ? -1 : 0) : -1;
      p.chunk = chunk;
      if (p.channel < 0) continue;
    }
    bool music = src->clip.rfind("music", 0) == 0;
    float v = std::clamp(src->volume, 0.0f, 1.0f) * (music ? music_ : sound_);
    Uint8 left = 255, right = 255;
    if (src->spatial && cam) {
      // Softer with distance, and panned by which side of the listener the sound is on.
      Vec3 to = src->transform()->position() - cam->transform()->position();
      float d = glm::length(to);
      v *= 1.0f / (1.0f + d / 40.0f);
      if (d > 0.01f) {
        float side = glm::dot(to / d, cam->transform()->right());
        left = static_cast<Uint8>(255 * std::clamp(1 - side, 0.0f, 1.0f));
        right = static_cast<Uint8>(255 * std::clamp(1 + side, 0.0f, 1.0f));
      }
    }
    Mix_SetPanning(p.channel, left, right);
    Mix_Volume(p.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  }
  // Sources that went away stop sounding.
  for (auto it = playing_.begin(); it != playing_.end();) {
    bool alive = it->second.source.get() && std::find(seen.begin(), seen.end(), it->first) != seen.end();
    if (!alive) {
      if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
      it = playing_.erase(it);
    } else {
      ++it;
    }
  }
  // After the halts above, so the loops of the scene left behind are no longer playing.
  std::string scene = SceneManager::GetActiveSceneName();
  if (scene != scene_) {
    scene_ = scene;
    ReleaseUnused(seen);
  }
}

void AudioSdl::ReleaseUnused(const std::vector<const AudioSource*>& sources) {
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    Mix_Chunk* c = it->second;
    bool wanted = !c || std::any_of(sources.begin(), sources.end(),
                                    [&](const AudioSource* s) { return s->clip == it->first; });
    for (int ch = 0; !wanted && ch < kChannels; ++ch) wanted = Mix_Playing(ch) && Mix_GetChunk(ch) == c;
    if (wanted) {
      ++it;
      continue;
    }
    FreeChunk(c);
    it = chunks_.erase(it);
  }
}

}  // namespace ls

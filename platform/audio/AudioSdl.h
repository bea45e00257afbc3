// Plays the audio sources of the scene through SDL2_mixer. Front end only; headless runs never make one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

struct Mix_Chunk;

namespace ls {

class AudioSource;

class AudioSdl {
 public:
  AudioSdl() = default;
  ~AudioSdl();
  AudioSdl(const AudioSdl&) = delete;
  AudioSdl& operator=(const AudioSdl&) = delete;

  // Opens the sound device; false (logged) when there is none, and the game goes on silent.
  bool Open();
  bool isOpen() const { return open_; }
  // Master volumes from the config file, 0..1: music for clips named "music...", sound for the rest.
  void SetMasterVolumes(float music, float sound);
  // Starts, stops and sets the volume of every source, after the frame's updates.
  void Update();
  // Silences everything while the app is in the background.
  void SetPaused(bool paused);
  // Clips made for the mixer and kept for the next play. On the first update in another scene those
  // that none of its sources names and no channel is playing are let go (a city's ambience loop is
  // about 2 MB in the mixer's format, and a run through the cities would otherwise keep them all).
  bool HasChunk(const std::string& clip) const { return chunks_.count(clip) && chunks_.at(clip); }

 private:
  Mix_Chunk* Chunk(const std::string& clip);
  void ReleaseUnused(const std::vector<const AudioSource*>& sources);
  struct Playing {
    Handle<AudioSource> source;
    int channel = -1;
    uint64_t playCount = 0;
    Mix_Chunk* chunk = nullptr;  // what it started on its channel
  };
  bool open_ = false;
  bool paused_ = false;
  float music_ = 1, sound_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<const AudioSource*, Playing> playing_;
  std::string scene_;  // the scene of the last update
};

}  // namespace ls

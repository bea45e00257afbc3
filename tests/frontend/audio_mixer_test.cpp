// The mixer backend through SDL's dummy sound device: which clips it keeps made across scene changes.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioSdl.h"
#include "platform/audio/AudioSource.h"
#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

AudioSource* Sound(const std::string& object, const std::string& clip, bool loop) {
  AudioSource* s = GameObject::Create(object)->AddComponent<AudioSource>();
  s->clip = clip;
  s->loop = loop;
  s->Play();
  return s;
}

class MixerTest : public EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!audio.Open()) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
    Engine::RegisterScene("MixerTestHarbour", [] {
      Sound("Water", "ambience_portside", true);
      Sound("Shot", "shot_heavy", false);
    });
    Engine::RegisterScene("MixerTestMarket", [] {
      Sound("Murmur", "ambience_dustvale", true);
      Sound("Shot", "shot_heavy", false);
    });
  }
  void Frame() {
    Step();
    audio.Update();
  }
  AudioSdl audio;
};

TEST_F(MixerTest, AnotherSceneLetsGoOfTheClipsItDoesNotPlay) {
  engine.LoadScene("MixerTestHarbour");
  Frame();
  ASSERT_TRUE(audio.HasChunk("ambience_portside"));
  ASSERT_TRUE(audio.HasChunk("shot_heavy"));

  engine.LoadScene("MixerTestMarket");
  Frame();
  // The market's sources may take the places of the harbour's (the allocator reuses them); only
  // the market's two sounds play, the harbour's loop stops.
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_FALSE(audio.HasChunk("ambience_portside")) << "the harbour's loop stayed made in the market";
  EXPECT_TRUE(audio.HasChunk("ambience_dustvale"));
  EXPECT_TRUE(audio.HasChunk("shot_heavy")) << "a clip both scenes play is kept";

  // Coming back makes the harbour's loop again.
  engine.LoadScene("MixerTestHarbour");
  Frame();
  EXPECT_TRUE(audio.HasChunk("ambience_portside"));
  EXPECT_FALSE(audio.HasChunk("ambience_dustvale"));
}

TEST_F(MixerTest, ASoundThatOutlivesTheSceneKeepsItsClip) {
  engine.LoadScene("MixerTestHarbour");
  AudioSource* music = Sound("Music", "music_theme", true);
  DontDestroyOnLoad(music->gameObject());
  Frame();
  ASSERT_TRUE(audio.HasChunk("music_theme"));

  engine.LoadScene("MixerTestMarket");
  Frame();
  EXPECT_TRUE(audio.HasChunk("music_theme"));
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(audio.HasChunk("ambience_portside"));
}

}  // namespace
}  // namespace ls::test

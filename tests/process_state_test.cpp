// The one reset of process-wide state: each piece returns to its start, registration runs again once,
// and a second game in the same process starts as the first did.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/GameApp.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/clock/Clock.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/HitEffects.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextureLibrary.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/LinkOpener.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Prefs.h"
#include "play/GameManager.h"
#include "scenes/GameContent.h"
#include "services/AdmobManager.h"
#include "state/SettingsManager.h"

namespace ls {
namespace {

// One row of the table: dirty moves a piece of state away from its start, and fresh tells whether
// it is there. The test calls fresh three times, so it should look and change nothing.
struct Piece {
  const char* what;
  std::function<void()> dirty;
  std::function<bool()> fresh;
};

// Rows share the process, so each is enclosed by resets and cannot pass its change on to the next.
TEST(ProcessState, EveryPieceReturnsToItsStart) {
  // The clock and the store are declared before the table whose functions refer to them, so they
  // live longer than it does. The reset after each row lets go of them before the test ends.
  ManualWallClock clock;
  MemoryStore store;
  const std::vector<Piece> pieces = {
      {"scene table", [] { Engine::RegisterScene("ShantyTown", [] {}); },
       [] { return !Engine::HasScene("ShantyTown"); }},
      {"templates", [] { Templates::Register("Stray", [](Transform*) { return nullptr; }); },
       [] { return !Templates::Has("Stray"); }},
      {"wall clock", [&] { Clock::SetCurrent(&clock); }, [&] { return &Clock::Current() != &clock; }},
      {"store", [&] { Prefs::SetStore(&store); }, [&] { return &Prefs::Store() != &store; }},
      {"store without a game", [] { Prefs::SetInt("stray", 5); }, [] { return !Prefs::HasKey("stray"); }},
      {"input", [] { Input::SetButton("Fire", true); }, [] { return !Input::GetButton("Fire"); }},
      {"a clip of another's", [] { ClipLibrary::Register("stray_clip", [] { return AudioClip{}; }); },
       [] { return !ClipLibrary::Has("stray_clip"); }},
      {"a built-in clip replaced",
       [] {
         // The name exists before and after, so asking whether it is registered would tell
         // nothing. The replacement has a single sample, and fresh wants more than one.
         ClipLibrary::Register("click_soft", [] {
           AudioClip c;
           c.samples = {0.5f};
           return c;
         });
       },
       [] { return ClipLibrary::Get("click_soft")->samples.size() > 1; }},
      {"a picture of another's",
       [] { TextureLibrary::Register("stray_picture", [] { return TextureImage{}; }); },
       [] { return !TextureLibrary::Has("stray_picture"); }},
      {"analytics", [] { AnalyticsSdk::SetUserId("player-1"); },
       [] { return AnalyticsSdk::UserId().empty(); }},
      {"links opened", [] { LinkOpener::Open("https://example.org/"); },
       [] { return LinkOpener::Opened().empty(); }},
      {"mission switches",
       [] {
         // Both switches are changed and fresh wants both back, so a reset that forgot one of them
         // would fail the row.
         GameManager::isMissionFailed = true;
         GameManager::enemyDeadCount = 3;
       },
       [] { return !GameManager::isMissionFailed && GameManager::enemyDeadCount == 0; }},
      {"reward flags and unlock",
       [] {
         AdmobManager::isCash = true;
         // An empty function counts as false, so fresh sees whether the callback was dropped
         // without calling it.
         AdmobManager::UnlockNextLevel = [] {};
       },
       [] { return !AdmobManager::isCash && !AdmobManager::UnlockNextLevel; }},
      {"blood setting", [] { SettingsManager::IS_BLOOD_ACTIVE = false; },
       [] { return SettingsManager::IS_BLOOD_ACTIVE; }},
      {"the kit's layers", [] { FpsLayers::Set({.player = 8, .weapon = 9, .enemy = 13}); },
       [] { return FpsLayers::Current().player == FpsLayers::kNone; }},
      {"the kit's blood setting", [] { HitEffects::bloodActive = [] { return false; }; },
       [] { return !HitEffects::bloodActive; }},
      {"layer collisions", [] { Physics::IgnoreLayerCollision(8, 13); },
       [] { return !Physics::GetIgnoreLayerCollision(8, 13); }},
      {"scene look", [] { RenderSettings::fog = false; }, [] { return RenderSettings::fog; }},
      {"posing skinned figures", [] { SkinnedMeshRenderer::poseForDrawing = false; },
       [] { return SkinnedMeshRenderer::poseForDrawing; }},
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.what);
    ProcessState::ResetAll();
    ASSERT_TRUE(p.fresh()) << "fresh before the case";
    p.dirty();
    // Without this a row whose change did nothing would pass, as the piece would be fresh all
    // along.
    ASSERT_FALSE(p.fresh()) << "the case must change the piece";
    ProcessState::ResetAll();
    EXPECT_TRUE(p.fresh());
  }
}

// The same object is asked before and after the reset: it must become true again by itself, so
// that registration guarded by it runs a second time.
TEST(ProcessState, OnceIsTrueOncePerReset) {
  ProcessState::Once once;
  EXPECT_TRUE(once.First());
  EXPECT_FALSE(once.First());
  ProcessState::ResetAll();
  EXPECT_TRUE(once.First());
  EXPECT_FALSE(once.First());
}

// The first game leaves a stray scene and its own clock behind; the second must see neither, and
// still find the game's content it registers again.
TEST(ProcessState, ASecondGameStartsAsTheFirstDid) {
  CommandLine options;
  // Kept outside the block for comparing addresses. The clock it points to ends with the block, so
  // it must not be read through after that.
  const WallClock* firstClock = nullptr;
  {
    // Declared before the game, so it is destroyed after it and the game has its clock to the end.
    ManualWallClock clock;
    GameApp first(options, std::make_unique<MemoryStore>(), &clock);
    first.Frame(1.0 / 60);
    firstClock = &clock;
    // Shows that the game really took the clock it was handed; otherwise the later check that it
    // is gone would hold for no reason.
    EXPECT_EQ(&Clock::Current(), firstClock);
    Engine::RegisterScene("ShantyTown", [] {});
    AdmobManager::isCash = true;
  }
  // No clock is passed this time, and the test makes no reset of its own: ending the first game
  // and starting the second must do that.
  GameApp second(options, std::make_unique<MemoryStore>());
  EXPECT_NE(&Clock::Current(), firstClock) << "the first game's clock is gone";
  EXPECT_FALSE(Engine::HasScene("ShantyTown"));
  EXPECT_FALSE(AdmobManager::isCash);
  // Asserted, because the frame and the scene name checked next depend on this scene being
  // registered.
  ASSERT_TRUE(Engine::HasScene(GameContent::FirstScene));
  second.Frame(1.0 / 60);
  EXPECT_EQ(second.engine().activeSceneName(), GameContent::FirstScene);
  EXPECT_NE(GameObject::Find("MainParent"), nullptr) << "the managers' template is registered again";
}

}  // namespace
}  // namespace ls

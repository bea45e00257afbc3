// Every test starts as the first test of a fresh process would: the game's process-wide state reset,
// and what a launch chooses before the game starts (resources folder, window size, config file, log)
// back to the test run's own. So the suite passes in any order and any number of times in one process.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Templates.h"
#include "platform/sdk/Config.h"
#include "platform/ui/Display.h"

namespace ls::test {
namespace {

class FreshProcess : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
  // Also after each test, so nothing a test registered (a generator holding its locals) outlives it.
  void OnTestEnd(const ::testing::TestInfo&) override { Reset(); }

  static void Reset() {
    ProcessState::ResetAll();
    Resources::SetRoot(LONGSHOT_SOURCE_RESOURCES);
    Display::SetSize({1280, 720});
    Config::SetCurrent(Config{});
    Log::Clear();
  }
};

// Installed before main runs the tests; gtest owns the listener from here on.
const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
  return true;
}();

}  // namespace
}  // namespace ls::test

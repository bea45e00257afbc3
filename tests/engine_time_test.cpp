// Frame clocks: the capped real step, the time scale and the clocks built from them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine_fixture.h"

namespace ls::test {
namespace {

// Runs the engine by chosen real steps and compares the clocks in its time state. The real step is
// cut to kCap for unscaled time, and that result times the scale drives game time, while real time
// takes the whole step. The parameterised cases run a single frame from a fresh start, so totals
// and deltas must agree; the later tests run several frames to show where the clocks part.
struct StepCase {
  double real;
  double scale;
  double unscaledDelta;
  double delta;
};

class EngineClockStepTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EngineClockStepTest, OneFrame) {
  const StepCase& c = GetParam();
  Time::SetTimeScale(static_cast<float>(c.scale));
  Step(1, c.real);
  const TimeState& t = engine.time();
  EXPECT_NEAR(t.unscaledDeltaTime, c.unscaledDelta, 1e-9);
  EXPECT_NEAR(t.deltaTime, c.delta, 1e-9);
  EXPECT_NEAR(t.time, c.delta, 1e-9);
  EXPECT_NEAR(t.unscaledTime, c.unscaledDelta, 1e-9);
  // A NaN, infinite or negative step adds nothing here, but a step of 2.0 counts in full although
  // its unscaled delta stops at one third.
  EXPECT_NEAR(t.realtimeSinceStartup, std::isfinite(c.real) && c.real > 0 ? c.real : 0, 1e-9);
  EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(c.delta));
  EXPECT_EQ(Time::frameCount(), 1);
}

constexpr double kCap = 1.0 / 3.0;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The cap comes before the scale: a real step of 2.0 at scale 2 becomes 1/3, then 2/3. Scaling
// first would end at 1/3.
INSTANTIATE_TEST_SUITE_P(Steps, EngineClockStepTest,
                         ::testing::Values(StepCase{1.0 / 60, 1, 1.0 / 60, 1.0 / 60},
                                           StepCase{0.1, 0.5, 0.1, 0.05}, StepCase{0.1, 0, 0.1, 0},
                                           StepCase{kCap, 1, kCap, kCap}, StepCase{2.0, 1, kCap, kCap},
                                           StepCase{2.0, 2, kCap, 2 * kCap}, StepCase{-1.0, 1, 0, 0},
                                           StepCase{0, 1, 0, 0}, StepCase{kNan, 1, 0, 0},
                                           StepCase{kInf, 1, 0, 0}));

class EngineClockTest : public EngineTest {};

TEST_F(EngineClockTest, RealTimeCountsTheWholeStepEvenWhenCapped) {
  Step(1, 2.0);
  EXPECT_NEAR(engine.time().realtimeSinceStartup, 2.0, 1e-9);
  EXPECT_NEAR(engine.time().unscaledTime, kCap, 1e-9);
}

TEST_F(EngineClockTest, TimeScaleZeroFreezesGameTimeOnly) {
  Step(60);
  Time::SetTimeScale(0);
  Step(60);
  // The first 60 frames give one second; the next 60, at scale 0, add a second to the two unscaled
  // clocks alone.
  EXPECT_NEAR(Time::time(), 1.0, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-4);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(Time::frameCount(), 120);
}

TEST_F(EngineClockTest, BadTimeScalesAreRefusedAndLogged) {
  Time::SetTimeScale(0.5f);
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(ErrorsDuring([&] { Time::SetTimeScale(bad); }), 1u) << bad;
    // A refused value leaves the last good scale in force instead of falling back to 1.
    EXPECT_EQ(Time::timeScale(), 0.5f);
  }
}

TEST_F(EngineClockTest, AFrameAfterABadStepGoesOnNormally) {
  Step(1, kNan);
  Step(1, 0.5);
  // The 0.5 step is capped to 1/3 on top of nothing. A NaN let into a running sum would never
  // leave it.
  EXPECT_NEAR(engine.time().time, kCap, 1e-9);
  EXPECT_TRUE(std::isfinite(engine.time().realtimeSinceStartup));
}

}  // namespace
}  // namespace ls::test

#include "game/race/common/run_helpers.hpp"

#include <gtest/gtest.h>

namespace vex {
namespace {

constexpr float kDt = 0.125f;  // exact in binary, so periods end on a frame

// Steps a delay through a script of inputs and answers the frame at which the answer flips.
template <class Delay>
int FlipFrame(Delay& delay, bool input, bool from, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (delay.Step(input, kDt) != from) return frame;
  }
  return -1;
}

TEST(OnDelayTest, ARisingInputAnswersTrueOnlyAfterAWholePeriod) {
  OnDelay delay(2.f);
  EXPECT_TRUE(delay.Step(true, kDt)) << "already on at the first call";
  EXPECT_FALSE(delay.Step(false, kDt));
  OnDelay fresh(2.f);
  fresh.Step(false, kDt);
  EXPECT_EQ(FlipFrame(fresh, true, false, 40), 16) << "true once the countdown drops below 0";
  EXPECT_TRUE(fresh.Step(true, kDt));
}

TEST(OnDelayTest, AStartedCountdownRunsOnWhileTheInputIsOff) {
  OnDelay delay(1.f);
  delay.Step(false, kDt);
  delay.Step(true, kDt);  // the countdown starts
  for (int i = 0; i < 12; ++i) delay.Step(false, kDt);
  EXPECT_TRUE(delay.Step(true, kDt)) << "past zero already: true at once";
}

TEST(OffDelayTest, TheAnswerHoldsForOnePeriodAfterTheInputDrops) {
  OffDelay delay(1.f);
  EXPECT_TRUE(delay.Step(true, kDt));
  EXPECT_EQ(FlipFrame(delay, false, true, 30), 8);
  // A second pulse during the hold does not restart it.
  OffDelay held(1.f);
  held.Step(true, kDt);
  for (int i = 0; i < 5; ++i) held.Step(false, kDt);
  held.Step(true, kDt);
  EXPECT_EQ(FlipFrame(held, false, true, 30), 2);
}

TEST(ValueRampTest, AZeroDurationJumpsToTheEndOnTheSecondCall) {
  ValueRamp ramp(2.f, 6.f, 1.f);
  EXPECT_FLOAT_EQ(ramp.Advance(0.5f), 2.f);
  EXPECT_FLOAT_EQ(ramp.Advance(0.5f), 4.f);
  EXPECT_FLOAT_EQ(ramp.Advance(0.5f), 6.f);
  ramp.Rewind();
  EXPECT_FLOAT_EQ(ramp.AdvanceOver(0.1f, 0.f), 2.f);
  EXPECT_FLOAT_EQ(ramp.AdvanceOver(0.1f, 0.f), 6.f);
}

}  // namespace
}  // namespace vex

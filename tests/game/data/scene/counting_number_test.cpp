/*
 * Checks a number that counts from one value to another in a text label, one step per frame.
 * Create shows the first step at once and the runtime's frames, fixed at 0.02 s, bring the rest.
 * The completions counter shows whether the end was reported and how often.
 */
#include "game/data/scene/counting_number.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class CountingNumberTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    text = GameObject::Create("score")->AddComponent<Text>();
    // Create needs the frame time for the step it takes straight away.
    runtime.Step();  // a first frame, so that the frame time is known
  }
  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  Text* text = nullptr;
  int completions = 0;
  CountingNumber::Completion Complete() {
    return [this] { ++completions; };
  }
};

TEST_F(CountingNumberTest, CountsOneStepPerFrameAndEndsOnTheEndValue) {
  auto count =
      CountingNumber::Create("coins", *text, NumberFormat::INTEGER, 0, 100, 2, Complete(), "+");
  // 100 over 2 s at 50 frames per second is 1 per frame, and the first step is taken inside
  // Create. After 49 more frames the label stands at 50.
  EXPECT_EQ(text->GetText(), "+1");
  runtime.RunFrames(49);
  EXPECT_EQ(text->GetText(), "+50");
  EXPECT_EQ(completions, 0);
  runtime.RunFrames(60);
  EXPECT_EQ(text->GetText(), "+100");
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(count->IsRunning());
}

TEST_F(CountingNumberTest, CountingDownShowsExactlyTheEnd) {
  CountingNumber::Create("time", *text, NumberFormat::TIME_FORMAT, 10, 2.95f, 0.5f, Complete());
  runtime.RunFrames(40);
  // The tenths are cut off, not rounded: 2.95 would otherwise show as 3.0.
  EXPECT_EQ(text->GetText(), "0:02.9");
  EXPECT_EQ(completions, 1);
}

TEST_F(CountingNumberTest, EqualEndsCompleteAtOnce) {
  CountingNumber::Create("same", *text, NumberFormat::METER_FORMAT, 10, 10, 2, Complete());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(text->GetText(), "10");
}

TEST_F(CountingNumberTest, StoppedClockJumpsAndNeverCompletes) {
  Time::SetTimeScale(0);
  auto count =
      CountingNumber::Create("paused", *text, NumberFormat::ONE_DECIMAL_DIGIT, 0, 5, 2, Complete());
  // With the time scale at 0 these frames add no time, so the count stays at its start value.
  runtime.RunFrames(5);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(count->Current(), 0.f);
  EXPECT_EQ(text->GetText(), "0");
}

}  // namespace
}  // namespace vex

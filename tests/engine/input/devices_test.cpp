/*
 * Feeds raw device events through InputFeed and reads them back through Input after stepping the
 * Runtime. Events gather between steps and a step turns them into the state of one frame, so a
 * test feeds first, steps, and then reads. Pressed and released marks, the wheel and touch deltas
 * belong to a single frame, and a further step without events must clear them. The axis tests pick
 * a frame time of 0.1 s to keep the ramps easy to work out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_axes.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

TEST(InputKeys, HeldPressedAndReleasedFollowTheFrames) {
  Runtime runtime;
  InputFeed::KeyDown(KeyCode::W);
  EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "fed input shows from the next frame on";
  runtime.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::AnyKeyDown());
  runtime.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "pressed only in its first frame";
  InputFeed::KeyUp(KeyCode::W);
  runtime.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  runtime.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

// Press and release both arrive before one step. The release is put off by a frame, so the key is
// seen going down in the first and up in the second.
TEST(InputKeys, ATapBetweenTwoFramesIsNotLost) {
  Runtime runtime;
  InputFeed::KeyDown(KeyCode::C);
  InputFeed::KeyUp(KeyCode::C);
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::C));
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::C));
  EXPECT_FALSE(Input::GetKey(KeyCode::C));
}

TEST(InputKeys, LosingFocusReleasesWhatIsHeld) {
  Runtime runtime;
  InputFeed::KeyDown(KeyCode::Q);
  runtime.Step();
  // Shows up like an ordinary release, with GetKeyUp true in the next frame, so code waiting for
  // the key to go up is not left hanging.
  InputFeed::ReleaseAll();
  runtime.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Q));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
}

TEST(InputAxes, KeyAxesRampWithSensitivityAndFallWithGravity) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.1f});
  InputFeed::KeyDown(KeyCode::D);
  runtime.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f) << "3 per second for 0.1 s";
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("horizontal"), 1.f) << "names ignore case";
  runtime.RunFrames(5);
  // 0.3 after the first frame plus five times 0.3 would be 1.8, and the axis stops at 1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);

  // Snap: the opposite key jumps to 0 first, then ramps the other way.
  InputFeed::KeyUp(KeyCode::D);
  // The left arrow is not D's neighbour A: the axis takes its negative side from a second pair of
  // keys as well.
  InputFeed::KeyDown(KeyCode::LeftArrow);
  runtime.Step();
  // Without the snap the axis would still be at 1 - 0.3 = 0.7.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
  InputFeed::KeyUp(KeyCode::LeftArrow);
  runtime.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.f, 1e-5f) << "gravity 3 pulls 0.3 back to 0";
}

TEST(InputAxes, ConfiguredAxesAndUnknownNames) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.1f});
  InputAxis throttle;
  throttle.name = "Throttle";
  throttle.positiveKey = KeyCode::UpArrow;
  // 10 per second for 0.1 s reaches 1 in a single frame, while Vertical, on the same key, only
  // gets to 0.3.
  throttle.sensitivity = 10.f;
  InputAxes::Get().Define(throttle);
  InputFeed::KeyDown(KeyCode::UpArrow);
  runtime.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 1.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.3f) << "the same key serves two axes";

  std::vector<std::string> lines;
  // The sink writes into a local, so it has to be removed before the test returns.
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_FLOAT_EQ(Input::GetAxis("Nitro"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Nitro"), 0.f);
  Log::RemoveSink(sink);
  EXPECT_EQ(lines.size(), 1u) << "an unknown axis is reported once";
}

TEST(InputMouse, ButtonsPositionAndWheelPerFrame) {
  Runtime runtime;
  InputFeed::MouseMove({100, 50});
  InputFeed::SetMouseButton(1, true);
  InputFeed::MouseScroll({0, 2});
  runtime.Step();
  EXPECT_EQ(Input::MousePosition(), (Vector2{100, 50}));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 2.f);
  EXPECT_FALSE(Input::GetMouseButton(7)) << "no such button";
  runtime.Step();
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0.f) << "the wheel counts for one frame";
  InputFeed::SetMouseButton(1, false);
  runtime.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

// GetTouch takes a place in this frame's list, not a finger id: finger 3 sits at index 0 and
// finger 4 at index 1. The id is what ties the events of one finger together.
TEST(InputTouches, PhasesAndDeltasOfSeveralFingers) {
  Runtime runtime;
  InputFeed::TouchDown(3, {10, 10});
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

  InputFeed::TouchMove(3, {15, 12});
  InputFeed::TouchDown(4, {200, 20});
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from (10, 10) to (15, 12).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 2}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  // No event is fed for this frame, so a finger that is still down turns Stationary with a zero
  // delta.
  runtime.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));

  InputFeed::TouchUp(3, {16, 12});
  InputFeed::TouchCancel(4);
  runtime.Step();
  // Lifted and cancelled touches stay in the list for one more frame, so that their last phase can
  // be read, and are gone after the next step.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{200, 20})) << "a cancel ends where it was";
  runtime.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  // An index past the end gives a touch with finger id -1, so callers can test for it.
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1) << "out of range";
}

TEST(InputTouches, AQuickTapShowsBeganThenEnded) {
  Runtime runtime;
  InputFeed::TouchDown(0, {5, 5});
  // Down and up come before the same step, so Ended waits for the second frame and the touch stays
  // listed in between.
  InputFeed::TouchUp(0, {5, 5});
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  runtime.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputTilt, AccelerationAndTouchSupportAreFedAsTheyAre) {
  Runtime runtime;
  EXPECT_FALSE(Input::TouchSupported());
  InputFeed::SetAcceleration({0.25f, -1.f, 0.f});
  InputFeed::SetTouchSupported(true);
  runtime.Step();
  EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.25f);
  EXPECT_TRUE(Input::TouchSupported());
}

}  // namespace
}  // namespace vex

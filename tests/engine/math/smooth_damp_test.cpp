/*
 * Runs the damping functions frame by frame, as a game loop would, and checks how the value
 * travels as well as where it ends. The velocity is passed by reference and carries the motion
 * from one call to the next, so each simulation keeps one velocity variable and starts it at zero.
 * The float, vector and angle forms are covered, along with zero and NaN times.
 */
#include "engine/math/smooth_damp.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(SmoothDamp, ConvergesWithoutOvershooting) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 300; ++frame) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, kFrame);
    ASSERT_LE(value, 10.0f);
    // Equal values are allowed, because steps become too small to change the float once it
    // settles.
    ASSERT_GE(value, previous);  // monotone: critically damped
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(SmoothDamp, ReachesAboutWithinTheSmoothTime) {
  float value = 0.0f;
  float velocity = 0.0f;
  // That is four smooth times, so the smooth time is a rough scale and not a deadline.
  for (int frame = 0; frame < 60; ++frame) {  // 1 s with a smooth time of 0.25 s
    value = Mathf::SmoothDamp(value, 1.0f, velocity, 0.25f, Mathf::Infinity, kFrame);
  }
  EXPECT_GT(value, 0.99f);
}

TEST(SmoothDamp, MaxSpeedCapsTheRate) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = value;
    value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, kFrame);
    // Dividing a small difference by the frame time magnifies its rounding, hence the one percent
    // of slack.
    ASSERT_LE((value - before) / kFrame, 5.0f * 1.01f);
  }
  // The tolerance leaves room for the start from rest.
  EXPECT_NEAR(value, 5.0f, 0.6f);  // about one second at the cap
}

TEST(SmoothDamp, ZeroSmoothTimeSnapsAndZeroStepStays) {
  float velocity = 0.0f;
  const float snapped = Mathf::SmoothDamp(2.0f, 7.0f, velocity, 0.0f, Mathf::Infinity, kFrame);
  EXPECT_TRUE(std::isfinite(snapped));
  EXPECT_TRUE(std::isfinite(velocity));
  EXPECT_NEAR(snapped, 7.0f, 1e-3f);

  // Cleared so that nothing left by the snap above can move the value.
  velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(velocity, 0.0f);  // no 0/0 when nothing moves in a zero step

  Vector3 vectorVelocity;
  const Vector3 snappedVector =
      Vector3::SmoothDamp({1, 2, 3}, {4, 5, 6}, vectorVelocity, 0.0f, Mathf::Infinity, kFrame);
  EXPECT_TRUE(std::isfinite(vectorVelocity.x) && std::isfinite(snappedVector.x));
  EXPECT_NEAR(Vector3::Distance(snappedVector, {4, 5, 6}), 0.0f, 1e-3f);

  float nanTimeVelocity = 0.0f;
  // Comparisons with NaN are false, so a lower bound on the time can let it through, depending on
  // how it is written.
  EXPECT_TRUE(std::isfinite(
      Mathf::SmoothDamp(0.0f, 1.0f, nanTimeVelocity, std::nanf(""), Mathf::Infinity, kFrame)));
}

TEST(SmoothDamp, VectorFormConvergesAndCapsTheWholeSpeed) {
  Vector3 position;
  Vector3 velocity;
  const Vector3 target{3, -4, 0};
  for (int frame = 0; frame < 300; ++frame) {
    const Vector3 before = position;
    position = Vector3::SmoothDamp(position, target, velocity, 0.2f, 2.0f, kFrame);
    // The cap applies to the length of the step. Limiting each axis to 2 would allow a speed of up
    // to 2.83 in this plane.
    ASSERT_LE(Vector3::Distance(position, before) / kFrame, 2.0f * 1.01f);
  }
  EXPECT_NEAR(Vector3::Distance(position, target), 0.0f, 1e-3f);
}

TEST(SmoothDamp, AngleFormTurnsTheShortWayRound) {
  float angle = 350.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, kFrame);
    // The target is 20 degrees ahead, so the angle climbs towards 370 and is not wrapped at 360.
    ASSERT_GE(angle, 349.999f);  // never goes down through 180
    ASSERT_LE(angle, 370.0f);
  }
  EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace vex

#include "engine/math/animation_curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vex {
namespace {

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
  const AnimationCurve single{{2.0f, 5.0f}};
  EXPECT_EQ(single.Evaluate(-10.0f), 5.0f);
  EXPECT_EQ(single.Evaluate(2.0f), 5.0f);
  EXPECT_EQ(single.Evaluate(10.0f), 5.0f);
}

TEST(AnimationCurve, HitsKeysAndClampsOutsideTheRange) {
  // The engine's default torque curve.
  const AnimationCurve torque{{750, 0.8f}, {4500, 1.0f}, {7000, 0.85f}};
  EXPECT_FLOAT_EQ(torque.Evaluate(750), 0.8f);
  EXPECT_FLOAT_EQ(torque.Evaluate(4500), 1.0f);
  EXPECT_FLOAT_EQ(torque.Evaluate(7000), 0.85f);
  EXPECT_FLOAT_EQ(torque.Evaluate(0), 0.8f);
  EXPECT_FLOAT_EQ(torque.Evaluate(9000), 0.85f);
  EXPECT_FLOAT_EQ(torque.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.8f);
}

TEST(AnimationCurve, AutomaticTangentsAreFlatAtTheEndsAndSmoothInside) {
  const AnimationCurve curve{{0, 0}, {1, 1}, {2, 0}, {3, 3}};
  // End keys flat: just inside the first key the curve has barely moved.
  const float h = 1e-3f;
  EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0)) / h, 0.0f, 1e-2f);
  EXPECT_NEAR((curve.Evaluate(3) - curve.Evaluate(3 - h)) / h, 0.0f, 1e-2f);
  // Inner key 2: slope through its neighbours, (3 - 1) / (3 - 1) = 1, the same on both sides.
  const float left = (curve.Evaluate(2) - curve.Evaluate(2 - h)) / h;
  const float right = (curve.Evaluate(2 + h) - curve.Evaluate(2)) / h;
  EXPECT_NEAR(left, 1.0f, 1e-2f);
  EXPECT_NEAR(right, 1.0f, 1e-2f);
  // Inner key 1 sits on a peak between 0 and 0: flat there.
  EXPECT_NEAR((curve.Evaluate(1 + h) - curve.Evaluate(1 - h)) / (2 * h), 0.0f, 1e-2f);
  // Halfway between two flat keys a Hermite segment is the plain average.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 2, 4, 6);
  EXPECT_FLOAT_EQ(ease.Evaluate(2), 4.0f);
  EXPECT_LT(ease.Evaluate(0.5f), 2.0f + 4.0f * 0.125f);  // eases in slower than a line
}

TEST(AnimationCurve, ExplicitTangentsShapeTheSegment) {
  // The steering curve's default keys; only some tangents given, the rest automatic.
  const AnimationCurve steering{{0, 1, {}, -0.0135f}, {100, 0.2f, -0.0015f, -0.001f}, {200, 0.15f}};
  const float h = 0.01f;
  EXPECT_NEAR((steering.Evaluate(h) - steering.Evaluate(0)) / h, -0.0135f, 1e-4f);
  EXPECT_NEAR((steering.Evaluate(100) - steering.Evaluate(100 - h)) / h, -0.0015f, 1e-4f);
  EXPECT_NEAR((steering.Evaluate(100 + h) - steering.Evaluate(100)) / h, -0.001f, 1e-4f);
  EXPECT_NEAR((steering.Evaluate(200) - steering.Evaluate(200 - h)) / h, 0.0f, 1e-4f);

  // Hermite by hand at the middle of the first segment: (v0 + v1) / 2 + span (m0 - m1) / 8.
  const float expected = (1.0f + 0.2f) / 2 + 100 * (-0.0135f - -0.0015f) / 8;
  EXPECT_NEAR(steering.Evaluate(50), expected, 1e-5f);
}

TEST(AnimationCurve, LinearConstantAndSteps) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 7.5f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step{{0, 1, 0.0f, inf}, {1, 5, inf, 0.0f}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
  AnimationCurve curve{{2, 20}, {0, 0}, {1, 10}, {1, 99}};
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[1].value, 10.0f);  // first key at a time wins
  EXPECT_EQ(curve.AddKey(1.5f, 15.0f), 2);
  EXPECT_EQ(curve.AddKey(1.5f, 0.0f), -1);
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1.0f), -1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15.0f);
  curve.RemoveKey(2);
  curve.RemoveKey(7);  // ignored
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
  // Adding a key changes the automatic tangent of its neighbours.
  AnimationCurve line{{0, 0}, {2, 2}};
  line.AddKey(1, 1);
  EXPECT_NEAR(line.Evaluate(1.001f), 1.001f, 1e-4f);
}

}  // namespace
}  // namespace vex

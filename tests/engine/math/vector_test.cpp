/*
 * Checks the vector and colour types with small inputs whose answers can be worked out by hand.
 * Each group pairs ordinary values with the edges: zero or tiny vectors, blend factors outside 0
 * to 1, opposite directions and indices past the end. Results are compared with ExpectNear or with
 * the types' own operator==, whose tolerance is itself tested for Vector3 and Color.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "tests/support/math_expectations.hpp"

namespace vex {
namespace {

using testing::ExpectNear;

constexpr float kTolerance = 1e-5f;

TEST(Vector3, EqualityToleratesRoundingOnly) {
  // A gap of 5e-6 in one component passes as rounding, while the 1e-4 below does not.
  EXPECT_TRUE((Vector3{1, 2, 3}) == (Vector3{1, 2, 3 + 5e-6f}));
  EXPECT_FALSE((Vector3{1, 2, 3}) == (Vector3{1, 2, 3.0001f}));
  EXPECT_TRUE((Vector3{1, 2, 3}) != (Vector3{1, 2, 3.0001f}));
}

TEST(Vector3, NormalizeAndAngleHandleTinyVectors) {
  EXPECT_TRUE(Vector3(0, 3e-6f, 0).Normalized() == Vector3::Zero());  // below 1e-5
  EXPECT_FLOAT_EQ(Vector3(0, 3, 4).Normalized().Magnitude(), 1.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
  EXPECT_EQ(Vector3::Angle({1e-8f, 0, 0}, {0, 1e-8f, 0}), 0.0f);  // length product < 1e-15
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle({1, 1, 0}, {-2, -2, 0}), 180.0f);  // cosine clamped, no NaN
  // The axis gives the sign: seen about up, forward to right is positive and forward to left is
  // negative.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
}

TEST(Vector3, ProjectionsAndBlends) {
  const Vector3 v{3, 4, 5};
  // The axis has length 2, so the dot product 8 must be divided by its square, 4: twice (0, 2, 0)
  // is (0, 4, 0).
  ExpectNear(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}, kTolerance);
  ExpectNear(Vector3::ProjectOnPlane(v, {0, 2, 0}), {3, 0, 5}, kTolerance);
  // A zero axis has no direction: the projection is zero and the plane form returns the vector
  // unchanged, so the two still add up to v.
  ExpectNear(Vector3::Project(v, Vector3::Zero()), Vector3::Zero(), kTolerance);
  ExpectNear(Vector3::ProjectOnPlane(v, Vector3::Zero()), v, kTolerance);
  ExpectNear(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward(), kTolerance);
  ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), {2, 4, 6}, kTolerance);
  ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, -0.5f), {-1, -2, -3}, kTolerance);
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3}, kTolerance);
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), {0, 0, 10}, kTolerance);
  // Length 10 is cut to 5 by halving each component, which keeps the direction.
  ExpectNear(Vector3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}, kTolerance);
  ExpectNear(Vector3::Scale({1, 2, 3}, {4, 5, 6}), {4, 10, 18}, kTolerance);
  ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}, kTolerance);
}

TEST(Vector3, SlerpSweepsTheArcAndBlendsLength) {
  // Lengths 1 and 3 blend to 2 while the direction turns half way. A straight blend would give
  // (0.5, 0, 1.5) instead.
  ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f), Vector3{1, 0, 1}.Normalized() * 2.0f,
             kTolerance);
  ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 3}, 1.5f), {0, 0, 3}, kTolerance);  // clamped
  // Opposite directions still have a way round, at right angles half way.
  const Vector3 half = Vector3::Slerp({0, 0, 1}, {0, 0, -1}, 0.5f);
  // Which perpendicular is taken is left open, so just the length and the missing z are checked.
  EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(half.z, 0.0f, 1e-5f);
  // The angle between these is 0, as is its sine, so the arc formula cannot be divided through;
  // the lengths must still blend to 3.
  ExpectNear(Vector3::Slerp({2, 0, 0}, {4, 0, 0}, 0.5f), {3, 0, 0}, kTolerance);
}

TEST(Vector3, IndexingAndConversions) {
  Vector3 v{1, 2, 3};
  v[2] = 9;
  EXPECT_EQ(v[2], 9.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  // Narrowing drops the last components, and widening fills the new ones with 0.
  const Vector2 flat = v;
  EXPECT_TRUE(flat == Vector2(1, 2));
  const Vector3 lifted = Vector2{4, 5};
  EXPECT_TRUE(lifted == Vector3(4, 5, 0));
  const Vector4 wide = v;
  EXPECT_EQ(wide.w, 0.0f);
  EXPECT_TRUE(static_cast<Vector3>(Vector4{1, 2, 3, 4}) == Vector3(1, 2, 3));
}

TEST(Vector2, AnglesAndSteps) {
  EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, -1}), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
  EXPECT_EQ(Vector2::Angle(Vector2::Zero(), {0, 1}), 0.0f);
  EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {0, 4}, 1) == Vector2(0, 1));
  EXPECT_TRUE(Vector2::ClampMagnitude({3, 4}, 1) == Vector2(0.6f, 0.8f));
  EXPECT_THROW(Vector2{}[2], std::out_of_range);
}

TEST(Vector4, NormalizeAndProject) {
  EXPECT_FLOAT_EQ((Vector4{1, 1, 1, 1}).Normalized().x, 0.5f);
  // The dot product 8 over the squared length 4 gives 2, and 2 times the axis is (0, 0, 0, 4).
  EXPECT_TRUE(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}) == Vector4(0, 0, 0, 4));
  EXPECT_TRUE(Vector4::Lerp({}, {2, 2, 2, 2}, 0.5f) == Vector4::One());
}

TEST(Color, BytesLerpAndEquality) {
  // 51 / 255 is 0.2, and an alpha left out means opaque.
  EXPECT_TRUE(Color::FromBytes(255, 0, 51) == Color(1, 0, 0.2f, 1));
  EXPECT_TRUE(Color::FromBytes(300, -5, 0, 128) == Color(1, 0, 0, 128 / 255.0f));  // clamped
  EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 3.0f) == Color::White());
  // Colours multiply component by component, alpha included.
  EXPECT_TRUE(Color::Red() * Color::Gray() == Color(0.5f, 0, 0, 1));
  EXPECT_TRUE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.3f + 5e-6f));
  EXPECT_FALSE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.30002f));
  EXPECT_EQ(Color::Clear().a, 0.0f);
}

}  // namespace
}  // namespace vex

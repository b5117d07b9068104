/*
 * Checks the quaternion operations against answers reached another way: products of single-axis
 * turns, the matrix of the same rotation, known directions and the operations' own inverses. Most
 * comparisons go through two helpers for angles or through the tolerant ExpectNear. Where
 * operator== is used it asks for the same rotation, since it ignores sign and length, so tests
 * that care about the components or the length look at those directly. Angles are in degrees
 * throughout, and a product applies its right-hand factor first.
 */
#include "engine/math/quaternion.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/matrix4x4.hpp"
#include "tests/support/math_expectations.hpp"

namespace vex {
namespace {

using testing::ExpectNear;

// Angles compared on the circle, so 359.9999 and 0 count as equal.
void ExpectSameAngles(const Vector3& actual, const Vector3& expected, float tolerance = 2e-3f) {
  // DeltaAngle leaves just the difference in the failure message, so the raw angle is streamed
  // after it.
  EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0.0f, tolerance) << actual.x;
  EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0.0f, tolerance) << actual.y;
  EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0.0f, tolerance) << actual.z;
}

// The range is half open: 0 is accepted and 360 is not, so each direction has one way to be
// written. A NaN fails both comparisons too.
void ExpectInDegreeRange(const Vector3& angles) {
  for (float angle : {angles.x, angles.y, angles.z}) {
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
}

TEST(QuaternionEuler, AppliesRollThenPitchThenYaw) {
  const Vector3 e{30.0f, 45.0f, 60.0f};
  // The rightmost factor acts first on a vector, so this turns about forward (z), then right (x),
  // then up (y). Swapping any two factors gives another rotation for these angles.
  const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                              Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
  // Sign is ignored by this comparison; the next test holds the components themselves to the
  // product.
  EXPECT_TRUE(Quaternion::Euler(e) == composed);
  // Left-handed, y up: a positive yaw turns forward toward right, a positive pitch looks down.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  // Fixes the sign of roll: a positive one carries right to up.
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionEuler, AnglesOfZeroLeaveTheOtherTurnsExactlyAsComposed) {
  // A zero angle's turn is skipped: every component must still be the full product's, exactly.
  const Vector3 cases[] = {{0, 0, 0},       {37.5f, 0, 0},    {0, -21.f, 0},   {0, 0, 12.25f},
                           {250.f, 8.f, 0}, {-33.f, 0, 71.f}, {0, 190.f, -4.f}};
  // The seven cases are every pattern with at least one zero: all three, each pair and each single
  // angle. A shortcut taken for any of them is therefore compared once with the full product.
  for (const Vector3& e : cases) {
    const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                Quaternion::AngleAxis(e.z, Vector3::Forward());
    const Quaternion euler = Quaternion::Euler(e);
    // EXPECT_EQ on floats allows no rounding, though 0 and -0 still count as equal.
    EXPECT_EQ(euler.x, composed.x) << e.x << ' ' << e.y << ' ' << e.z;
    EXPECT_EQ(euler.y, composed.y) << e.x << ' ' << e.y << ' ' << e.z;
    EXPECT_EQ(euler.z, composed.z) << e.x << ' ' << e.y << ' ' << e.z;
    EXPECT_EQ(euler.w, composed.w) << e.x << ' ' << e.y << ' ' << e.z;
  }
}

TEST(QuaternionEuler, RoundTripsOverATableOfAngles) {
  // Pitch strictly inside (-90, 90) (mod 360) has one Euler triple, which must come back.
  const Vector3 table[] = {
      {0, 0, 0},           {10, 20, 30},     {-10, -20, -30}, {45, 180, 270},    {89, 0, 0},
      {-89, 359, 1},       {0, 0, 180},      {0, 180, 0},     {30, -170, 175},   {80, 300, 200},
      {1e-3f, 0, 359.99f}, {-45, 725, -725}, {60, 90, 90},    {0.5f, 0.5f, 0.5f}};
  for (const Vector3& angles : table) {
    // Inputs may lie outside one turn while the result may not: (-45, 725, -725) should read back
    // as about (315, 5, 355). That is why the range is checked first and the values are then
    // compared on the circle.
    const Vector3 back = Quaternion::Euler(angles).EulerAngles();
    ExpectInDegreeRange(back);
    ExpectSameAngles(back, angles);
  }
}

TEST(QuaternionEuler, EveryRotationReadsBackToAnEquivalentTriple) {
  // Pitch outside (-90, 90) and gimbal lock have other triples; they must give the rotation.
  const Vector3 table[] = {{90, 0, 0},   {-90, 0, 0}, {90, 30, 40},   {270, 10, 0},
                           {120, 45, 0}, {180, 0, 0}, {200, 100, 50}, {-90, -60, 15}};
  // Pitch 120 with yaw 45 is the same rotation as pitch 60, yaw 225, roll 180. At pitch 90 yaw and
  // roll turn about one line and just their difference counts, so (90, 30, 40) equals (90, 350,
  // 0). Comparing triples would reject such correct answers.
  for (const Vector3& angles : table) {
    const Quaternion q = Quaternion::Euler(angles);
    const Vector3 back = q.EulerAngles();
    ExpectInDegreeRange(back);
    // Rebuilds a rotation from the triple and measures the angle left between the two, in degrees.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.01f)
        << angles.x << " " << angles.y << " " << angles.z;
  }
}

TEST(QuaternionEuler, TinyNegativeAnglesReadAsZeroNotThreeSixty) {
  // Adding 360 to -1e-5 rounds to exactly 360 in a float, because neighbouring values there are
  // about 3e-5 apart. A plain wrap into the range would therefore break its upper bound.
  const Vector3 back = Quaternion::Euler(-1e-5f, -1e-5f, -1e-5f).EulerAngles();
  ExpectInDegreeRange(back);
}

TEST(QuaternionRotate, MatchesTheMatrixOfTheSameRotation) {
  // The axes passed to AngleAxis are not unit length, so the rotations are right only if the axis
  // is normalized on the way in. The angles include a half turn, where w is about 0.
  const Quaternion rotations[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-75, 190, 5),
                                  Quaternion::AngleAxis(180, {1, 1, 0}),
                                  Quaternion::AngleAxis(33, {0.2f, -1, 0.4f})};
  const Vector3 points[] = {{1, 0, 0}, {0, 2, 0}, {0, 0, -3}, {1.5f, -2.5f, 4}};
  for (const Quaternion& q : rotations) {
    const Matrix4x4 m = Matrix4x4::Rotate(q);
    for (const Vector3& p : points) {
      // Directions skip the matrix's translation. Points include it, so the second check takes {5,
      // 6, 7} off again before comparing.
      ExpectNear(q * p, m.MultiplyVector(p));
      ExpectNear(q * p,
                 Matrix4x4::TRS({5, 6, 7}, q, Vector3::One()).MultiplyPoint(p) - Vector3{5, 6, 7});
    }
  }
}

TEST(QuaternionRotate, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(25, -140, 70);
  const Vector3 p{3, -1, 2};
  // The brackets matter: the vector is turned first and the result is then turned back.
  ExpectNear(Quaternion::Inverse(q) * (q * p), p);
  EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::Identity());
  // A non-unit quaternion still has an exact inverse.
  const Quaternion scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
  // Doubling the components makes the squared length 4, so a bare conjugate in place of the
  // inverse would give w = 4 here. Comparing with Identity() would miss that, because == ignores
  // length.
  const Quaternion product = scaled * Quaternion::Inverse(scaled);
  EXPECT_NEAR(product.w, 1.0f, 1e-5f);
}

TEST(QuaternionLook, LookRotationPointsForwardAndKeepsUpRight) {
  // Points partly downwards, so the rotation needs pitch as well as yaw.
  const Vector3 forward = Vector3{1, -0.5f, 2}.Normalized();
  const Quaternion q = Quaternion::LookRotation(forward);
  ExpectNear(q * Vector3::Forward(), forward);
  EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);  // no roll
  // A level right vector is also what an upside-down view has; this rules that one out.
  EXPECT_GT((q * Vector3::Up()).y, 0.0f);

  // Exactly backwards is a half turn: w = 0 must not break the extraction.
  ExpectNear(Quaternion::LookRotation(Vector3::Back()) * Vector3::Forward(), Vector3::Back());
  // Degenerate inputs fall back instead of giving NaN.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
  // Forward lies along the usual up direction here, so their cross product is zero and gives no
  // right vector. Just the direction is checked, since no roll is more correct than another.
  ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(QuaternionLook, FromToRotationTurnsOneDirectionOntoTheOther) {
  // Opposite directions also have a zero cross product, so the pair names no axis and one must be
  // picked. The two opposite pairs lie along different axes, so a single fixed choice of axis
  // cannot serve both.
  const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}},
                              {{1, 2, 3}, {-2, 0.5f, 1}},
                              {{0, 0, 1}, {0, 0, -1}},  // opposite
                              {{1, 0, 0}, {-1, 0, 0}},  // opposite along the fallback axis
                              {{0, 3, 0}, {0, 1, 0}}};  // same
  for (const auto& pair : pairs) {
    const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
    // The inputs have various lengths, which a rotation cannot change, so both sides are
    // normalized and directions alone are compared.
    ExpectNear(q * pair[0].Normalized(), pair[1].Normalized());
    // The squared length must be 1, or turning a vector by the result could also stretch it.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

TEST(QuaternionBlend, SlerpAndLerpFollowTheShorterArc) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  const Quaternion bNegated{-b.x, -b.y, -b.z, -b.w};
  // A quaternion and its negation are one rotation, yet their dot products with a have opposite
  // signs. Blending without flipping one of them would go through yaw 180 for one of the targets
  // instead of through 0.
  for (const Quaternion& target : {b, bNegated}) {
    // Slerp's yaw is compared as a plain number, so 359.999 would fail; Lerp's is compared on the
    // circle.
    EXPECT_NEAR(Quaternion::Slerp(a, target, 0.5f).EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, Quaternion::Lerp(a, target, 0.5f).EulerAngles().y), 0.0f,
                1e-3f);
  }
  EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);  // clamped
  // The short way from 10 to 350 is -20 degrees, so twice that distance ends at 10 - 40 = -30.
  EXPECT_NEAR(Mathf::DeltaAngle(0, Quaternion::SlerpUnclamped(a, b, 2.0f).EulerAngles().y), -30.0f,
              1e-2f);
  EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-3f);
}

TEST(QuaternionBlend, RotateTowardsStepsByAtMostTheLimit) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  // The third argument is a limit in degrees: 30 of the 90 are taken.
  EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
  // A limit beyond the remaining 90 degrees must stop at the target, not pass it.
  EXPECT_TRUE(Quaternion::RotateTowards(from, to, 120) == to);
  // The angle left is 0 here, so a step worked out as limit over angle would divide by zero.
  EXPECT_TRUE(Quaternion::RotateTowards(to, to, 5) == to);
}

TEST(QuaternionEquality, SameRotationWhateverTheSignOrLength) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(q == (Quaternion{-q.x, -q.y, -q.z, -q.w}));
  EXPECT_TRUE(q == (Quaternion{q.x * 3, q.y * 3, q.z * 3, q.w * 3}));
  // One degree of pitch, yaw or roll is a real difference, so the tolerance has to stay well below
  // it.
  EXPECT_FALSE(q == Quaternion::Euler(10, 21, 30));
  // A zero quaternion has no length to divide by, so identity stands in for it.
  EXPECT_TRUE(Quaternion::Normalize({0, 0, 0, 0}) == Quaternion::Identity());
}

}  // namespace
}  // namespace vex

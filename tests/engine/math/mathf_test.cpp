/*
 * Fixes the exact results of the scalar helpers at the inputs where a plain cast, library call or
 * formula would differ or be undefined. Rounding sends halves to the even neighbour, and
 * conversions to int saturate, with NaN and both infinities giving the minimum. Angle helpers work
 * on the shortest turn in the range above -180 up to and including 180. Most groups run a table of
 * cases through one function and print the input on failure.
 */
#include "engine/math/mathf.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vex {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    std::int32_t expected;
  };
  // 0.49999997f catches rounding done as floor(x + 0.5): that sum is already 1.0 in single
  // precision. Near 1e9 floats are 64 apart, so the large case must come through unchanged.
  const Case cases[] = {{0.5f, 0},
                        {1.5f, 2},
                        {2.5f, 2},
                        {3.5f, 4},
                        {-0.5f, 0},
                        {-1.5f, -2},
                        {-2.5f, -2},
                        {0.49999997f, 0},
                        {-0.49999997f, 0},
                        {2.5000002f, 3},
                        {1e9f + 64.0f, 1000000064},
                        {-7.0f, -7}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    // Equality treats -0 and 0 as the same, so the sign of a zero result is not checked here.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
  }
  EXPECT_EQ(Mathf::Round(2.5), 2.0);
  EXPECT_EQ(Mathf::Round(-3.5), -4.0);
}

TEST(MathfRounding, ConversionsSaturateInsteadOfOverflowing) {
  struct Case {
    float value;
    std::int32_t expected;
  };
  // Finite values out of range go to the nearer end, but positive infinity goes to the minimum,
  // just as NaN does. Values in range drop their fraction towards zero.
  const Case cases[] = {{kNaN, kIntMin},
                        {kInf, kIntMin},
                        {-kInf, kIntMin},
                        {3e9f, kIntMax},
                        {-3e9f, kIntMin},
                        {2147483648.0f, kIntMax},
                        {-2147483648.0f, kIntMin},
                        {2147483520.0f, 2147483520},  // the largest float below 2^31
                        {-1.9f, -1},
                        {1.9f, 1}};
  for (const Case& c : cases) EXPECT_EQ(Mathf::SaturatingToInt(c.value), c.expected) << c.value;

  // The fraction goes first: 2147483647.9 truncates to 2147483647, which still fits.
  EXPECT_EQ(Mathf::SaturatingToInt(2147483647.9), kIntMax);
  EXPECT_EQ(Mathf::SaturatingToInt(-2147483648.9), kIntMin);
  EXPECT_EQ(Mathf::SaturatingToInt(std::numeric_limits<double>::quiet_NaN()), kIntMin);

  EXPECT_EQ(Mathf::RoundToInt(kNaN), kIntMin);
  EXPECT_EQ(Mathf::CeilToInt(kInf), kIntMin);
  EXPECT_EQ(Mathf::FloorToInt(-kInf), kIntMin);
  // 1e20 is finite, so it clamps to the maximum, unlike the infinity above.
  EXPECT_EQ(Mathf::CeilToInt(1e20f), kIntMax);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(74.0001f), 75);
}

TEST(MathfRounding, ProductIsTakenInSinglePrecisionThenRoundedHalfToEven) {
  // Time-of-day bonuses: 15 x 1.1 is 16.5000004 in exact arithmetic but 16.5 as a float.
  EXPECT_EQ(Mathf::RoundProductToInt(15.0f, 1.1f), 16);
  EXPECT_EQ(Mathf::RoundProductToInt(25.0f, 1.1f), 28);
  // 35 x 1.1f is slightly over 38.5 in exact arithmetic and would round to 39; as a float product
  // it is exactly 38.5, and the tie goes to 38.
  EXPECT_EQ(Mathf::RoundProductToInt(35.0f, 1.1f), 38);
  EXPECT_EQ(Mathf::RoundProductToInt(25.0f, 1.2f), 30);
  EXPECT_EQ(Mathf::RoundProductToInt(3e9f, 1.0f), kIntMax);
  EXPECT_EQ(Mathf::RoundProductToInt(kInf, 0.0f), kIntMin);  // NaN product
}

TEST(MathfRounding, WrappingArithmeticWrapsLikeTwosComplement) {
  // Signed overflow is undefined in C++, so callers that want wrapping need these helpers and not
  // a plain + or *.
  EXPECT_EQ(Mathf::WrappingAdd(kIntMax, 1), kIntMin);
  EXPECT_EQ(Mathf::WrappingAdd(kIntMin, -1), kIntMax);
  EXPECT_EQ(Mathf::WrappingAdd(-5, 3), -2);
  // 2147483647 x 2 is 4294967294, which is 2 short of 2^32 and so wraps to -2.
  EXPECT_EQ(Mathf::WrappingMultiply(kIntMax, 2), -2);
  EXPECT_EQ(Mathf::WrappingMultiply(-7, 6), -42);
}

TEST(MathfAngles, DeltaAngleIsTheShortestTurnInHalfOpenRange) {
  struct Case {
    float current, target, expected;
  };
  // A half turn comes out as +180 whichever way it is asked for, so 0 to -180 gives 180 and not
  // -180.
  const Case cases[] = {{0, 90, 90},       {0, 270, -90},    {350, 10, 20},  {10, 350, -20},
                        {0, 180, 180},     {180, 0, 180},    {0, -180, 180}, {720, 30, 30},
                        {0, 1e-6f, 1e-6f}, {0, -1e-6f, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
    const float delta = Mathf::DeltaAngle(c.current, c.target);
    // Tested without tolerance, because the check above would accept a result slightly over 180.
    EXPECT_TRUE(delta > -180.0f && delta <= 180.0f) << delta;
  }
  EXPECT_FLOAT_EQ(Mathf::WrapAngle(190.0f), -170.0f);
  EXPECT_FLOAT_EQ(Mathf::WrapAngle(-180.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::WrapAngle(540.0f), 180.0f);
}

TEST(MathfAngles, MoveTowardsAngleTakesTheShortWayAndLandsExactly) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The turn left is 20, less than the step of 25, so the result is the target itself, not 15 and
  // not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 25.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 3.0f, 0.5f), 1.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 3.0f, 5.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -3.0f, 0.5f), 0.5f);
}

TEST(MathfScalars, RepeatPingPongAndModulo) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);  // no NaN from a zero length
  // The value climbs to 2 and comes back, with a period of 4: 3 is on the way down at 1, and 5 is
  // on the next climb, also at 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Modulo(-7.0f, 3.0f), -1.0f);  // sign of the dividend
  EXPECT_FLOAT_EQ(Mathf::Modulo(7.5f, 2.0f), 1.5f);
}

TEST(MathfScalars, RemainderOfTurnIsBitForBitTheLibraryRemainder) {
  // Just inside and on a whole turn either way, signed zeros, many turns, and the values with no
  // remainder: the shortcut must never give a different bit pattern from std::fmod.
  const float cases[] = {0.f,    -0.f,     1e-30f, 359.99997f, -359.99997f, 360.f, -360.f,
                         360.5f, -720.25f, 1e9f,   -1e9f,      kInf,        -kInf, kNaN};
  for (const float degrees : cases) {
    const float expected = std::fmod(degrees, 360.f);
    // Compared as bits because == cannot tell -0 from 0 and fails for NaN, which is what fmod
    // returns for the infinities.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Mathf::RemainderOfTurn(degrees)),
              std::bit_cast<std::uint32_t>(expected))
        << degrees;
  }
}

TEST(MathfScalars, InterpolationClampsWhereItShould) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  // Equal ends would divide by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  // With t = 0.25, 3t^2 - 2t^3 is 0.1875 - 0.03125 = 0.15625, so the result is 1.5625.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 10.0f * (3 * 0.0625f - 2 * 0.015625f));
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_FLOAT_EQ(Mathf::SignedSqrt(-4.0f), -2.0f);
  // The magnitude of the smallest int is one more than the largest int can hold, so it saturates.
  EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
}

TEST(MathfScalars, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // A gap of 0.5 at 1e6 is the same relative gap as 5e-7 at 1.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  // Next to zero a relative tolerance shrinks to nothing, so a tiny absolute one based on Epsilon
  // takes over; 1e-30 is already outside it.
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_FLOAT_EQ(Mathf::Deg2Rad, Mathf::kPi / 180.0f);
}

}  // namespace
}  // namespace vex

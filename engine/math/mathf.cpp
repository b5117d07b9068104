/*
 * Implements the wrapping, stepping and rounding helpers that need more than one expression. The
 * angle functions build on Repeat through DeltaAngle, and integer results pass through one
 * saturating conversion.
 */
#include "engine/math/mathf.hpp"

namespace vex::Mathf {

namespace {

template <typename Real>
Real RoundHalfToEven(Real value) {
  // value - trunc(value) is exact, so a tie is recognised exactly; halving is exact too.
  if (std::fabs(value - std::trunc(value)) == Real(0.5))
    return Real(2) * std::round(value / Real(2));
  // Plain round sends halves away from zero, which is why ties go the other way: 2.5 halves to
  // 1.25, rounds to 1 and doubles to 2.
  return std::round(value);
}

template <typename Real>
std::int32_t SaturateTowardZero(Real value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Must come first, or positive infinity would reach the next test and give kMax.
  if (!std::isfinite(value)) return kMin;
  // 2^31 is exact in both float and double; everything below it truncates into range.
  if (value >= Real(2147483648.0)) return kMax;
  if (value <= Real(-2147483648.0)) return kMin;
  return static_cast<std::int32_t>(value);
}

}  // namespace

float Repeat(float t, float length) {
  // Written as a negation so that a NaN length is caught too.
  if (!(length > 0.0f)) return 0.0f;
  // floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp absorbs
  // rounding error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  const float wrapped = Repeat(t, length * 2.0f);
  // For t = 7 and length 5, wrapped is 7 and the result is 5 - 2 = 3.
  return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float WrapAngle(float angle) {
  return DeltaAngle(0.0f, angle);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 with a step of 15 it is 365.
  return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
  // The subnormal floor lets two zeros pass the strict comparison.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Round(float value) {
  if (!std::isfinite(value)) return value;
  return RoundHalfToEven(value);
}

double Round(double value) {
  if (!std::isfinite(value)) return value;
  return RoundHalfToEven(value);
}

std::int32_t SaturatingToInt(float value) {
  return SaturateTowardZero(value);
}
std::int32_t SaturatingToInt(double value) {
  return SaturateTowardZero(value);
}

std::int32_t RoundProductToInt(float a, float b) {
  // Rounding to float first can decide a tie: 0.1f * 5 becomes exactly 0.5 and rounds to 0, while
  // a double product would lie just above 0.5 and give 1.
  const float product = a * b;
  return SaturatingToInt(Round(static_cast<double>(product)));
}

}  // namespace vex::Mathf

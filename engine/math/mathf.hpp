#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vex {

// Scalar helpers in single precision. Angles are in degrees unless a name says radians.
// Conversions to integers never use a plain cast of a float: out-of-range and non-finite values
// are undefined behaviour in C++, so every integer result goes through SaturatingToInt.
namespace Mathf {

inline constexpr float kPi = 3.14159265358979323846f;
// The same in double precision, for conversions worked out in double.
inline constexpr double kPiDouble = 3.14159265358979323846;
inline constexpr float Deg2Rad = kPi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / kPi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive (subnormal) float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

constexpr float Min(float a, float b) {
  return a < b ? a : b;
}
constexpr float Max(float a, float b) {
  return a > b ? a : b;
}
constexpr int Min(int a, int b) {
  return a < b ? a : b;
}
constexpr int Max(int a, int b) {
  return a > b ? a : b;
}
inline float Abs(float value) {
  return std::fabs(value);
}
// INT32_MIN has no positive counterpart; it gives INT32_MAX rather than overflowing.
constexpr int Abs(int value) {
  if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
  return value < 0 ? -value : value;
}
// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
// Where `value` lies between a and b as 0..1; 0 when a and b are equal.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
// Hermite ease between from and to: 3p^2 - 2p^3 on the clamped p.
constexpr float SmoothStep(float from, float to, float t) {
  const float p = Clamp01(t);
  const float eased = p * p * (3.0f - 2.0f * p);
  return from + (to - from) * eased;
}

inline float Floor(float value) {
  return std::floor(value);
}
inline float Ceil(float value) {
  return std::ceil(value);
}
inline float Sqrt(float value) {
  return std::sqrt(value);
}
// Square root that keeps the sign: -SignedSqrt(4) == SignedSqrt(-4) == -2.
inline float SignedSqrt(float value) {
  return value >= 0.0f ? std::sqrt(value) : -std::sqrt(-value);
}
inline float Pow(float base, float exponent) {
  return std::pow(base, exponent);
}
inline float Sin(float radians) {
  return std::sin(radians);
}
inline float Cos(float radians) {
  return std::cos(radians);
}
inline float Tan(float radians) {
  return std::tan(radians);
}
inline float Asin(float value) {
  return std::asin(value);
}
inline float Acos(float value) {
  return std::acos(value);
}
inline float Atan2(float y, float x) {
  return std::atan2(y, x);
}

// Remainder with the sign of the dividend (a float `%`); NaN when b is 0.
inline float Modulo(float a, float b) {
  return std::fmod(a, b);
}
// Modulo(degrees, 360), for an angle that keeps turning (a wheel's spin, every step): an angle
// within one turn is its own remainder, so the library call is made only past a whole turn.
inline float RemainderOfTurn(float degrees) {
  return std::abs(degrees) < 360.f ? degrees : std::fmod(degrees, 360.f);
}
// Wraps t into [0, length]; a length of 0 or less gives 0 instead of NaN.
float Repeat(float t, float length);
// Goes from 0 up to length and back again as t grows.
float PingPong(float t, float length);
// Shortest signed turn from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// The same angle expressed in (-180, 180].
float WrapAngle(float angle);

float MoveTowards(float current, float target, float maxDelta);
// MoveTowards for angles: takes the shortest way round and lands exactly on target.
float MoveTowardsAngle(float current, float target, float maxDelta);

// True when a and b differ by less than a millionth of the larger, or by a few subnormals.
bool Approximately(float a, float b);

// Nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
float Round(float value);
double Round(double value);

// Truncates toward zero; finite values beyond the int32 range clamp to its limits. NaN and both
// infinities give INT32_MIN, the value such conversions produce on the game's target hardware.
std::int32_t SaturatingToInt(float value);
std::int32_t SaturatingToInt(double value);
inline std::int32_t RoundToInt(float value) {
  return SaturatingToInt(Round(value));
}
inline std::int32_t FloorToInt(float value) {
  return SaturatingToInt(std::floor(value));
}
inline std::int32_t CeilToInt(float value) {
  return SaturatingToInt(std::ceil(value));
}
// a * b multiplied in single precision, widened to double and rounded with halves to even.
std::int32_t RoundProductToInt(float a, float b);

// Sums and products of counts and money that stop at the int32 limits instead of overflowing.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(sum);
}
constexpr std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  return product > INT32_MAX   ? INT32_MAX
         : product < INT32_MIN ? INT32_MIN
                               : static_cast<std::int32_t>(product);
}

// 32-bit two's-complement arithmetic that wraps on overflow instead of being undefined.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace Mathf
}  // namespace vex

#pragma once

#include <cmath>
#include <cstddef>

#include "engine/math/mathf.hpp"

namespace vex {

// A 2-D vector (screen and UI positions, sizes, touch deltas). Conversions to and from Vector3
// live in vector3.hpp.
struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  static constexpr Vector2 Left() { return {-1, 0}; }

  // Component by index, 0 = x and 1 = y; any other index throws std::out_of_range.
  float operator[](std::size_t index) const;
  float& operator[](std::size_t index);

  constexpr Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Unit vector in the same direction; the zero vector when the length is below 1e-5.
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
  }
  // Unsigned angle between the two in degrees, 0..180; 0 when either is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Angle from `from` to `to` in degrees, positive counter-clockwise.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static Vector2 Normalize(const Vector2& vector) { return vector.Normalized(); }
  // The vector turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
};

constexpr Vector2 operator+(Vector2 a, const Vector2& b) {
  return a += b;
}
constexpr Vector2 operator-(Vector2 a, const Vector2& b) {
  return a -= b;
}
constexpr Vector2 operator-(const Vector2& v) {
  return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
  return v *= s;
}
constexpr Vector2 operator*(float s, Vector2 v) {
  return v *= s;
}
constexpr Vector2 operator/(Vector2 v, float s) {
  return v /= s;
}
// Equal when the squared distance is below 1e-10, so rounding noise does not separate them.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  return (a - b).SqrMagnitude() < 1e-10f;
}

constexpr Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
constexpr Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

}  // namespace vex

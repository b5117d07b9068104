#pragma once

#include <cmath>
#include <cstddef>

#include "engine/math/mathf.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector_algorithms.hpp"

namespace vex {

// A 3-D vector. The world is left-handed: x right, y up, z forward.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // Implicit both ways, as UI and touch code mixes 2-D and 3-D positions freely. A 2-D vector
  // lands in the xy plane with z = 0; mixed arithmetic does not compile (ambiguous) on purpose.
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
  // Drops z.
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }

  // Component by index, 0..2 = x, y, z; any other index throws std::out_of_range.
  float operator[](std::size_t index) const;
  float& operator[](std::size_t index);

  constexpr Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // Unit vector in the same direction; the zero vector when the length is below 1e-5. Inline,
  // like the plane projection below: both are read by every wheel in every physics step.
  Vector3 Normalized() const;
  void Normalize() { *this = Normalized(); }

  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b);
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Steps from current toward target by at most maxDistanceDelta, landing exactly on target.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  // Unsigned angle in degrees, 0..180; 0 when the product of the lengths is below 1e-15.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle from `from` to `to` in degrees, negative when the turn is clockwise seen along -axis.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  // The part of vector lying in the plane through the origin with the given normal.
  static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
  // The part of vector along onNormal; zero when onNormal is zero.
  static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
  // Turns a toward b (t clamped 0..1) and blends the lengths, so directions sweep at an even
  // angular rate instead of cutting through the inside of the arc.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 Normalize(const Vector3& vector) { return vector.Normalized(); }
  // Mirrors direction off a plane with the given (unit) normal.
  static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    const float twiceDot = 2.0f * Dot(direction, normal);
    return {direction.x - twiceDot * normal.x, direction.y - twiceDot * normal.y,
            direction.z - twiceDot * normal.z};
  }
  // Critically damped follow of a target; the damping itself is described in smooth_damp.hpp.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector3 operator+(Vector3 a, const Vector3& b) {
  return a += b;
}
constexpr Vector3 operator-(Vector3 a, const Vector3& b) {
  return a -= b;
}
constexpr Vector3 operator-(const Vector3& v) {
  return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(Vector3 v, float s) {
  return v *= s;
}
constexpr Vector3 operator*(float s, Vector3 v) {
  return v *= s;
}
constexpr Vector3 operator/(Vector3 v, float s) {
  return v /= s;
}
// Equal when the squared distance is below 1e-10, so rounding noise does not separate them.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
  return (a - b).SqrMagnitude() < 1e-10f;
}

// Out of the class: ProjectOnPlane's operators are declared only after it, and inside the class
// its arithmetic would quietly go through the conversion to Vector2 instead.
inline Vector3 Vector3::Normalized() const {
  return vector_algorithms::Normalized(*this);
}

inline Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
  const float sqrLength = planeNormal.SqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return vector;
  return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

}  // namespace vex

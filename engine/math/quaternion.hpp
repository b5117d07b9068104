#pragma once

#include "engine/math/vector3.hpp"

namespace vex {

// A rotation. Every factory here (Euler, AngleAxis, LookRotation, FromToRotation, the blends,
// RotateTowards, matrix extraction) returns a unit quaternion, and operations that compose or
// apply rotations (operator*, rotating a vector) use the raw x, y, z, w as they are, without
// normalising on every use (a non-unit quaternion distorts the vectors it rotates). Operations that
// read a rotation back out (EulerAngles, Angle, equality) normalise first, so they give the
// rotation meant even after drift. Call Normalize after long chains of products or on values from
// outside.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // Rotation from angles in degrees, applied as roll about z first, then pitch about x, then
  // yaw about y: Euler(e) == AngleAxis(e.y, up) * AngleAxis(e.x, right) * AngleAxis(e.z, fwd).
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  // The angles Euler would need to build this rotation, each in [0, 360).
  Vector3 EulerAngles() const;

  // Rotation by `degrees` about `axis` (need not be unit length); identity for a zero axis.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible. A zero
  // forward gives identity; an up parallel to forward falls back to the shortest turn.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
  // Shortest rotation turning direction `from` onto direction `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Rotation with the given orthonormal basis as its right, up and forward axes.
  static Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward);

  // Exactly no turn, as an object set straight in its parent's frame is (the usual case): a
  // product with it would give the other factor back, so callers skip the product.
  constexpr bool IsExactlyIdentity() const { return x == 0.f && y == 0.f && z == 0.f && w == 1.f; }

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations, 0..180.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // The reverse rotation (conjugate over squared length, so exact for non-unit values too).
  // Inline: every inverse transform of a direction takes one.
  static constexpr Quaternion Inverse(const Quaternion& rotation) {
    const float sqrLength = Dot(rotation, rotation);
    if (sqrLength == 0.0f) return {0, 0, 0, 0};
    const float s = 1.0f / sqrLength;
    return {-rotation.x * s, -rotation.y * s, -rotation.z * s, rotation.w * s};
  }
  // Unit length; identity for a zero or non-finite quaternion, which names no rotation.
  static Quaternion Normalize(const Quaternion& rotation);
  Quaternion Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Spherical blend along the shorter arc, t clamped 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear blend along the shorter arc, t clamped 0..1: cheaper than Slerp, and the
  // same path at a slightly uneven rate.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from toward to by at most maxDegrees, landing exactly on to; negative turns away.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates a vector; v' = v + 2w(u x v) + 2u x (u x v) for u = (x, y, z).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

// Same rotation (q and -q are the same rotation) within the rounding of a unit quaternion.
bool operator==(const Quaternion& a, const Quaternion& b);

}  // namespace vex

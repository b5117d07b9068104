#pragma once

#include <cmath>
#include <cstddef>

#include "engine/math/mathf.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// A 4-D vector: matrix columns and rows, homogeneous points, shader parameters.
struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w = 0) : x(x), y(y), z(z), w(w) {}
  // Implicit like the Vector2/Vector3 pair: the missing components are 0, extra ones dropped.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  // Component by index, 0..3 = x, y, z, w; any other index throws std::out_of_range.
  float operator[](std::size_t index) const;
  float& operator[](std::size_t index);

  constexpr Vector4& operator+=(const Vector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(const Vector4& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Unit vector in the same direction; the zero vector when the length is below 1e-5.
  Vector4 Normalized() const;
  void Normalize() { *this = Normalized(); }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b);
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // The part of vector along onNormal; zero when onNormal is zero.
  static Vector4 Project(const Vector4& vector, const Vector4& onNormal);
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static Vector4 Normalize(const Vector4& vector) { return vector.Normalized(); }
};

constexpr Vector4 operator+(Vector4 a, const Vector4& b) {
  return a += b;
}
constexpr Vector4 operator-(Vector4 a, const Vector4& b) {
  return a -= b;
}
constexpr Vector4 operator-(const Vector4& v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
  return v *= s;
}
constexpr Vector4 operator*(float s, Vector4 v) {
  return v *= s;
}
constexpr Vector4 operator/(Vector4 v, float s) {
  return v /= s;
}
// Equal when the squared distance is below 1e-10, so rounding noise does not separate them.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace vex

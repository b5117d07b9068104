#pragma once

#include <cstddef>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

// A 4x4 matrix acting on column vectors (p' = M * p), so a TRS matrix applies scale, then
// rotation, then translation. Element mRC is row R, column C; the fields are laid out column
// after column, the order graphics APIs take, but callers read them by name or operator().
struct Matrix4x4 {
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  static Matrix4x4 Zero() { return {}; }
  static Matrix4x4 Identity();
  static Matrix4x4 Translate(const Vector3& offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);
  // Translation * rotation * scale.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

  // Element at (row, col), both 0..3; any other index throws std::out_of_range.
  float operator()(std::size_t row, std::size_t col) const;
  float& operator()(std::size_t row, std::size_t col);

  Vector4 GetColumn(std::size_t index) const;
  void SetColumn(std::size_t index, const Vector4& column);
  Vector4 GetRow(std::size_t index) const;
  void SetRow(std::size_t index, const Vector4& row);

  // Full transform with the perspective divide; a point on the w = 0 plane is returned
  // undivided rather than as infinities.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Affine transform of a point, ignoring the bottom row (cheaper; exact for TRS matrices).
  // Inline, as is the direction's below: transforms take them many times per physics step.
  constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  }
  // Transforms a direction: rotation and scale, no translation.
  constexpr Vector3 MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
  }

  // The inverse; the zero matrix when this one is singular, which has no inverse.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;

  Vector3 GetPosition() const { return {m03, m13, m23}; }
  // Scale of a TRS matrix: the lengths of the three axes. A mirrored matrix (negative
  // determinant) reports the mirror as a negative x scale, matching GetRotation.
  Vector3 GetScale() const;
  // Rotation of a TRS matrix with the scale taken out, as a unit quaternion. Any rotation,
  // including an exact half turn, gives a finite result; a zero-scale axis is rebuilt from
  // the other two, and with fewer than two usable axes the rotation is identity.
  Quaternion GetRotation() const;

  friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);

}  // namespace vex

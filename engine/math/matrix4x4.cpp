/*
 * Builds translation, rotation, scale and TRS matrices, applies and multiplies them, and inverts
 * them or takes them apart again. Access by a caller's index goes through CheckIndex and then the
 * kElements table, while the arithmetic names the fields directly. TRS scales the columns of a
 * rotation, and GetScale and GetRotation rely on that by reading the columns as scaled axes.
 */
#include "engine/math/matrix4x4.hpp"

#include <cmath>
#include <stdexcept>

namespace vex {

namespace {

using Element = float Matrix4x4::*;

// Element pointers by [row][col], so indexed access needs neither a switch nor pointer
// arithmetic across separate fields.
constexpr Element kElements[4][4] = {
    {&Matrix4x4::m00, &Matrix4x4::m01, &Matrix4x4::m02, &Matrix4x4::m03},
    {&Matrix4x4::m10, &Matrix4x4::m11, &Matrix4x4::m12, &Matrix4x4::m13},
    {&Matrix4x4::m20, &Matrix4x4::m21, &Matrix4x4::m22, &Matrix4x4::m23},
    {&Matrix4x4::m30, &Matrix4x4::m31, &Matrix4x4::m32, &Matrix4x4::m33},
};

// Has to run before kElements is read, as the lookup itself checks no bounds. The index is
// unsigned, so a caller's -1 arrives as a huge value and fails the same test.
void CheckIndex(std::size_t index) {
  if (index > 3) throw std::out_of_range("Matrix4x4 index out of range");
}

// Below this length an axis of a TRS matrix counts as squashed flat (scale 0).
constexpr float kFlatAxisLength = 1e-7f;

// The rotation part's axes with scale removed. Returns false when fewer than two axes are
// usable, so no rotation can be told.
bool UnitAxes(const Matrix4x4& m, Vector3 axes[3]) {
  // Column i is where the matrix sends unit axis i; in a TRS matrix its length is the size of that
  // axis's scale.
  Vector3 columns[3] = {{m.m00, m.m10, m.m20}, {m.m01, m.m11, m.m21}, {m.m02, m.m12, m.m22}};
  int flat = -1;
  int flatCount = 0;
  for (int i = 0; i < 3; ++i) {
    const float length = columns[i].Magnitude();
    if (!(length > kFlatAxisLength)) {  // also catches NaN
      flat = i;
      ++flatCount;
      continue;
    }
    axes[i] = columns[i] / length;
  }
  // A single usable axis leaves the turn about it open.
  if (flatCount > 1) return false;
  // The modulo keeps the cyclic order that gives the right sign: for flat = 1 the product is
  // axes[2] x axes[0], and z x x = y. A zero product, from parallel axes, leaves no rotation to
  // tell.
  if (flatCount == 1) {
    // Rebuild the squashed axis as the one completing a proper (unmirrored) basis.
    axes[flat] = Vector3::Cross(axes[(flat + 1) % 3], axes[(flat + 2) % 3]).Normalized();
    return axes[flat].SqrMagnitude() > 0.0f;
  }
  // A mirror shows as a negative determinant; put it on the x axis, as GetScale reports it.
  if (Vector3::Dot(Vector3::Cross(axes[0], axes[1]), axes[2]) < 0.0f) axes[0] = -axes[0];
  return true;
}

}  // namespace

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 m;
  m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
  Matrix4x4 m = Identity();
  m.m03 = offset.x;
  m.m13 = offset.y;
  m.m23 = offset.z;
  return m;
}

// Uses q as it is, so a q that is not of unit length can give distorted axes. A quarter turn about
// z has z = w = 0.7071, so zz = wz = 0.5, m00 = m11 = 0, m10 = 1 and m01 = -1: x turns onto y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 m;
  m.m00 = 1.0f - 2.0f * (yy + zz);
  m.m01 = 2.0f * (xy - wz);
  m.m02 = 2.0f * (xz + wy);
  m.m10 = 2.0f * (xy + wz);
  m.m11 = 1.0f - 2.0f * (xx + zz);
  m.m12 = 2.0f * (yz - wx);
  m.m20 = 2.0f * (xz - wy);
  m.m21 = 2.0f * (yz + wx);
  m.m22 = 1.0f - 2.0f * (xx + yy);
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  Matrix4x4 m;
  m.m00 = scale.x;
  m.m11 = scale.y;
  m.m22 = scale.z;
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  Matrix4x4 m = Rotate(rotation);
  // Scaling whole columns equals Rotate * Scale without a full product; scaling rows would apply
  // the scale after the rotation. The bottom row stays 0, 0, 0, 1, which MultiplyPoint3x4 counts
  // on.
  m.m00 *= scale.x;
  m.m10 *= scale.x;
  m.m20 *= scale.x;
  m.m01 *= scale.y;
  m.m11 *= scale.y;
  m.m21 *= scale.y;
  m.m02 *= scale.z;
  m.m12 *= scale.z;
  m.m22 *= scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

float Matrix4x4::operator()(std::size_t row, std::size_t col) const {
  CheckIndex(row);
  CheckIndex(col);
  return this->*kElements[row][col];
}

float& Matrix4x4::operator()(std::size_t row, std::size_t col) {
  CheckIndex(row);
  CheckIndex(col);
  return this->*kElements[row][col];
}

Vector4 Matrix4x4::GetColumn(std::size_t index) const {
  CheckIndex(index);
  return {this->*kElements[0][index], this->*kElements[1][index], this->*kElements[2][index],
          this->*kElements[3][index]};
}

void Matrix4x4::SetColumn(std::size_t index, const Vector4& column) {
  CheckIndex(index);
  this->*kElements[0][index] = column.x;
  this->*kElements[1][index] = column.y;
  this->*kElements[2][index] = column.z;
  this->*kElements[3][index] = column.w;
}

Vector4 Matrix4x4::GetRow(std::size_t index) const {
  CheckIndex(index);
  return {this->*kElements[index][0], this->*kElements[index][1], this->*kElements[index][2],
          this->*kElements[index][3]};
}

// MultiplyPoint3x4 leaves row 3 out, so changing that row from 0, 0, 0, 1 can make it differ from
// MultiplyPoint.
void Matrix4x4::SetRow(std::size_t index, const Vector4& row) {
  CheckIndex(index);
  this->*kElements[index][0] = row.x;
  this->*kElements[index][1] = row.y;
  this->*kElements[index][2] = row.z;
  this->*kElements[index][3] = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector3 affine = MultiplyPoint3x4(p);
  // A TRS matrix gives w = 1, and the divide changes nothing. An identity whose bottom row is
  // replaced by 0, 0, 1, 0 takes (2, 4, 2) to w = 2 and so to (1, 2, 1).
  const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  if (w == 0.0f) return affine;
  return affine / w;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 t;
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t col = 0; col < 4; ++col) t.*kElements[col][row] = this->*kElements[row][col];
  }
  return t;
}

float Matrix4x4::Determinant() const {
  // Expansion by 2x2 minors of the top two and bottom two rows.
  const double s0 = double(m00) * m11 - double(m10) * m01;
  // Each s minor is later multiplied by the c minor of the other two columns, and their indices
  // add up to 5: s0 covers columns 0 and 1, c5 columns 2 and 3. Widening one factor makes the
  // product run in double, where two floats multiply exactly.
  const double s1 = double(m00) * m12 - double(m10) * m02;
  const double s2 = double(m00) * m13 - double(m10) * m03;
  const double s3 = double(m01) * m12 - double(m11) * m02;
  const double s4 = double(m01) * m13 - double(m11) * m03;
  const double s5 = double(m02) * m13 - double(m12) * m03;
  const double c5 = double(m22) * m33 - double(m32) * m23;
  const double c4 = double(m21) * m33 - double(m31) * m23;
  const double c3 = double(m21) * m32 - double(m31) * m22;
  const double c2 = double(m20) * m33 - double(m30) * m23;
  const double c1 = double(m20) * m32 - double(m30) * m22;
  const double c0 = double(m20) * m31 - double(m30) * m21;
  // Scale(2, 3, 4) leaves s0 = 6 and c5 = 4, giving 24. Narrowing can turn a tiny result into 0: a
  // scale of 1e-16 on each axis has determinant 1e-48, which Inverse, working in double, still
  // inverts.
  return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Same 2x2 minors as Determinant, in double precision so that small scales keep their digits.
  const double a00 = m00, a01 = m01, a02 = m02, a03 = m03;
  const double a10 = m10, a11 = m11, a12 = m12, a13 = m13;
  const double a20 = m20, a21 = m21, a22 = m22, a23 = m23;
  const double a30 = m30, a31 = m31, a32 = m32, a33 = m33;
  const double s0 = a00 * a11 - a10 * a01;
  const double s1 = a00 * a12 - a10 * a02;
  const double s2 = a00 * a13 - a10 * a03;
  const double s3 = a01 * a12 - a11 * a02;
  const double s4 = a01 * a13 - a11 * a03;
  const double s5 = a02 * a13 - a12 * a03;
  const double c5 = a22 * a33 - a32 * a23;
  const double c4 = a21 * a33 - a31 * a23;
  const double c3 = a21 * a32 - a31 * a22;
  const double c2 = a20 * a33 - a30 * a23;
  const double c1 = a20 * a32 - a30 * a22;
  const double c0 = a20 * a31 - a30 * a21;
  const double determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Tests for exactly zero, with no tolerance, so a nearly singular matrix is still inverted.
  // Infinite or NaN elements make the determinant non-finite and end here too.
  if (determinant == 0.0 || !std::isfinite(determinant)) return Zero();
  const double k = 1.0 / determinant;

  Matrix4x4 r;
  // Each element is a signed 3x3 minor taken at the transposed position, over the determinant.
  // Scale(2, 4, 5) has determinant 40, so m00 = 4 * 5 / 40 = 0.5; a translation by x = 3 gives s4
  // = -3 and m03 = -3.
  r.m00 = static_cast<float>((a11 * c5 - a12 * c4 + a13 * c3) * k);
  r.m01 = static_cast<float>((-a01 * c5 + a02 * c4 - a03 * c3) * k);
  r.m02 = static_cast<float>((a31 * s5 - a32 * s4 + a33 * s3) * k);
  r.m03 = static_cast<float>((-a21 * s5 + a22 * s4 - a23 * s3) * k);
  r.m10 = static_cast<float>((-a10 * c5 + a12 * c2 - a13 * c1) * k);
  r.m11 = static_cast<float>((a00 * c5 - a02 * c2 + a03 * c1) * k);
  r.m12 = static_cast<float>((-a30 * s5 + a32 * s2 - a33 * s1) * k);
  r.m13 = static_cast<float>((a20 * s5 - a22 * s2 + a23 * s1) * k);
  r.m20 = static_cast<float>((a10 * c4 - a11 * c2 + a13 * c0) * k);
  r.m21 = static_cast<float>((-a00 * c4 + a01 * c2 - a03 * c0) * k);
  r.m22 = static_cast<float>((a30 * s4 - a31 * s2 + a33 * s0) * k);
  r.m23 = static_cast<float>((-a20 * s4 + a21 * s2 - a23 * s0) * k);
  r.m30 = static_cast<float>((-a10 * c3 + a11 * c1 - a12 * c0) * k);
  r.m31 = static_cast<float>((a00 * c3 - a01 * c1 + a02 * c0) * k);
  r.m32 = static_cast<float>((-a30 * s3 + a31 * s1 - a32 * s0) * k);
  r.m33 = static_cast<float>((a20 * s3 - a21 * s1 + a22 * s0) * k);
  return r;
}

// Lengths carry no sign, so only the determinant's sign can be recovered. An unrotated scale of
// (1, 1, -1) reads back as (-1, 1, 1), with a half turn about y from GetRotation; together they
// rebuild the same matrix.
Vector3 Matrix4x4::GetScale() const {
  const Vector3 axisX{m00, m10, m20}, axisY{m01, m11, m21}, axisZ{m02, m12, m22};
  const float mirror = Vector3::Dot(Vector3::Cross(axisX, axisY), axisZ) < 0.0f ? -1.0f : 1.0f;
  return {mirror * axisX.Magnitude(), axisY.Magnitude(), axisZ.Magnitude()};
}

Quaternion Matrix4x4::GetRotation() const {
  Vector3 axes[3];
  // A quaternion cannot hold a mirror, so UnitAxes has already taken it out. On false the axes may
  // be only partly filled and are not used.
  if (!UnitAxes(*this, axes)) return Quaternion::Identity();
  return Quaternion::FromAxes(axes[0], axes[1], axes[2]);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // Written out: this runs for every transform whose parent moved.
  Matrix4x4 r;
  // Row of a times column of b, so the product applies b first: Translate by 1 times Scale by 2
  // takes x = 3 to 7, the swapped product takes it to 8.
  r.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20 + a.m03 * b.m30;
  r.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21 + a.m03 * b.m31;
  r.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22 + a.m03 * b.m32;
  r.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03 * b.m33;
  r.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20 + a.m13 * b.m30;
  r.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
  r.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
  r.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
  r.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20 + a.m23 * b.m30;
  r.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
  r.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
  r.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
  r.m30 = a.m30 * b.m00 + a.m31 * b.m10 + a.m32 * b.m20 + a.m33 * b.m30;
  r.m31 = a.m30 * b.m01 + a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
  r.m32 = a.m30 * b.m02 + a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
  r.m33 = a.m30 * b.m03 + a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
  return r;
}

// Returns w undivided, unlike MultiplyPoint. An input w of 1 adds the translation column, 0 leaves
// it out.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

}  // namespace vex

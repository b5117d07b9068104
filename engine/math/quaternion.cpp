#include "engine/math/quaternion.hpp"

#include <cmath>

#include "engine/math/mathf.hpp"

namespace vex {

namespace {

// Rotation by `radians` about a unit axis.
Quaternion AxisRotation(float radians, const Vector3& unitAxis) {
  const float half = radians * 0.5f;
  const float s = std::sin(half);
  return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

// Degrees in [0, 360). Adding 360 to a tiny negative angle rounds to 360 itself in single
// precision, which must read as 0.
float PositiveDegrees(double radians) {
  float degrees = static_cast<float>(radians * (180.0 / Mathf::kPiDouble));
  if (degrees < 0.0f) degrees += 360.0f;
  if (degrees >= 360.0f) degrees = 0.0f;
  return degrees;
}

}  // namespace

Quaternion Quaternion::Euler(const Vector3& degrees) {
  // A turn by 0 is the identity, and a product with the identity would give the other turn back.
  // Most turns have no roll (a wheel's spin and steer, a car righted on the road), a wheel that
  // does not steer has no yaw, and a body that only leans has neither yaw nor pitch.
  Quaternion turn =
      degrees.x == 0.f ? Identity() : AxisRotation(degrees.x * Mathf::Deg2Rad, Vector3::Right());
  if (degrees.y != 0.f) turn = AxisRotation(degrees.y * Mathf::Deg2Rad, Vector3::Up()) * turn;
  if (degrees.z != 0.f) turn = turn * AxisRotation(degrees.z * Mathf::Deg2Rad, Vector3::Forward());
  return turn;
}

Vector3 Quaternion::EulerAngles() const {
  // Read the rotation matrix of R = Ry(yaw) * Rx(pitch) * Rz(roll) in double precision:
  //   m12 = -sin(pitch), (m02, m22) = cos(pitch) * (sin(yaw), cos(yaw)),
  //   (m10, m11) = cos(pitch) * (sin(roll), cos(roll)).
  const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (length == 0.0 || !std::isfinite(length)) return Vector3::Zero();
  const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

  const double cosPitch = std::hypot(m02, m22);
  const double pitch = std::atan2(-m12, cosPitch);
  double yaw = 0.0;
  double roll = 0.0;
  if (cosPitch > 1e-6) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis. Put it all in yaw;
    // with roll 0 the matrix gives (m00, m20) = (cos(yaw), -sin(yaw)).
    yaw = std::atan2(-m20, m00);
  }
  return {PositiveDegrees(pitch), PositiveDegrees(yaw), PositiveDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unitAxis = axis.Normalized();
  if (unitAxis.SqrMagnitude() == 0.0f) return Identity();
  return AxisRotation(degrees * Mathf::Deg2Rad, unitAxis);
}

Quaternion Quaternion::FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
  // The axes are the columns of a rotation matrix. Take the square root from the largest of
  // w, x, y, z so that it never comes near zero: an exact half turn has w = 0 and would give a
  // division by zero through the trace alone.
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;  // 4w
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;  // 4x
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;  // 4y
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;  // 4z
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 unitForward = forward.Normalized();
  if (unitForward.SqrMagnitude() == 0.0f) return Identity();
  const Vector3 right = Vector3::Cross(up, unitForward).Normalized();
  if (right.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), unitForward);
  return FromAxes(right, Vector3::Cross(unitForward, right), unitForward);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  const float cosine = Vector3::Dot(a, b);
  if (cosine < -0.999999f) {
    // Opposite directions: half a turn about any axis at right angles to `from`.
    Vector3 axis = Vector3::Cross(a, Vector3::Right());
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::Up());
    const Vector3 unitAxis = axis.Normalized();
    return {unitAxis.x, unitAxis.y, unitAxis.z, 0.0f};
  }
  // (a x b, 1 + a.b) is, up to its length, the rotation by the angle between a and b.
  const Vector3 axis = Vector3::Cross(a, b);
  return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float cosine = Mathf::Min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
  return cosine > 1.0f - 1e-6f ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& rotation) {
  const float length = std::sqrt(Dot(rotation, rotation));
  if (length < Mathf::Epsilon || !std::isfinite(length)) return Identity();
  return {rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion target = b;
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {  // q and -q are one rotation: go the shorter way
    target = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float weightA = 1.0f - t;
  float weightB = t;
  if (cosine < 0.9995f) {
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    weightA = std::sin((1.0f - t) * angle) / sine;
    weightB = std::sin(t * angle) / sine;
  }
  return Normalize({a.x * weightA + target.x * weightB, a.y * weightA + target.y * weightB,
                    a.z * weightA + target.z * weightB, a.w * weightA + target.w * weightB});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float weightA = 1.0f - t;
  const float weightB = t * sign;
  return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                    a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return Normalize(to);
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

bool operator==(const Quaternion& a, const Quaternion& b) {
  return std::fabs(Quaternion::Dot(Quaternion::Normalize(a), Quaternion::Normalize(b))) >
         1.0f - 1e-6f;
}

}  // namespace vex

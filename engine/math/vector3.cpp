/*
 * Carries the 3-D vector's larger functions: shared templates do the stepping, projecting and
 * clamping, while angles and the spherical blend are computed here. Slerp splits both inputs into
 * length and direction, turns one direction toward the other and scales the result by the blended
 * length. Inputs with no usable direction are blended straight instead.
 */
#include "engine/math/vector3.hpp"

#include <stdexcept>

#include "engine/math/vector_algorithms.hpp"

namespace vex {

float Vector3::operator[](std::size_t index) const {
  // Reading only, so the writable accessor serves both.
  return const_cast<Vector3&>(*this)[index];
}

float& Vector3::operator[](std::size_t index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      throw std::out_of_range("Vector3 index out of range");
  }
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
  return (a - b).Magnitude();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
  return vector_algorithms::MoveTowards(current, target, maxDistanceDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-15f) return 0.0f;
  const float cosine = Mathf::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // Cross(from, to) points along the axis for a positive turn: Right to Up gives (0, 0, 1), so +90
  // about Forward and -90 about Back.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
  return vector_algorithms::Project(vector, onNormal);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);

  const Vector3 directionA = a / lengthA;
  const Vector3 directionB = b / lengthB;
  const float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
  // Almost equal directions have a cross product near zero, too short to give a turning axis.
  if (angle < 1e-5f) return LerpUnclamped(directionA, directionB, t).Normalized() * length;

  // Rotate directionA toward directionB inside their common plane. Opposite directions have no
  // common plane; any axis at right angles to directionA serves.
  Vector3 axis = Cross(directionA, directionB);
  if (axis.SqrMagnitude() < 1e-12f) {
    // The product with Right would itself vanish when directionA lies close to the x axis, so Up
    // takes over there.
    axis = Cross(directionA, std::fabs(directionA.x) < 0.9f ? Right() : Up());
  }
  const Vector3 inPlane = Cross(axis.Normalized(), directionA);  // at right angles, in the plane
  const float turned = angle * t;
  // Halfway from (1, 0, 0) to (-3, 0, 0), axis is (0, 0, 1) and inPlane (0, 1, 0); a 90 degree
  // turn at length 2 gives about (0, 2, 0).
  return (directionA * std::cos(turned) + inPlane * std::sin(turned)) * length;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
  return vector_algorithms::ClampMagnitude(vector, maxLength);
}

}  // namespace vex

#include "engine/math/vector4.hpp"

#include <stdexcept>

namespace vex {

float Vector4::operator[](std::size_t index) const {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw std::out_of_range("Vector4 index out of range");
  }
}

float& Vector4::operator[](std::size_t index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      throw std::out_of_range("Vector4 index out of range");
  }
}

Vector4 Vector4::Normalized() const {
  const float length = Magnitude();
  return length > 1e-5f ? *this / length : Zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
  return (a - b).Magnitude();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
  const Vector4 toTarget = target - current;
  const float sqrDistance = toTarget.SqrMagnitude();
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& vector, const Vector4& onNormal) {
  const float sqrLength = onNormal.SqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return Zero();
  return onNormal * (Dot(vector, onNormal) / sqrLength);
}

}  // namespace vex

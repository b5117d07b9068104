/*
 * Gives the 2-D vector the functions its header only declares: indexing and angles are worked out
 * here, while normalizing, stepping and clamping go to templates shared with the 3-D and 4-D
 * vectors.
 */
#include "engine/math/vector2.hpp"

#include <stdexcept>

#include "engine/math/vector_algorithms.hpp"

namespace vex {

float Vector2::operator[](std::size_t index) const {
  // Reading only, so the writable accessor serves both.
  return const_cast<Vector2&>(*this)[index];
}

float& Vector2::operator[](std::size_t index) {
  if (index == 0) return x;
  if (index == 1) return y;
  throw std::out_of_range("Vector2 index out of range");
}

Vector2 Vector2::Normalized() const {
  return vector_algorithms::Normalized(*this);
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
  return (a - b).Magnitude();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
  return vector_algorithms::MoveTowards(current, target, maxDistanceDelta);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can carry the quotient slightly past 1 for parallel vectors, where acos would return
  // NaN.
  const float cosine = Mathf::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // Positive when `to` lies counter-clockwise of `from`: (1, 0) to (0, 1) gives 1 * 1 - 0 * 0 = 1,
  // hence +90.
  const float cross = from.x * to.y - from.y * to.x;
  return Angle(from, to) * Mathf::Sign(cross);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
  return vector_algorithms::ClampMagnitude(vector, maxLength);
}

}  // namespace vex

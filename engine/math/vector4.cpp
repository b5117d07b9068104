/*
 * Supplies the 4-D vector's indexing and distance, and forwards normalizing, stepping and
 * projecting to the templates shared with the smaller vectors.
 */
#include "engine/math/vector4.hpp"

#include <stdexcept>

#include "engine/math/vector_algorithms.hpp"

namespace vex {

float Vector4::operator[](std::size_t index) const {
  // Reading only, so the writable accessor serves both.
  return const_cast<Vector4&>(*this)[index];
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
  return vector_algorithms::Normalized(*this);
}

// w counts like the other components: (0, 0, 0, 1) and (0, 0, 0, 0) are 1 apart.
float Vector4::Distance(const Vector4& a, const Vector4& b) {
  return (a - b).Magnitude();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
  return vector_algorithms::MoveTowards(current, target, maxDistanceDelta);
}

// onNormal need not be unit length: (3, 4, 0, 0) onto (2, 0, 0, 0) scales it by 6 / 4 = 1.5,
// giving (3, 0, 0, 0).
Vector4 Vector4::Project(const Vector4& vector, const Vector4& onNormal) {
  return vector_algorithms::Project(vector, onNormal);
}

}  // namespace vex

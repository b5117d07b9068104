#pragma once

#include <cmath>

#include "engine/math/mathf.hpp"

namespace vex::vector_algorithms {

// The algorithms Vector2, Vector3 and Vector4 share, written once for any of them: V has the
// arithmetic operators, Magnitude, SqrMagnitude, a static Zero and a static Dot.

// Zero below length 1e-5, so a tiny vector never turns into noise.
template <class V>
V Normalized(const V& vector) {
  const float length = vector.Magnitude();
  return length > 1e-5f ? vector / length : V::Zero();
}

// Moves by at most `maxDistanceDelta` towards `target`, landing on it when closer than that.
template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
  const V toTarget = target - current;
  const float sqrDistance = toTarget.SqrMagnitude();
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// The part of `vector` along `onNormal`; zero for a normal of (almost) no length.
template <class V>
V Project(const V& vector, const V& onNormal) {
  const float sqrLength = onNormal.SqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return V::Zero();
  return onNormal * (V::Dot(vector, onNormal) / sqrLength);
}

template <class V>
V ClampMagnitude(const V& vector, float maxLength) {
  if (vector.SqrMagnitude() > maxLength * maxLength) return Normalized(vector) * maxLength;
  return vector;
}

}  // namespace vex::vector_algorithms

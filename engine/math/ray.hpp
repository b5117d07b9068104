#pragma once

#include "engine/math/vector3.hpp"

namespace vex {

// A half-line from origin along a unit direction (camera picks, physics queries).
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  Ray() = default;
  // The direction is normalised so that GetPoint measures true distances.
  Ray(const Vector3& origin, const Vector3& direction)
      : origin(origin), direction(direction.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vex

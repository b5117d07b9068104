#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector3.hpp"

namespace vex::testing {

// Component-wise closeness of two vectors, reporting each component that is off.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace vex::testing

#pragma once

#include "engine/math/mathf.hpp"

namespace vex {

// The range a tuning field may take. A scene editor would stop a value outside it from being
// typed in; here the field keeps what it was set to and the code that reads it takes it through
// `Clamp`.
struct SUIRangeAttribute {
  float minLimit = 0;
  float maxLimit = 1;

  constexpr float Clamp(float value) const { return Mathf::Clamp(value, minLimit, maxLimit); }
  constexpr int Clamp(int value) const {
    return Mathf::Clamp(value, static_cast<int>(minLimit), static_cast<int>(maxLimit));
  }
};

}  // namespace vex

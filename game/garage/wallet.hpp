#pragma once

#include "engine/math/mathf.hpp"

namespace vex {

// Adds a reward to a balance without running past the largest storable balance.
using Mathf::SaturatingAdd;

}  // namespace vex

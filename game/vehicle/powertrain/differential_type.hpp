#pragma once

namespace vex {

// How a differential splits its torque between the left and right wheel.
enum class DifferentialType { Open, Limited, FullLocked, Direct };

}  // namespace vex

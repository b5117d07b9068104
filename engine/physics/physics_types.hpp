#pragma once

#include <cstdint>

namespace vex {

// How AddForce and AddTorque read their argument.
enum class ForceMode {
  Force,           // newtons, integrated over the step and divided by the mass
  Acceleration,    // m/s², integrated over the step, the same for any mass
  Impulse,         // newton-seconds, applied at once
  VelocityChange,  // m/s, applied at once, the same for any mass
};

// Whether a query reports trigger colliders; UseGlobal follows Physics::QueriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Continuous modes sweep the body along its motion so that thin walls are not tunnelled.
enum class CollisionDetectionMode {
  Discrete,
  Continuous,
  ContinuousDynamic,
  ContinuousSpeculative
};

// Axes on which a body may not move or turn (world axes), combinable with |.
enum class RigidbodyConstraints : std::uint8_t {
  None = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,
  FreezePosition = 0b000111,
  FreezeRotation = 0b111000,
  FreezeAll = 0b111111,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) |
                                           static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
         static_cast<std::uint8_t>(flag);
}

}  // namespace vex

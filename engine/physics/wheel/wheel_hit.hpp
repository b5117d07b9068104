#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"

namespace vex {

// Where a wheel touches the ground in the last physics step.
struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;   // rolling direction in the ground plane
  Vector3 sidewaysDir;  // to the wheel's right in the ground plane
  float force = 0.f;    // suspension force pushing the body up, N
  // Positive when the tyre surface runs forward faster than the ground (wheelspin), negative
  // when it runs slower (braking); (surface speed − ground speed) / ground speed, with the
  // ground speed counted as at least 0.1 m/s.
  float forwardSlip = 0.f;
  // Slip angle in radians, with the sign of the contact's sideways (rightward) velocity.
  float sidewaysSlip = 0.f;
  Ref<Collider> collider;

  Collider* GetCollider() const { return collider.Get(); }
};

}  // namespace vex

#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class Collider;
class Rigidbody;

// Where a query met a collider.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body, empty for static colliders

  Collider* GetCollider() const { return collider.Get(); }
  Rigidbody* GetRigidbody() const { return rigidbody.Get(); }
};

}  // namespace vex

/*
 * Builds a Bullet sphere and its volume from a radius and the object's scale.
 */
#include "engine/physics/sphere_collider.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace vex {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::BuildShape(const Vector3& lossyScale) const {
  const float scale =
      std::max({std::abs(lossyScale.x), std::abs(lossyScale.y), std::abs(lossyScale.z)});
  // A radius of -0.5 at scale (1, -3, 2) gives 1.5. The floor keeps a zero radius or scale from
  // producing an empty shape.
  const float radius = std::max(std::abs(radius_) * scale, 1e-4f);
  ColliderShape shape;
  shape.shape = std::make_unique<btSphereShape>(radius);
  shape.volume = 4.f / 3.f * Mathf::kPi * radius * radius * radius;
  return shape;
}

}  // namespace vex

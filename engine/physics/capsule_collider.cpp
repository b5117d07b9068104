/*
 * Builds a Bullet capsule from a radius, a full height and an axis, with the object's scale folded
 * in. Each setter ends in ShapeChanged, so a capsule already in the world is rebuilt with the new
 * values.
 */
#include "engine/physics/capsule_collider.hpp"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace vex {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = axis >= 0 && axis <= 2 ? axis : 1;
  ShapeChanged();
}

ColliderShape CapsuleCollider::BuildShape(const Vector3& lossyScale) const {
  const float sx = std::abs(lossyScale.x);
  const float sy = std::abs(lossyScale.y);
  const float sz = std::abs(lossyScale.z);
  const float along = direction_ == 0 ? sx : direction_ == 2 ? sz : sy;
  // The cross-section has to stay round, so the larger of the two sideways scales applies to both.
  const float across = direction_ == 0   ? std::max(sy, sz)
                       : direction_ == 2 ? std::max(sx, sy)
                                         : std::max(sx, sz);
  // With scale (1, 3, 2), radius 0.5, height 2 and axis 1, the radius becomes 0.5 * 2 = 1 and the
  // cylinder 2 * 3 - 2 * 1 = 4, so the capsule is 6 long.
  const float radius = std::max(std::abs(radius_) * across, 1e-4f);
  // A height below the two caps leaves a sphere.
  const float cylinder = std::max(std::abs(height_) * along - 2.f * radius, 0.f);
  ColliderShape shape;
  // Bullet takes the distance between the cap centres, not the full length, and its plain capsule
  // shape lies along y.
  if (direction_ == 0) {
    shape.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
  } else if (direction_ == 2) {
    shape.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  } else {
    shape.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
  }
  shape.volume = Mathf::kPi * radius * radius * (cylinder + 4.f / 3.f * radius);
  return shape;
}

}  // namespace vex

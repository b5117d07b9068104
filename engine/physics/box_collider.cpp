#include "engine/physics/box_collider.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.hpp"

namespace vex {

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::BuildShape(const Vector3& lossyScale) const {
  // A flat box (a trigger plane, a thin wall) still needs some thickness for Bullet.
  constexpr float kMinHalf = 1e-3f;
  const Vector3 half{std::max(std::abs(size_.x * lossyScale.x) * 0.5f, kMinHalf),
                     std::max(std::abs(size_.y * lossyScale.y) * 0.5f, kMinHalf),
                     std::max(std::abs(size_.z * lossyScale.z) * 0.5f, kMinHalf)};
  ColliderShape shape;
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // Bullet keeps the margin inside the box; small boxes need a smaller one to stay boxes.
  box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
  shape.shape = std::move(box);
  shape.volume = 8.f * half.x * half.y * half.z;
  return shape;
}

}  // namespace vex

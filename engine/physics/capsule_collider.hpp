#pragma once

#include "engine/physics/collider.hpp"

namespace vex {

// A capsule around the centre: `height` is the full length including both caps, along the
// object's x (0), y (1) or z (2) axis.
class CapsuleCollider final : public Collider {
 public:
  float GetRadius() const { return radius_; }
  void SetRadius(float radius);
  float GetHeight() const { return height_; }
  void SetHeight(float height);
  int GetDirection() const { return direction_; }
  void SetDirection(int axis);  // 0..2; others are taken as 1

 protected:
  ColliderShape BuildShape(const Vector3& lossyScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace vex

#pragma once

#include "engine/physics/collider.hpp"

namespace vex {

// A sphere around the centre; the radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  float GetRadius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  ColliderShape BuildShape(const Vector3& lossyScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace vex

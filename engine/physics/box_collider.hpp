#pragma once

#include "engine/physics/collider.hpp"

namespace vex {

// A box of `size` (in the object's local, scaled space) around the centre.
class BoxCollider final : public Collider {
 public:
  const Vector3& GetSize() const { return size_; }
  void SetSize(const Vector3& size);

 protected:
  ColliderShape BuildShape(const Vector3& lossyScale) const override;

 private:
  Vector3 size_ = Vector3::One();
};

}  // namespace vex

#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider_shape.hpp"
#include "engine/physics/physics_material.hpp"

namespace vex {

class Rigidbody;

// A shape that takes part in contacts, triggers and queries while it is enabled and its object is
// active. A collider belongs to the nearest rigid body on its object or above it; without one it
// is static, and transform writes move it. Its identity (a Ref<Collider>) is a valid map key.
class Collider : public Behaviour {
 public:
  Collider() = default;
  Collider(const Collider& other) = default;
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape in the object's local (scaled) space.
  const Vector3& GetCenter() const { return center_; }
  void SetCenter(const Vector3& center);
  const std::shared_ptr<PhysicsMaterial>& GetSharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);
  // Layers this collider never touches, on top of the layer collision matrix.
  std::uint32_t GetExcludeLayers() const { return excludeLayers_; }
  void SetExcludeLayers(std::uint32_t mask);
  int GetLayer() const;

  // The body this collider moves with and reports to, or nullptr for a static collider.
  Rigidbody* GetAttachedRigidbody() const { return slot_.body.Get(); }
  // World-space box around the shape; an empty box at the object's position outside the world.
  Bounds GetBounds() const;
  // Part of the physics world now (enabled, object active).
  bool IsInWorld() const { return slot_.inWorld; }

  // Friction and bounce used when no material is set.
  static const PhysicsMaterial& DefaultMaterial();

 protected:
  // Builds the shape at the given world scale of the object.
  virtual ColliderShape BuildShape(const Vector3& lossyScale) const = 0;
  // Settings of the shape changed: rebuild it if it is in the world.
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class TriggerTracker;
  friend class RayProbe;

  // Bullet-side state. Copies of a collider start outside the world, so a copy constructor that
  // yields an empty slot keeps every derived class copyable by default.
  struct Slot {
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) = delete;

    ColliderShape shape;
    std::unique_ptr<btCollisionObject> object;  // static or trigger colliders own one
    Ref<Rigidbody> body;
    int childIndex = -1;  // place in the body's compound shape
    int worldIndex = -1;  // place in the world's collider list
    int layer = -1;       // layer and exclusions the broadphase filter was built with
    std::uint32_t excludeLayers = 0;
    Vector3 builtScale;
    bool inWorld = false;
  };

  Vector3 center_;
  std::shared_ptr<PhysicsMaterial> material_;
  std::uint32_t excludeLayers_ = 0;
  bool isTrigger_ = false;
  Slot slot_;
};

}  // namespace vex

/*
 * Keeps a collider's settings in step with its entry in the physics world. OnEnable and OnDisable
 * add and remove it, and the setters that affect the shape call ShapeChanged to rebuild or add it.
 * slot_.inWorld tells whether the world holds it, and the slot's shape is read only while that is
 * true.
 */
#include "engine/physics/collider.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {

Collider::~Collider() {
  if (slot_.inWorld) PhysicsWorld::Get().RemoveCollider(*this);
}

const PhysicsMaterial& Collider::DefaultMaterial() {
  static const PhysicsMaterial material;
  return material;
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
  // Only the pointer changes; unlike the centre or the trigger flag, a new material asks for no
  // rebuild.
  material_ = std::move(material);
}

void Collider::SetExcludeLayers(std::uint32_t mask) {
  excludeLayers_ = mask;
}

int Collider::GetLayer() const {
  return GetGameObject().GetLayer();
}

Bounds Collider::GetBounds() const {
  // Outside the world there is no built shape to measure, so the answer is a box of zero size at
  // the object's position, without the centre offset.
  if (!slot_.inWorld) return Bounds(GetTransform().GetPosition(), Vector3::Zero());
  btVector3 min;
  btVector3 max;
  slot_.shape.shape->getAabb(PhysicsWorld::ShapeWorldTransform(*this), min, max);
  return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

void Collider::ShapeChanged() {
  // A collider that could not build a shape (a mesh not given yet) joins once it can.
  if (slot_.inWorld) {
    PhysicsWorld::Get().RebuildCollider(*this);
  } else if (IsLive() && IsActiveAndEnabled()) {
    // A disabled collider is left alone here, since OnEnable adds it later with the current
    // settings.
    PhysicsWorld::Get().AddCollider(*this);
  }
}

void Collider::OnEnable() {
  PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
  PhysicsWorld::Get().RemoveCollider(*this);
}

}  // namespace vex

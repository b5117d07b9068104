#include "engine/physics/physics_world.hpp"

#include <LinearMath/btQuickprof.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/component_cast.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_step_listener.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// What a Bullet object's user pointer points at.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Pairs only what can make a contact: two sides that are both static or kinematic never push
// each other, and the layers must touch. A pair with a trigger goes to the trigger tracker, which
// tests it itself.
class ContactPairFilter final : public btOverlapFilterCallback {
 public:
  explicit ContactPairFilter(TriggerTracker& triggers) : triggers_(triggers) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                               btBroadphaseProxy* proxy1) const override {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) {
      return false;
    }
    auto* object0 = static_cast<btCollisionObject*>(proxy0->m_clientObject);
    auto* object1 = static_cast<btCollisionObject*>(proxy1->m_clientObject);
    if (!object0->hasContactResponse() || !object1->hasContactResponse()) {
      triggers_.Announce(object0, object1);
      return false;
    }
    return !(object0->isStaticOrKinematicObject() && object1->isStaticOrKinematicObject());
  }

 private:
  TriggerTracker& triggers_;
};

const PhysicsMaterial& MaterialOf(const Collider* collider) {
  if (collider && collider->GetSharedMaterial()) return *collider->GetSharedMaterial();
  return Collider::DefaultMaterial();
}

// Friction and bounce of a new contact point from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0,
                      int index0, const btCollisionObjectWrapper* wrap1, int part1, int index1) {
  const PhysicsMaterial& a =
      MaterialOf(PhysicsWorld::ColliderOf(wrap0->getCollisionObject(), index0, part0));
  const PhysicsMaterial& b =
      MaterialOf(PhysicsWorld::ColliderOf(wrap1->getCollisionObject(), index1, part1));
  point.m_combinedFriction = PhysicsMaterial::Combine(a.dynamicFriction, a.frictionCombine,
                                                      b.dynamicFriction, b.frictionCombine);
  point.m_combinedRestitution =
      PhysicsMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
  return true;
}

Rigidbody* NearestBody(const Collider& collider) {
  for (const GameObject* node = &collider.GetGameObject(); node; node = node->GetParent()) {
    if (Rigidbody* body = FirstComponent<Rigidbody>(*node); body && body->IsInWorld()) return body;
  }
  return nullptr;
}

int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* node = transform.GetParent(); node; node = node->GetParent()) ++depth;
  return depth;
}

// The body's Bullet frame: at the centre of mass, turned like the object.
btTransform BodyFrame(const Rigidbody& body) {
  const Transform& transform = body.GetTransform();
  const Quaternion rotation = transform.GetRotation();
  return ToBullet(transform.GetPosition() + rotation * body.GetCenterOfMass(), rotation);
}

bool HasPhysicsPart(const GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component* component = object.GetComponentAt(i);
    if (const auto* collider = dynamic_cast<const Collider*>(component);
        collider && collider->IsInWorld()) {
      return true;
    }
    if (const auto* body = dynamic_cast<const Rigidbody*>(component); body && body->IsInWorld()) {
      return true;
    }
  }
  return false;
}

template <class T>
void SwapRemove(std::vector<T*>& items, T* item) {
  auto found = std::find(items.begin(), items.end(), item);
  if (found == items.end()) return;
  *found = items.back();
  items.pop_back();
}

// Bullet's built-in profiler times every zone of every step; the game never reads it, so its zones
// are switched to these no-ops.
void EnterNoProfileZone(const char* /*name*/) {}
void LeaveNoProfileZone() {}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      overlapFilter_(std::make_unique<ContactPairFilter>(triggerTracker_)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      matrixVersion_(LayerCollisionMatrix::Version()),
      gravity_(Physics::GetGravity()) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(overlapFilter_.get());
  world_->setGravity(ToBullet(gravity_));
  // Static colliders move only through SyncTransforms, which refreshes their boxes itself.
  world_->setForceUpdateAllAabbs(false);
  gContactAddedCallback = &CombineMaterials;
  btSetCustomEnterProfileZoneFunc(&EnterNoProfileZone);
  btSetCustomLeaveProfileZoneFunc(&LeaveNoProfileZone);
}

PhysicsWorld::~PhysicsWorld() {
  gContactAddedCallback = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
  return EngineSystems::Get<PhysicsWorld>();
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.slot_.inWorld) return;
  AddColliderTo(collider, NearestBody(collider));
}

void PhysicsWorld::AddPart(const Component& component, Part part) {
  if (auto found = parts_.find(&component); found != parts_.end()) {
    found->second.kind = part;
    return;
  }
  if (spareParts_.empty()) {
    parts_.emplace(&component, PartEntry{part, 0});
  } else {
    PartTable::node_type node = std::move(spareParts_.back());
    spareParts_.pop_back();
    node.key() = &component;
    node.mapped() = PartEntry{part, 0};
    parts_.insert(std::move(node));
  }
  CountPartsOf(component.GetGameObject());
}

void PhysicsWorld::RemovePart(const Component& component) {
  PartTable::node_type node = parts_.extract(&component);
  if (!node) return;
  spareParts_.push_back(std::move(node));
  CountPartsOf(component.GetGameObject());
}

void PhysicsWorld::CountPartsOf(const GameObject& object) {
  std::uint32_t count = 0;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (parts_.contains(object.GetComponentAt(i))) ++count;
  }
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto found = parts_.find(object.GetComponentAt(i)); found != parts_.end()) {
      found->second.onObject = count;
    }
  }
}

void PhysicsWorld::AddColliderTo(Collider& collider, Rigidbody* body) {
  Collider::Slot& slot = collider.slot_;
  slot.builtScale = collider.GetTransform().GetLossyScale();
  slot.shape = collider.BuildShape(slot.builtScale);
  if (!slot.shape.shape) return;  // the collider logged why it has no shape
  slot.inWorld = true;
  AddPart(collider, Part::Collider);
  slot.worldIndex = static_cast<int>(colliders_.size());
  slot.layer = collider.GetLayer();
  slot.excludeLayers = collider.GetExcludeLayers();
  colliders_.push_back(&collider);
  collider.GetTransform().SetWatched(true);
  if (collider.IsTrigger()) {
    triggers_.push_back(&collider);
    AddStandalone(collider, body);
  } else if (body) {
    AttachToBody(collider, *body);
  } else {
    AddStandalone(collider, nullptr);
  }
}

void PhysicsWorld::AddStandalone(Collider& collider, Rigidbody* carrier) {
  Collider::Slot& slot = collider.slot_;
  slot.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *slot.object;
  object.setCollisionShape(slot.shape.shape.get());
  object.setUserPointer(&collider);
  object.setUserIndex(kColliderObject);
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  object.setWorldTransform(ShapeWorldTransform(collider));
  slot.body = carrier;
  const int layer = slot.layer;
  world_->addCollisionObject(
      &object, static_cast<int>(LayerMask::Of(layer)),
      static_cast<int>(LayerCollisionMatrix::CollisionMask(layer) & ~slot.excludeLayers));
}

void PhysicsWorld::AttachToBody(Collider& collider, Rigidbody& body) {
  Collider::Slot& slot = collider.slot_;
  Rigidbody::Slot& bodySlot = body.slot_;
  if (!slot.shape.convex && !body.IsKinematic()) {
    Log::Warning("Mesh collider '{}' is not convex; on a moving body it only meets convex shapes",
                 collider.GetGameObject().GetName());
  }
  const btTransform local = BodyFrame(body).inverse() * ShapeWorldTransform(collider);
  bodySlot.compound->addChildShape(local, slot.shape.shape.get());
  slot.childIndex = static_cast<int>(bodySlot.children.size());
  bodySlot.children.push_back(&collider);
  slot.body = &body;
  UpdateMassProperties(body);
  RebuildBody(body);  // new broadphase filter for the new layer set
}

void PhysicsWorld::DetachCollider(Collider& collider) {
  Collider::Slot& slot = collider.slot_;
  if (slot.object) {
    triggerTracker_.Forget(slot.object.get());
    world_->removeCollisionObject(slot.object.get());
    // By the object, not the collider: one switched from trigger to solid was built as a trigger.
    if (!slot.object->hasContactResponse()) SwapRemove(triggers_, &collider);
    slot.object.reset();
  } else if (Rigidbody* body = slot.body.Get(); body && body->slot_.compound) {
    Rigidbody::Slot& bodySlot = body->slot_;
    const int index = slot.childIndex;
    // Bullet fills the gap with the last child; the list follows it.
    bodySlot.compound->removeChildShapeByIndex(index);
    bodySlot.children[index] = bodySlot.children.back();
    bodySlot.children[index]->slot_.childIndex = index;
    bodySlot.children.pop_back();
    if (btBroadphaseProxy* proxy = bodySlot.body->getBroadphaseHandle()) {
      broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    }
    UpdateMassProperties(*body);
    RebuildBody(*body);
  } else {
    // The collider's trigger list entry can outlive a body that left first.
    SwapRemove(triggers_, &collider);
  }
  slot.body.Reset();
  slot.childIndex = -1;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  Collider::Slot& slot = collider.slot_;
  if (!slot.inWorld) return;
  DetachCollider(collider);
  Collider* last = colliders_.back();
  colliders_[slot.worldIndex] = last;
  last->slot_.worldIndex = slot.worldIndex;
  colliders_.pop_back();
  slot.worldIndex = -1;
  slot.inWorld = false;
  RemovePart(collider);
  slot.shape.Release();
  if (!HasPhysicsPart(collider.GetGameObject())) collider.GetTransform().SetWatched(false);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
  if (!collider.slot_.inWorld) return;
  RemoveCollider(collider);
  // A collider whose object is being switched off leaves for good; its own OnDisable follows.
  if (collider.IsLive() && collider.IsActiveAndEnabled()) AddCollider(collider);
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody& body) {
  Rigidbody::Slot& slot = body.slot_;
  if (slot.inWorld) return;
  slot.compound = std::make_unique<btCompoundShape>(false, 0);
  btRigidBody::btRigidBodyConstructionInfo info(body.GetMass(), nullptr, slot.compound.get(),
                                                btVector3(1, 1, 1));
  info.m_friction = Collider::DefaultMaterial().dynamicFriction;
  slot.body = std::make_unique<btRigidBody>(info);
  btRigidBody& bullet = *slot.body;
  bullet.setUserPointer(&body);
  bullet.setUserIndex(kBodyObject);
  bullet.setCollisionFlags(bullet.getCollisionFlags() |
                           btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  bullet.setWorldTransform(BodyFrame(body));
  bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
  bullet.setLinearVelocity(ToBullet(body.velocity_));
  bullet.setAngularVelocity(ToBullet(body.angularVelocity_));
  slot.inWorld = true;
  AddPart(body, Part::Body);
  slot.worldIndex = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
  bodiesByDepthStale_ = true;
  body.GetTransform().SetWatched(true);
  body.ApplySettings();
  world_->addRigidBody(&bullet, 0, 0);
  UpdateMassProperties(body);

  // Colliders already in the world below this body now move with it.
  for (Collider* collider : body.GetGameObject().GetComponentsInChildren<Collider>()) {
    if (collider->IsInWorld() && NearestBody(*collider) == &body &&
        collider->GetAttachedRigidbody() != &body) {
      RebuildCollider(*collider);
    }
  }
  RebuildBody(body);
  for (PhysicsStepListener* listener : listeners_) listener->OnBodiesChanged();
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  Rigidbody::Slot& slot = body.slot_;
  if (!slot.inWorld) return;
  for (PhysicsStepListener* listener : listeners_) listener->OnBodiesChanged();
  for (PhysicsStepListener* listener : listeners_) listener->OnBodyLeaving(body);
  body.velocity_ = FromBullet(slot.body->getLinearVelocity());
  body.angularVelocity_ = FromBullet(slot.body->getAngularVelocity());
  triggerTracker_.Forget(slot.body.get());
  world_->removeRigidBody(slot.body.get());
  slot.inWorld = false;
  RemovePart(body);
  Rigidbody* last = bodies_.back();
  bodies_[slot.worldIndex] = last;
  last->slot_.worldIndex = slot.worldIndex;
  bodies_.pop_back();
  slot.worldIndex = -1;
  bodiesByDepthStale_ = true;

  // Its colliders fall back to the next body up, or become static.
  std::vector<Collider*> riders;
  for (Collider* collider : colliders_) {
    if (collider->GetAttachedRigidbody() == &body) riders.push_back(collider);
  }
  for (Collider* collider : riders) RebuildCollider(*collider);
  slot.children.clear();
  slot.body.reset();
  slot.compound.reset();
  if (!HasPhysicsPart(body.GetGameObject())) body.GetTransform().SetWatched(false);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
  Rigidbody::Slot& slot = body.slot_;
  if (!slot.inWorld) return;
  triggerTracker_.Forget(slot.body.get());
  world_->removeRigidBody(slot.body.get());
  body.ApplySettings();
  int group = 0;
  int mask = 0;
  BodyFilter(body, group, mask);
  world_->addRigidBody(slot.body.get(), group, mask);
}

void PhysicsWorld::BodyFilter(const Rigidbody& body, int& group, int& mask) const {
  // Bullet filters a body as one object: it takes the layers of all its colliders.
  std::uint32_t groups = 0;
  std::uint32_t masks = 0;
  for (const Collider* collider : body.slot_.children) {
    groups |= LayerMask::Of(collider->slot_.layer);
    masks |=
        LayerCollisionMatrix::CollisionMask(collider->slot_.layer) & ~collider->slot_.excludeLayers;
  }
  group = static_cast<int>(groups);
  mask = static_cast<int>(masks);
}

void PhysicsWorld::UpdateMassProperties(Rigidbody& body) {
  Rigidbody::Slot& slot = body.slot_;
  if (!slot.inWorld) return;
  const Transform& transform = body.GetTransform();
  const Vector3 position = transform.GetPosition();
  const Quaternion inverseRotation = Quaternion::Inverse(transform.GetRotation());

  float totalVolume = 0.f;
  for (const Collider* collider : slot.children) totalVolume += collider->slot_.shape.volume;
  if (!body.centerOfMassSet_) {
    Vector3 weighted;
    for (const Collider* collider : slot.children) {
      const Vector3 center = FromBullet(ShapeWorldTransform(*collider).getOrigin());
      const float weight = totalVolume > 0.f ? collider->slot_.shape.volume / totalVolume
                                             : 1.f / static_cast<float>(slot.children.size());
      weighted += inverseRotation * (center - position) * weight;
    }
    body.centerOfMass_ = weighted;
  }

  const btTransform frame = BodyFrame(body);
  const btTransform toBody = frame.inverse();
  btVector3 inertia(0, 0, 0);
  for (std::size_t i = 0; i < slot.children.size(); ++i) {
    const Collider& collider = *slot.children[i];
    const btTransform local = toBody * ShapeWorldTransform(collider);
    slot.compound->updateChildTransform(static_cast<int>(i), local, false);
    const float share = totalVolume > 0.f ? collider.slot_.shape.volume / totalVolume
                                          : 1.f / static_cast<float>(slot.children.size());
    const float mass = body.mass_ * share;
    btVector3 own;
    collider.slot_.shape.shape->calculateLocalInertia(mass, own);
    // Turn the child's moments into body axes and move them to the centre of mass; only the
    // diagonal is kept (bodies are solved about their own axes).
    const btMatrix3x3& basis = local.getBasis();
    const btVector3& r = local.getOrigin();
    for (int axis = 0; axis < 3; ++axis) {
      btScalar moment = 0;
      for (int k = 0; k < 3; ++k) moment += basis[axis][k] * basis[axis][k] * own[k];
      moment += mass * (r.length2() - r[axis] * r[axis]);
      inertia[axis] += moment;
    }
  }
  slot.compound->recalculateLocalAabb();
  if (!body.inertiaSet_) {
    // A body without colliders turns like a unit cube of its mass.
    body.inertiaTensor_ =
        slot.children.empty() ? Vector3::One() * (body.mass_ / 6.f) : FromBullet(inertia);
  }
  slot.body->setWorldTransform(frame);
  slot.body->setInterpolationWorldTransform(frame);
  body.ApplySettings();
  if (btBroadphaseProxy* proxy = slot.body->getBroadphaseHandle(); proxy) {
    world_->updateSingleAabb(slot.body.get());
  }
}

// ---- step listeners ----

void PhysicsWorld::AddStepListener(PhysicsStepListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
    listeners_.push_back(&listener);
  }
}

void PhysicsWorld::RemoveStepListener(PhysicsStepListener& listener) {
  // Keeps the order of the others: wheels and joints step in the order they joined.
  std::erase(listeners_, &listener);
}

// ---- transform sync ----

void PhysicsWorld::SyncTransforms() {
  Transform::DrainMovedWatched([this](Transform& transform) { SyncMoved(transform); });
}

void PhysicsWorld::SyncMoved(Transform& transform) {
  // Every body of the loaded scenes moves every step: the table of what is in the world answers
  // for each component without casting it, and the first part found tells how many there are,
  // so the look-ups stop at the last one (a car's own behaviours follow its body and collider).
  GameObject& object = transform.GetGameObject();
  std::uint32_t left = 0;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* component = object.GetComponentAt(i);
    const auto found = parts_.find(component);
    if (found == parts_.end()) continue;
    // Read before a sync that rebuilds the collider changes the table. A rebuild that leaves
    // the object with fewer parts only makes the walk go on to the end.
    const PartEntry entry = found->second;
    if (left == 0) left = entry.onObject;
    if (entry.kind == Part::Body) {
      // After the step a body's own pose write comes back here; it is already in Bullet. So
      // does the interpolated pose on show, and the step pose put back after it.
      auto* body = static_cast<Rigidbody*>(component);
      if (!inPostStepSync_ && !ShowsOwnPose(*body)) SyncBodyPose(*body);
    } else {
      // After the step only colliders with their own Bullet object (triggers riding a body)
      // need to follow; compound children moved with their body.
      auto* collider = static_cast<Collider*>(component);
      if (!inPostStepSync_ || collider->slot_.object) SyncColliderPose(*collider);
    }
    if (--left == 0) return;
  }
}

void PhysicsWorld::SyncColliderPose(Collider& collider) {
  Collider::Slot& slot = collider.slot_;
  if (!(collider.GetTransform().GetLossyScale() == slot.builtScale) ||
      NearestBody(collider) != slot.body.Get()) {
    RebuildCollider(collider);  // new size, or re-parented onto another body
    return;
  }
  if (slot.object) {
    slot.object->setWorldTransform(ShapeWorldTransform(collider));
    world_->updateSingleAabb(slot.object.get());
  } else if (Rigidbody* body = slot.body.Get()) {
    const btTransform local = BodyFrame(*body).inverse() * ShapeWorldTransform(collider);
    body->slot_.compound->updateChildTransform(slot.childIndex, local, true);
    world_->updateSingleAabb(body->slot_.body.get());
  }
}

void PhysicsWorld::SyncBodyPose(Rigidbody& body) {
  // A teleport: interpolation starts again from the new place.
  body.slot_.hasStepPose = false;
  body.slot_.showingInterpolated = false;
  btRigidBody& bullet = *body.slot_.body;
  const btTransform frame = BodyFrame(body);
  bullet.setWorldTransform(frame);
  // A kinematic body keeps its old interpolation pose, so the step derives its velocity from
  // the move; a dynamic body is teleported.
  if (!body.IsKinematic()) bullet.setInterpolationWorldTransform(frame);
  bullet.activate(true);
  world_->updateSingleAabb(&bullet);
}

void PhysicsWorld::RefreshFilters() {
  const bool matrixChanged = matrixVersion_ != LayerCollisionMatrix::Version();
  matrixVersion_ = LayerCollisionMatrix::Version();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider& collider = *colliders_[i];
    Collider::Slot& slot = collider.slot_;
    const int layer = collider.GetLayer();
    const std::uint32_t exclude = collider.GetExcludeLayers();
    if (!matrixChanged && layer == slot.layer && exclude == slot.excludeLayers) continue;
    slot.layer = layer;
    slot.excludeLayers = exclude;
    const int group = static_cast<int>(LayerMask::Of(layer));
    const int mask = static_cast<int>(LayerCollisionMatrix::CollisionMask(layer) & ~exclude);
    if (slot.object) {
      UpdateFilter(*slot.object, group, mask);
    } else if (Rigidbody* body = slot.body.Get()) {
      RebuildBody(*body);
    }
  }
}

void PhysicsWorld::UpdateFilter(btCollisionObject& object, int group, int mask) {
  // Cached pairs only see a new filter when the object is added again.
  triggerTracker_.Forget(&object);
  world_->removeCollisionObject(&object);
  world_->addCollisionObject(&object, group, mask);
}

// ---- the step ----

void PhysicsWorld::PrepareBodies(float dt) {
  for (Rigidbody* body : bodies_) {
    Rigidbody::Slot& slot = body->slot_;
    btRigidBody& bullet = *slot.body;
    if (slot.hasPendingPosition || slot.hasPendingRotation) {
      const Transform& transform = body->GetTransform();
      const Vector3 position =
          slot.hasPendingPosition ? slot.pendingPosition : transform.GetPosition();
      const Quaternion rotation =
          slot.hasPendingRotation ? slot.pendingRotation : transform.GetRotation();
      const btTransform frame = ToBullet(position + rotation * body->GetCenterOfMass(), rotation);
      bullet.setWorldTransform(frame);
      if (!body->IsKinematic()) bullet.setInterpolationWorldTransform(frame);
      bullet.activate(true);
      slot.hasPendingPosition = false;
      slot.hasPendingRotation = false;
      slot.movedThisStep = true;
    }
    slot.velocityBeforeStep = FromBullet(bullet.getLinearVelocity());
    if (body->IsKinematic() || !bullet.isActive()) continue;
    // Damping as a per-second rate that works for any value (Bullet's own is limited to 0..1).
    const btScalar linear = 1.f / (1.f + dt * body->GetDrag());
    const btScalar angularScale = 1.f / (1.f + dt * body->GetAngularDrag());
    btVector3 angular = bullet.getAngularVelocity() * angularScale;
    const btScalar limit = body->GetMaxAngularVelocity();
    if (angular.length2() > limit * limit) angular *= limit / angular.length();
    bullet.setLinearVelocity(bullet.getLinearVelocity() * linear);
    bullet.setAngularVelocity(angular);
  }
}

void PhysicsWorld::SortBodiesByDepth() {
  bodiesByDepth_ = bodies_;
  std::stable_sort(bodiesByDepth_.begin(), bodiesByDepth_.end(),
                   [](const Rigidbody* a, const Rigidbody* b) {
                     return Depth(a->GetTransform()) < Depth(b->GetTransform());
                   });
  bodiesByDepthStale_ = false;
}

void PhysicsWorld::WriteBodyPoses() {
  // Parents first: a body below another body is placed after its parent has moved.
  if (bodiesByDepthStale_) SortBodiesByDepth();
  for (Rigidbody* body : bodiesByDepth_) {
    const btRigidBody& bullet = *body->slot_.body;
    const bool moved = body->slot_.movedThisStep;
    body->slot_.movedThisStep = false;
    Rigidbody::Slot& slot = body->slot_;
    if (body->IsKinematic() ? !moved : !bullet.isActive()) {
      // At rest: nothing to blend between.
      slot.previousPosition = slot.stepPosition;
      slot.previousRotation = slot.stepRotation;
      continue;
    }
    const btTransform& frame = bullet.getWorldTransform();
    const Quaternion rotation = FromBullet(frame.getRotation());
    const Vector3 position = FromBullet(frame.getOrigin()) - rotation * body->GetCenterOfMass();
    body->GetTransform().SetPositionAndRotation(position, rotation);
    if (body->GetInterpolation() == RigidbodyInterpolation::None) continue;
    slot.previousPosition = slot.hasStepPose ? slot.stepPosition : position;
    slot.previousRotation = slot.hasStepPose ? slot.stepRotation : rotation;
    slot.stepPosition = position;
    slot.stepRotation = rotation;
    slot.hasStepPose = true;
  }
}

bool PhysicsWorld::ShowsOwnPose(const Rigidbody& body) {
  const Rigidbody::Slot& slot = body.slot_;
  if (!slot.hasStepPose) return false;
  const Transform& transform = body.GetTransform();
  const Vector3 position = transform.GetPosition();
  const Quaternion rotation = transform.GetRotation();
  if (slot.showingInterpolated) {
    return position == slot.shownPosition && rotation == slot.shownRotation;
  }
  return position == slot.stepPosition && rotation == slot.stepRotation;
}

void PhysicsWorld::ShowInterpolatedPoses() {
  const float step = Time::FixedDeltaTime();
  if (step <= 0.f) return;
  // How far the frame's time has run past the last step, as a share of a step.
  const float share = std::clamp(
      static_cast<float>((Time::ScaledTimeAsDouble() - Time::FixedTime()) / step), 0.f, 1.f);
  for (Rigidbody* body : bodies_) {
    Rigidbody::Slot& slot = body->slot_;
    const RigidbodyInterpolation mode = body->GetInterpolation();
    if (mode == RigidbodyInterpolation::None || !slot.hasStepPose || !ShowsOwnPose(*body)) {
      continue;
    }
    if (mode == RigidbodyInterpolation::Interpolate) {
      slot.shownPosition = Vector3::Lerp(slot.previousPosition, slot.stepPosition, share);
      slot.shownRotation = Quaternion::Slerp(slot.previousRotation, slot.stepRotation, share);
    } else {
      slot.shownPosition =
          Vector3::LerpUnclamped(slot.previousPosition, slot.stepPosition, 1.f + share);
      slot.shownRotation =
          Quaternion::SlerpUnclamped(slot.previousRotation, slot.stepRotation, 1.f + share);
    }
    slot.showingInterpolated = true;
    body->GetTransform().SetPositionAndRotation(slot.shownPosition, slot.shownRotation);
  }
}

void PhysicsWorld::RestoreStepPoses() {
  for (Rigidbody* body : bodies_) {
    Rigidbody::Slot& slot = body->slot_;
    if (!slot.showingInterpolated) continue;
    // Only a pose nobody has moved since it was shown goes back; a write meanwhile was a
    // teleport and has been synced.
    const bool untouched = ShowsOwnPose(*body);
    slot.showingInterpolated = false;
    if (untouched)
      body->GetTransform().SetPositionAndRotation(slot.stepPosition, slot.stepRotation);
  }
}

void PhysicsWorld::OnFrameBegin() {
  RestoreStepPoses();
}

void PhysicsWorld::OnFixedStep(float dt) {
  if (Physics::GetGravity() != gravity_) {
    gravity_ = Physics::GetGravity();
    world_->setGravity(ToBullet(gravity_));
  }
  SyncTransforms();
  RefreshFilters();
  PrepareBodies(dt);
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->BeforePhysicsStep(dt);
  world_->stepSimulation(dt, 0);
  WriteBodyPoses();
  inPostStepSync_ = true;
  SyncTransforms();
  inPostStepSync_ = false;
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->AfterPhysicsStep(dt);
  contacts_.Collect(*dispatcher_);
}

void PhysicsWorld::OnAfterFixedStep() {
  triggerTracker_.Check(*world_, triggers_, true);
  triggerTracker_.Dispatch();
  contacts_.Dispatch();
}

void PhysicsWorld::OnAfterUpdate() {
  SyncTransforms();
  ShowInterpolatedPoses();
  triggerTracker_.Check(*world_, triggers_, false);
  triggerTracker_.Dispatch();
}

// ---- lookups ----

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex, int partId) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) {
    return static_cast<Collider*>(object->getUserPointer());
  }
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto& children = static_cast<Rigidbody*>(object->getUserPointer())->slot_.children;
  if (partId >= 0) {
    // Bullet writes the triangle over the child index; only a non-convex child has triangles.
    for (Collider* child : children) {
      if (!child->slot_.shape.convex) return child;
    }
  }
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size()) {
    return children[childIndex];
  }
  return children.size() == 1 ? children.front() : nullptr;
}

bool PhysicsWorld::IsColliderObject(const btCollisionObject* object) {
  return object && object->getUserIndex() == kColliderObject;
}

bool PhysicsWorld::LayersCollide(const Collider& a, const Collider& b) {
  const int layerA = a.GetLayer();
  const int layerB = b.GetLayer();
  return LayerMask::Contains(LayerCollisionMatrix::CollisionMask(layerA), layerB) &&
         !LayerMask::Contains(a.GetExcludeLayers(), layerB) &&
         !LayerMask::Contains(b.GetExcludeLayers(), layerA);
}

btTransform PhysicsWorld::ShapeWorldTransform(const Collider& collider) {
  const Transform& transform = collider.GetTransform();
  return ToBullet(transform.TransformPoint(collider.GetCenter()), transform.GetRotation()) *
         collider.slot_.shape.offset;
}

}  // namespace vex

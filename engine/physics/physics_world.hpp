#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/contact_reporter.hpp"
#include "engine/physics/physics_step_listener.hpp"
#include "engine/physics/trigger_tracker.hpp"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btTransform;

namespace vex {

class Collider;
class Component;
class GameObject;
class PhysicsStepListener;
class Rigidbody;
class Transform;

// The Bullet world of the loaded scenes. Colliders, bodies, wheels and joints join it when they
// are enabled on an active object and leave it when disabled or destroyed, so a scene change
// empties it by itself. One fixed step: pending transform writes are pushed in, wheels apply
// their forces, the solver runs, bodies write their poses back, contacts are collected; the
// contact and trigger hooks run after the step and triggers are checked again once per frame.
class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld& Get();

  void OnFrameBegin() override;
  void OnFixedStep(float dt) override;
  void OnAfterFixedStep() override;
  void OnAfterUpdate() override;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RebuildCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Re-adds a body whose kind changed (kinematic or not), keeping its colliders.
  void RebuildBody(Rigidbody& body);
  // Mass, centre of mass and inertia after the colliders or the settings changed.
  void UpdateMassProperties(Rigidbody& body);
  void AddStepListener(PhysicsStepListener& listener);
  void RemoveStepListener(PhysicsStepListener& listener);

  // This world's part of type T (constructed from the world at the first call), such as its
  // wheels, which are stepped before its solver.
  template <class T>
  T& OwnedPart() {
    for (const auto& part : ownedParts_) {
      if (auto* found = dynamic_cast<T*>(part.get())) return *found;
    }
    auto made = std::make_unique<T>(*this);
    T& part = *made;
    ownedParts_.push_back(std::move(made));
    AddStepListener(part);
    return part;
  }
  btBroadphaseInterface& Broadphase() { return *broadphase_; }

  // Pushes transform writes since the last sync into Bullet.
  void SyncTransforms();
  btDiscreteDynamicsWorld& Bullet() { return *world_; }
  const std::vector<Collider*>& Triggers() const { return triggers_; }

  // The collider behind a Bullet object (and compound child index), or nullptr. A contact with a
  // mesh or terrain inside a body carries a triangle (part >= 0) in place of the child index; it
  // belongs to the body's first such collider.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex, int partId = -1);
  // A static or trigger collider's own object (not a body holding several colliders).
  static bool IsColliderObject(const btCollisionObject* object);
  // Whether layers and exclusions let the two colliders touch.
  static bool LayersCollide(const Collider& a, const Collider& b);
  // Where the collider's shape is in the world.
  static btTransform ShapeWorldTransform(const Collider& collider);

 private:
  void AddColliderTo(Collider& collider, Rigidbody* body);
  void DetachCollider(Collider& collider);
  void AttachToBody(Collider& collider, Rigidbody& body);
  void AddStandalone(Collider& collider, Rigidbody* carrier);
  void SyncMoved(Transform& transform);
  void SyncColliderPose(Collider& collider);
  void SyncBodyPose(Rigidbody& body);
  void RefreshFilters();
  void UpdateFilter(btCollisionObject& object, int group, int mask);
  void BodyFilter(const Rigidbody& body, int& group, int& mask) const;
  void PrepareBodies(float dt);
  void WriteBodyPoses();
  // Shows interpolated bodies between their last two step poses (after the per-frame hooks)
  // and puts the step pose back before the next frame's hooks.
  void ShowInterpolatedPoses();
  void RestoreStepPoses();
  // The body's transform shows the pose this world last gave it (no teleport to sync).
  static bool ShowsOwnPose(const Rigidbody& body);
  void SortBodiesByDepth();

  // Before the Bullet world: the world's pair filter reports to it while the world lives.
  TriggerTracker triggerTracker_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> overlapFilter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<PhysicsWorldPart>> ownedParts_;

  std::vector<Collider*> colliders_;
  std::vector<Collider*> triggers_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Rigidbody*> bodiesByDepth_;
  std::vector<PhysicsStepListener*> listeners_;
  // Every collider and body in the world, by what it is.
  enum class Part { Collider, Body };
  struct PartEntry {
    Part kind;
    std::uint32_t onObject;  // parts of the component's object in the world, this one included
  };
  using PartTable = std::unordered_map<const Component*, PartEntry>;
  PartTable parts_;
  // Entries of components that left the world, kept for the next one to join: pooled cars and
  // road pieces come and go while driving, and a new entry would allocate each time.
  std::vector<PartTable::node_type> spareParts_;
  void AddPart(const Component& component, Part part);
  void RemovePart(const Component& component);
  void CountPartsOf(const GameObject& object);
  bool bodiesByDepthStale_ = true;
  bool inPostStepSync_ = false;
  std::uint64_t matrixVersion_ = 0;
  Vector3 gravity_;

  ContactReporter contacts_;
};

}  // namespace vex

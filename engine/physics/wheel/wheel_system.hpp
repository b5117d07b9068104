#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/physics_step_listener.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/ray_cast.hpp"

class btBroadphaseInterface;

namespace vex {

class GameObject;
class Rigidbody;
class WheelCollider;

// Steps every enabled wheel of one physics world before its solver, grouped by the body they
// carry: each step the body's mass is shared among its wheels so that the static load balances
// about the centre of mass (the least-squares split of Mass = Σ m, 0 = Σ m·x, 0 = Σ m·z in the
// body's frame), one box query around the group's suspension lines finds what their rays can
// hit, and the tyres on the ground are solved together.
//
// A wheel's body is looked up when the wheel joins, and again only when it may have changed: a
// body joined or left the world, or an object between the wheel and its body has a new parent
// (a wheel added before its body, or re-parented, moves to the right group at the next step).
class WheelSystem final : public PhysicsWorldPart {
 public:
  explicit WheelSystem(PhysicsWorld& world) : broadphase_(world.Broadphase()) {}

  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  // A body joined or left the world: every wheel looks its body up again at the next step.
  void OnBodiesChanged() override { bodiesChanged_ = true; }
  void BeforePhysicsStep(float dt) override;

  // Sprung masses for wheels at `positions` (body frame, relative to the centre of mass).
  static void ShareMass(float mass, const float* x, const float* z, int count, float* shares);

 private:
  // The objects from a wheel's up to its body's (or to the root when it has none), as they were
  // when the body was looked up; only compared, never followed (an object that goes takes the
  // wheel below it along). Longer paths are looked up every step.
  struct Mount {
    static constexpr int kMaxPath = 6;
    WheelCollider* wheel = nullptr;
    std::array<const GameObject*, kMaxPath> path{};
    int pathLength = -1;  // -1: too long to keep

    void Record(const GameObject* bodyObject);
    bool Unchanged() const;
  };
  struct Group {
    Ref<Rigidbody> body;
    bool hadBody = false;  // a destroyed body reads as none: its wheels regroup
    std::vector<Mount> wheels;
    std::vector<float> x;
    std::vector<float> z;
    std::vector<float> shares;
  };
  void AddTo(WheelCollider& wheel, Rigidbody* body);
  // Looks bodies up again where they may have changed, and moves wheels between groups.
  void Regroup();
  void StepGroup(Group& group, float dt);
  // Solves the tyres of the wheels in `solving_` together, and empties it.
  void SolveTyres(float dt);

  btBroadphaseInterface& broadphase_;
  std::vector<std::unique_ptr<Group>> groups_;
  std::vector<WheelCollider*> regroup_;  // wheels whose body changed
  NearbyObjects nearby_;                 // what the current group's rays can hit
  std::vector<WheelCollider*> solving_;  // the current group's wheels on the ground
  bool bodiesChanged_ = false;
};

}  // namespace vex

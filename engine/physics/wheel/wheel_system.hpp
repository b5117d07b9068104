#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/physics_step_listener.hpp"

namespace vex {

class Rigidbody;
class WheelCollider;

// Steps every enabled wheel before the solver, grouped by the body they carry (a wheel whose
// body appears or changes later moves to the right group at the next step): each step the
// body's mass is shared among its wheels so that the static load balances about the centre of
// mass (the least-squares split of Mass = Σ m, 0 = Σ m·x, 0 = Σ m·z in the body's frame).
class WheelSystem final : public PhysicsStepListener {
 public:
  static WheelSystem& Get();

  void Add(WheelCollider& wheel, Rigidbody* body);
  void Remove(WheelCollider& wheel);
  void BeforePhysicsStep(float dt) override;

  // Sprung masses for wheels at `positions` (body frame, relative to the centre of mass).
  static void ShareMass(float mass, const float* x, const float* z, int count, float* shares);

 private:
  struct Group {
    Ref<Rigidbody> body;
    std::vector<WheelCollider*> wheels;
    std::vector<float> x;
    std::vector<float> z;
    std::vector<float> shares;
  };
  void StepGroup(Group& group, float dt);

  std::vector<std::unique_ptr<Group>> groups_;
  std::vector<WheelCollider*> regroup_;  // wheels whose body changed (added later, re-parented)
  bool registered_ = false;
};

}  // namespace vex

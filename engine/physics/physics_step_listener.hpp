#pragma once

namespace vex {

class Rigidbody;

// A part of the simulation that works around the solver step: wheels apply their forces before
// it, joints check their break limits after it.
class PhysicsStepListener {
 public:
  virtual void BeforePhysicsStep(float /*dt*/) {}
  virtual void AfterPhysicsStep(float /*dt*/) {}
  // The body is about to leave the world; drop anything of Bullet's that points at it.
  virtual void OnBodyLeaving(Rigidbody& /*body*/) {}
  // A body joined or left the world.
  virtual void OnBodiesChanged() {}

 protected:
  ~PhysicsStepListener() = default;
};

// A listener that a module above physics adds to a world and the world owns (the wheels): made
// at its first use, stepped by that world and gone with it.
class PhysicsWorldPart : public PhysicsStepListener {
 public:
  virtual ~PhysicsWorldPart() = default;
};

}  // namespace vex

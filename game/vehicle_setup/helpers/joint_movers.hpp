#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Rigidbody;
class Transform;

// A moving platform on a configurable joint: before its first frame it hangs its body from a
// fixed anchor made at `pivot`, then pushes the body every physics step in its own way.
class TORV_JointMover : public TORV_GenericComponent {
 public:
  Ref<Transform> pivot;
  Ref<Rigidbody> body;

  // The editor's reset: a pivot at the object's origin when there is none.
  void Reset();

 protected:
  void Start() override;
  void FixedUpdate() override;
  // The push of this step, at game time `time` (seconds).
  virtual void Push(Rigidbody& moved, float time) = 0;
  // Whether the mover still works without a joint (it keeps pushing its own body).
  virtual bool WorksWithoutJoint() const { return true; }
};

// Swings its body to and fro along `direction`.
class TORV_JointOscillator : public TORV_JointMover {
 public:
  Vector3 direction;
  float amplitude = 1.f;
  float frequency = 1.f;

 protected:
  void Push(Rigidbody& moved, float time) override;
  bool WorksWithoutJoint() const override { return false; }
};

// Lifts its body up and down.
class TORV_JointLift : public TORV_JointMover {
 public:
  float amplitude = 1.f;
  float frequency = 1.f;

 protected:
  void Push(Rigidbody& moved, float time) override;
};

// Turns its body about `axis`.
class TORV_JointRotator : public TORV_JointMover {
 public:
  Vector3 axis;
  float speed = 1.f;

 protected:
  void Push(Rigidbody& moved, float time) override;
};

}  // namespace vex

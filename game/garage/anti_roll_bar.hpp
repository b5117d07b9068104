#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"

namespace vex {

// Keeps a drivable car flat in corners: every physics step it compares the suspension travel of
// the two wheels of each axle and pushes the two sides of the body apart by the difference.
class AntiRollBar : public Behaviour {
 public:
  // How far a wheel hangs below its rest against its suspension travel, from its ground contact;
  // a wheel in the air, or one without travel, counts as fully hanging (1). `grounded` says
  // whether it touches and can be measured.
  static float WheelTravel(const PhysicsWheel& wheel, bool& grounded);

  Ref<PhysicsWheel> frontLeftWheel;
  Ref<PhysicsWheel> frontRightWheel;
  Ref<PhysicsWheel> rearLeftWheel;
  Ref<PhysicsWheel> rearRightWheel;
  float stiffness = 1000.0f;  // force per unit of travel difference
  float multiplier = 1.0f;

 protected:
  void FixedUpdate() override;

 private:
  Ref<Rigidbody> body_;
};

}  // namespace vex

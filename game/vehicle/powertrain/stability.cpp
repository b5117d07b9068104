/*
 * Runs the car's driving aids and physics helpers once per physics step, in a fixed order, each
 * behind its own switch except drift mode, which the selected behavior preset turns on. ESP, TCS
 * and ABS read wheel slip and answer through brake torque or cuts at the wheels. The helpers
 * instead change the body's velocity, spin, drag or forces, or the front axle's sideways grip. The
 * end axles and the ground contact are looked up once per step and passed down to the steps that
 * need them.
 */
#include "game/vehicle/powertrain/stability.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_axes.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/aero_dynamics.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

// The member pointer chooses which slip is read. A missing wheel counts as 0, so sums over an axle
// need no checks of their own.
float SlipOf(const Ref<TORV_WheelCollider>& wheel, float TORV_WheelCollider::*slip) {
  const TORV_WheelCollider* alive = wheel.Get();
  return alive ? alive->*slip : 0.f;
}

void Brake(const Ref<TORV_WheelCollider>& wheel, float torque) {
  if (TORV_WheelCollider* alive = wheel.Get()) alive->AddBrakeTorque(torque);
}

}  // namespace

bool TORV_Stability::RegisterInto(TORV_MainComponent& car) {
  car.stability = this;
  return true;
}

// Clears what the aids report and measure; the switches, thresholds and strengths are settings and
// stay.
void TORV_Stability::ResetState() {
  ABSEngaged = ESPEngaged = TCSEngaged = false;
  driftAngle = yawRate = 0.f;
}

void TORV_Stability::FixedUpdate() {
  if (!carController) return;
  // The axles are picked once for every aid: the pick compares the wheels' places.
  const TORV_MainComponent::EndAxlePair ends = carController->EndAxles();
  TORV_Axle* front = ends.front;
  TORV_Axle* rear = ends.rear;
  if (ESP) RunESP(front, rear);
  if (TCS) RunTCS();
  if (ABS) RunABS();
  // Whether the car touches the ground is the axles' since their last frame: the aids do not
  // change it, and it is read once for both helpers.
  const bool grounded = (steeringHelper || tractionHelper) && carController->IsGrounded();
  if (steeringHelper) SteerHelper(grounded);
  if (tractionHelper) TractionHelper(front, grounded);
  if (angularDragHelper) AngularDragHelper();
  if (driftAngleLimiter) LimitDriftAngle();
  const BehaviorType* preset = Settings().SelectedBehavior();
  if (preset && preset->driftMode) Drift(rear);
}

void TORV_Stability::RunESP(TORV_Axle* front, TORV_Axle* rear) {
  ESPEngaged = false;
  if (!carController->Axles() || !front || !rear) return;
  const float f = SlipOf(front->leftWheelCollider, &TORV_WheelCollider::sidewaysSlip) +
                  SlipOf(front->rightWheelCollider, &TORV_WheelCollider::sidewaysSlip);
  const float r = SlipOf(rear->leftWheelCollider, &TORV_WheelCollider::sidewaysSlip) +
                  SlipOf(rear->rightWheelCollider, &TORV_WheelCollider::sidewaysSlip);
  // Both tests use the sum of the axle's two wheels, not the mean: with a threshold of 0.5, two
  // wheels slipping 0.3 each give 0.6 and trigger. Slips of opposite sign cancel out.
  const bool understeer = std::abs(f) >= ESPThreshold;
  const bool oversteer = std::abs(r) >= ESPThreshold;
  if (understeer || oversteer) ESPEngaged = true;
  // The front wheels are braked by the rear slip and the rear wheels by the front slip.
  if (understeer && front->isBrake) {
    // The sign of the other axle's slip picks the wheel, so at most one wheel of the axle gets
    // torque. With r = 0.6 and an intensity of 0.5, k is 0.05 of the maximum brake torque: the
    // right wheel gets 0.03 of that maximum and the left gets 0.
    const float k = front->maxBrakeTorque * ESPIntensity * 0.1f;
    Brake(front->leftWheelCollider, std::max(-r, 0.f) * k);
    Brake(front->rightWheelCollider, std::max(r, 0.f) * k);
  }
  if (oversteer && rear->isBrake) {
    const float k = rear->maxBrakeTorque * ESPIntensity * 0.1f;
    Brake(rear->leftWheelCollider, std::max(-f, 0.f) * k);
    Brake(rear->rightWheelCollider, std::max(f, 0.f) * k);
  }
}

void TORV_Stability::RunTCS() {
  TCSEngaged = false;
  TORV_CarController& car = *carController;
  if (!car.Axles()) return;
  for (const Ref<TORV_Axle>& axle : car.PoweredAxles()) {
    if (!axle) continue;
    for (TORV_WheelCollider* wheel :
         {axle->leftWheelCollider.Get(), axle->rightWheelCollider.Get()}) {
      if (!wheel) continue;
      // Slip is signed, so the spinning side depends on the drive direction: positive slip counts
      // when direction is 1, negative slip for any other value.
      const bool spinning = car.direction == 1 ? wheel->forwardSlip >= TCSThreshold
                                               : wheel->forwardSlip <= -TCSThreshold;
      if (!spinning) continue;
      wheel->CutTraction(TCSIntensity);
      TCSEngaged = true;
    }
  }
}

void TORV_Stability::RunABS() {
  ABSEngaged = false;
  TORV_CarController& car = *carController;
  if (!car.Axles()) return;
  for (const Ref<TORV_Axle>& axle : car.BrakedAxles()) {
    if (!axle) continue;
    for (TORV_WheelCollider* wheel :
         {axle->leftWheelCollider.Get(), axle->rightWheelCollider.Get()}) {
      // Slip is weighted by how hard the axle brakes. At a threshold of 0.35, a slip of -0.5 with
      // brake 0.6 gives 0.30 and is left alone, while brake 0.8 gives 0.40 and is cut.
      if (!wheel || ABSThreshold > std::abs(wheel->forwardSlip) * axle->brake) continue;
      wheel->CutBrake(ABSIntensity);
      ABSEngaged = true;
    }
  }
}

void TORV_Stability::SteerHelper(bool grounded) {
  TORV_CarController& car = *carController;
  Rigidbody* body = car.RigidBody();
  if (!body || body->IsKinematic() || !grounded) return;
  const FrameAxes self(GetTransform());
  // With the default strength of 0.2, s is 0.07. The steering part of the push below is zero up to
  // speed 10, half at 35 and full from 60, where a steer angle of 40 adds 0.07 * 1 * 1 * 2 = 0.14
  // to the sideways velocity.
  const float s = steerHelperStrength * 0.35f;
  const Vector3 v = self.ToLocal(body->GetVelocity());
  const float speed = car.AbsoluteSpeed();
  const float angle = car.steerAngle;
  const float sideways = v.x * (1.f - 0.1f * s);
  // The damping of the slide and the push into the turn go in as one change of velocity along
  // the helper's right axis, and the two turns about the up axis as one: each call reads the
  // body's pose again. A free body in the world takes that change within the velocity it is
  // given, in one write; a body held on some axis filters the push axis by axis, and one outside
  // the world takes none. The torque wakes the body either way.
  const float push =
      sideways * s * -0.1f + s * (angle / 40.f) * Mathf::Clamp01((speed - 10.f) / 50.f) * 2.f;
  const bool oneWrite = body->IsInWorld() && body->GetConstraints() == RigidbodyConstraints::None;
  body->SetVelocity(self.ToWorld({oneWrite ? sideways + push : sideways, v.y, v.z}));
  if (!oneWrite) body->AddForce(self.right * push, ForceMode::VelocityChange);
  Vector3 spin = body->GetAngularVelocity();
  // The yaw is damped before the torque is worked out, because the turn below uses the reduced
  // spin.
  spin.y *= 1.f - 0.5f * s;
  body->SetAngularVelocity(spin);
  // Moving forward or standing gives -1, so the first term of the turn opposes the spin and the
  // second follows the steering; rolling backwards flips both. With s = 0.07, an angle of 40 and
  // speed 80 or more, the steering term is 0.07 * 0.75 = 0.0525.
  const float backwards = v.z < 0.f ? 1.f : -1.f;
  const float turn = spin.y * s * 0.125f * backwards +
                     s * (angle / 40.f) * Mathf::Clamp01(speed / 80.f) * 0.75f * -backwards;
  body->AddRelativeTorque(Vector3::Up() * turn, ForceMode::VelocityChange);
}

void TORV_Stability::TractionHelper(TORV_Axle* front, bool grounded) {
  TORV_CarController& car = *carController;
  Rigidbody* body = car.RigidBody();
  if (!body || body->IsKinematic() || !front || !grounded) return;
  const FrameAxes self(GetTransform());
  const Vector3& up = self.up;
  Vector3 heading = Vector3::ProjectOnPlane(body->GetVelocity(), up);
  const float length = heading.Magnitude();
  // Near standstill the direction is meaningless and dividing could blow up; a zero heading gives
  // a drift angle of 0 and full front grip.
  heading = length > 1e-5f ? heading / length : Vector3::Zero();
  // Rounding can push the product just past 1, where asin returns NaN. The arcsine reaches only 90
  // degrees, so a slide of 120 degrees reads as 60.
  const float sine = std::clamp(Vector3::Dot(Vector3::Cross(self.forward, heading), up), -1.f, 1.f);
  driftAngle = -std::asin(sine);
  // The grip step below takes its size from this: at 2 rad/s and a strength of 0.2 the front keeps
  // 1 - 0.4 = 0.6 of its sideways grip, and from 5 rad/s none.
  yawRate = body->GetAngularVelocity().y;
  // Steering against the slide takes front grip with the yaw rate.
  front->sidewaysGripMultiplier =
      driftAngle * front->steerAngle < 0.f
          ? 1.f - Mathf::Clamp01(std::abs(yawRate) * tractionHelperStrength)
          : 1.f;
}

void TORV_Stability::AngularDragHelper() {
  Rigidbody* body = carController->RigidBody();
  if (!body) return;
  // The drag grows with speed up to a cap of 10: speed 100 with strength 0.2 gives 10 * 20 / 1000
  // = 0.2.
  body->SetAngularDrag(
      10.f * Mathf::Clamp01(std::abs(carController->speed) * angularDragHelperStrength / 1000.f));
}

void TORV_Stability::LimitDriftAngle() {
  Rigidbody* body = carController->RigidBody();
  if (!body) return;
  const float angle =
      Vector3::SignedAngle(GetTransform().Forward(), body->GetVelocity(), Vector3::Up());
  if (std::abs(angle) <= driftAngleLimit) return;
  // Spin is bled off gradually, on all three axes, and the velocity is not touched. A step of 0.02
  // s with a factor of 3 removes 6 percent per step; the clamp keeps a large factor from reversing
  // the spin.
  const float share = Mathf::Clamp01(Time::FixedDeltaTime() * driftAngleCorrectionFactor);
  body->SetAngularVelocity(body->GetAngularVelocity() * (1.f - share));
}

void TORV_Stability::Drift(const TORV_Axle* rear) {
  TORV_CarController& car = *carController;
  Rigidbody* body = car.RigidBody();
  if (!body) return;
  float sideways = 0.f;
  float forward = 0.f;
  // Without a rear axle both slips stay 0, so the two forces vanish and only the steering torque
  // acts.
  if (rear) {
    sideways = (SlipOf(rear->leftWheelCollider, &TORV_WheelCollider::sidewaysSlip) +
                SlipOf(rear->rightWheelCollider, &TORV_WheelCollider::sidewaysSlip)) /
               2.f;
    forward = (SlipOf(rear->leftWheelCollider, &TORV_WheelCollider::forwardSlip) +
               SlipOf(rear->rightWheelCollider, &TORV_WheelCollider::forwardSlip)) /
              2.f;
  }
  const float q = forward * std::abs(forward);
  const TORV_AeroDynamics* aero = car.AeroDynamics();
  const Transform* com = aero ? const_cast<TORV_AeroDynamics*>(aero)->GetCOM() : nullptr;
  const Vector3 at = com ? com->GetPosition() : GetTransform().GetPosition();
  const float direction = static_cast<float>(car.direction);
  const Transform& self = GetTransform();
  body->AddRelativeTorque(Vector3::Up() * car.driverSteer * direction, ForceMode::Acceleration);
  // The forward push uses the square of the sideways slip, so it is the same for a slide to either
  // side, and it fades in with wheel slip. A sideways slip of 0.4 and a forward slip of 0.2 give
  // 3500 * 0.16 * 0.4 = 224; the last factor reaches 1 at a forward slip of about 0.32.
  body->AddForceAtPosition(
      self.Forward() * 3500.f * sideways * sideways * std::min(std::abs(10.f * q), 1.f) * direction,
      at);
  // Multiplying by the absolute value squares the slip but keeps its sign, so this force changes
  // side with the slide.
  body->AddForceAtPosition(self.Right() * 1000.f * sideways * std::abs(sideways) * direction, at);
}

}  // namespace vex

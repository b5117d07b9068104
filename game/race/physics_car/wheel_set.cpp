/*
 * Passes the car's commands on to its four wheels and reads their speeds back. In a live step the
 * wheels are gathered once, given brakes, steering and stiffness, then given their drive torque,
 * and last told to update their friction from those values. Work that involves drive torque or
 * mean rpm needs all four wheels, while brakes and steering reach whichever wheels exist.
 */
#include "game/race/physics_car/wheel_set.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/race/physics_car/car_physics.hpp"

namespace vex {

void WheelSet::SetOwner(CarPhysics* car) {
  owner = Ref<CarPhysics>(car);
  for (int i = 0; i < 4; ++i) {
    if (CarWheel* wheel = WheelAt(i)) wheel->SetOwner(car);
  }
}

CarWheel* WheelSet::WheelAt(int index) const {
  switch (index) {
    case 0:
      return frontLeft.Get();
    case 1:
      return frontRight.Get();
    case 2:
      return rearLeft.Get();
    case 3:
      return rearRight.Get();
    default:
      return nullptr;
  }
}

WheelSet::Four WheelSet::Gather() const {
  return {{frontLeft.Get(), frontRight.Get(), rearLeft.Get(), rearRight.Get()}};
}

float WheelSet::WheelRpmAt(int index) const {
  const CarWheel* wheel = WheelAt(index);
  return wheel ? wheel->WheelRpm() : 0.0f;
}

void WheelSet::DriveTorque(float torque) {
  const Four four = Gather();
  if (Complete(four)) ShareTorque(four, torque);
}

void WheelSet::ShareTorque(const Four& four, float torque) {
  CarWheel* const* w = four.wheels;
  // Eases towards the requested torque: with a 0.02 s step a tenth of the gap closes per call, so
  // a jump from 0 to 1000 gives 100, then 190. Calling this more than once per step would speed up
  // the response.
  smoothedDriveTorque +=
      (torque - smoothedDriveTorque) * std::clamp(5.0f * Time::FixedDeltaTime(), 0.0f, 1.0f);
  const float share = smoothedDriveTorque;
  switch (driveType) {
    case kAllWheel:
      // Splits the torque 48 to 52 between front and rear, then halves it per wheel: 1000 gives
      // 240 at each front wheel and 260 at each rear one.
      w[0]->motorTorque = w[1]->motorTorque = share * 0.48f * 0.5f;
      w[2]->motorTorque = w[3]->motorTorque = share * 0.52f * 0.5f;
      break;
    case kRearWheel:
      w[2]->motorTorque = w[3]->motorTorque = share * 0.5f;
      break;
    case kFrontWheel:
      w[0]->motorTorque = w[1]->motorTorque = share * 0.5f;
      break;
    default:
      break;
  }
}

float WheelSet::DrivenWheelMeanRpm() {
  const Four four = Gather();
  if (!Complete(four)) return 0.0f;
  CarWheel* const* w = four.wheels;
  switch (driveType) {
    case kAllWheel:
      return (w[0]->WheelRpm() + w[1]->WheelRpm() + w[2]->WheelRpm() + w[3]->WheelRpm()) * 0.25f;
    case kFrontWheel:
      return (w[0]->WheelRpm() + w[1]->WheelRpm()) * 0.5f;
    case kRearWheel:
      return (w[2]->WheelRpm() + w[3]->WheelRpm()) * 0.5f;
    default:
      return 0.0f;
  }
}

// With a 0.02 s step one reading closes 2 % of the gap, so a mean of 1000 moves a value of 0 to
// 20.
float WheelSet::SmoothDrivenRpm(float mean) {
  smoothedDrivenRpm += (mean - smoothedDrivenRpm) * std::clamp(Time::FixedDeltaTime(), 0.0f, 1.0f);
  return smoothedDrivenRpm;
}

void WheelSet::SetHandbrake(float torque) {
  ApplyHandbrake(Gather(), torque);
}

void WheelSet::SetBrake(float torque) {
  ApplyBrake(Gather(), torque);
}

void WheelSet::ApplyHandbrake(const Four& four, float torque) {
  for (CarWheel* wheel : {four.wheels[2], four.wheels[3]}) {
    if (wheel) wheel->handbrakeTorque = torque;
  }
}

// Each wheel takes its share of the full torque and not of a split one: 1000 gives 450 at each
// front wheel and 550 at each rear one.
void WheelSet::ApplyBrake(const Four& four, float torque) {
  for (int i = 0; i < 4; ++i) {
    if (CarWheel* wheel = four.wheels[i]) wheel->brakeTorque = torque * BrakeShare(i);
  }
}

void WheelSet::TakeCommands(CarWheel& wheel, int index, const Commands& commands) {
  const bool front = index < 2;
  if (front) {
    wheel.steerAngle = commands.steerAngle;
  } else {
    wheel.handbrakeTorque = commands.handbrakeTorque;
  }
  wheel.brakeTorque = commands.brakeTorque * BrakeShare(index);
  wheel.sidewaysStiffnessFactor = commands.sidewaysStiffness;
}

// Torque must be shared before the friction pass, because UpdateFriction hands motorTorque to the
// collider. With a wheel missing, the others still store their brakes and steering, but no torque
// is shared and no friction is updated.
void WheelSet::Step(const Commands& commands, float dt) {
  const Four four = Gather();
  for (int i = 0; i < 4; ++i) {
    if (CarWheel* wheel = four.wheels[i]) TakeCommands(*wheel, i, commands);
  }
  if (!Complete(four)) return;
  ShareTorque(four, commands.driveTorque);
  for (CarWheel* wheel : four.wheels) wheel->UpdateFriction(dt);
}

// Each skidding wheel adds 2, so the result runs from 0 to 8 and is not a plain number of wheels.
float WheelSet::SkidCount() const {
  float count = 0.0f;
  for (int i = 0; i < 4; ++i) {
    if (const CarWheel* wheel = WheelAt(i)) count += wheel->SkidIndicator();
  }
  return count;
}

// Refreshes the public flag on every check, which is why the queries that use it are not const.
bool WheelSet::Complete(const Four& four) {
  allWheelsSet = four.wheels[0] && four.wheels[1] && four.wheels[2] && four.wheels[3];
  return allWheelsSet;
}

bool WheelSet::AllWheelsSet() {
  return Complete(Gather());
}

void WheelSet::UpdateReplayWheels(float dt) {
  const Four four = Gather();
  if (!Complete(four)) return;
  for (CarWheel* wheel : four.wheels) wheel->UpdateReplay(dt);
}

}  // namespace vex

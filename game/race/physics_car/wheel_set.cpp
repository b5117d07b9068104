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

float WheelSet::WheelRpmAt(int index) const {
  const CarWheel* wheel = WheelAt(index);
  return wheel ? wheel->WheelRpm() : 0.0f;
}

void WheelSet::DriveTorque(float torque) {
  if (!AllWheelsSet()) return;
  smoothedDriveTorque +=
      (torque - smoothedDriveTorque) * std::clamp(5.0f * Time::FixedDeltaTime(), 0.0f, 1.0f);
  const float share = smoothedDriveTorque;
  switch (driveType) {
    case kAllWheel:
      frontLeft->motorTorque = frontRight->motorTorque = share * 0.48f * 0.5f;
      rearLeft->motorTorque = rearRight->motorTorque = share * 0.52f * 0.5f;
      break;
    case kRearWheel:
      rearLeft->motorTorque = rearRight->motorTorque = share * 0.5f;
      break;
    case kFrontWheel:
      frontLeft->motorTorque = frontRight->motorTorque = share * 0.5f;
      break;
    default:
      break;
  }
}

float WheelSet::DrivenWheelRpm() {
  float mean = 0.0f;
  if (AllWheelsSet()) {
    switch (driveType) {
      case kAllWheel:
        mean = (WheelRpmAt(0) + WheelRpmAt(1) + WheelRpmAt(2) + WheelRpmAt(3)) * 0.25f;
        break;
      case kFrontWheel:
        mean = (WheelRpmAt(0) + WheelRpmAt(1)) * 0.5f;
        break;
      case kRearWheel:
        mean = (WheelRpmAt(2) + WheelRpmAt(3)) * 0.5f;
        break;
      default:
        break;
    }
  }
  smoothedDrivenRpm += (mean - smoothedDrivenRpm) * std::clamp(Time::FixedDeltaTime(), 0.0f, 1.0f);
  return smoothedDrivenRpm;
}

void WheelSet::SetHandbrake(float torque) {
  if (CarWheel* wheel = rearLeft.Get()) wheel->handbrakeTorque = torque;
  if (CarWheel* wheel = rearRight.Get()) wheel->handbrakeTorque = torque;
}

void WheelSet::SetBrake(float torque) {
  for (int i = 0; i < 4; ++i) {
    if (CarWheel* wheel = WheelAt(i)) wheel->brakeTorque = torque * (i < 2 ? 0.45f : 0.55f);
  }
}

void WheelSet::SetSteer(float angle) {
  if (CarWheel* wheel = frontLeft.Get()) wheel->steerAngle = angle;
  if (CarWheel* wheel = frontRight.Get()) wheel->steerAngle = angle;
}

float WheelSet::SkidCount() const {
  float count = 0.0f;
  for (int i = 0; i < 4; ++i) {
    if (const CarWheel* wheel = WheelAt(i)) count += wheel->SkidIndicator();
  }
  return count;
}

bool WheelSet::AllWheelsSet() {
  allWheelsSet = frontLeft && frontRight && rearLeft && rearRight;
  return allWheelsSet;
}

void WheelSet::UpdateWheels(float dt) {
  if (!AllWheelsSet()) return;
  for (int i = 0; i < 4; ++i) WheelAt(i)->UpdateFriction(dt);
}

void WheelSet::UpdateReplayWheels(float dt) {
  if (!AllWheelsSet()) return;
  for (int i = 0; i < 4; ++i) WheelAt(i)->UpdateReplay(dt);
}

}  // namespace vex

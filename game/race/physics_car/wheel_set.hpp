#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/race/physics_car/car_wheel.hpp"

namespace vex {

class CarPhysics;

// The four wheels of a physical car: shares out the drive torque by drive type, the brakes
// (45 % front, 55 % rear), the handbrake (rear) and the steering (front), and tells the engine
// how fast the driven wheels turn.
class WheelSet : public Behaviour {
 public:
  enum DriveType { kRearWheel = 0, kFrontWheel = 1, kAllWheel = 2 };

  void SetOwner(CarPhysics* car);
  void DriveTorque(float torque);
  // The driven wheels' mean rpm as they turn now (0 without all four wheels).
  float DrivenWheelMeanRpm();
  // The driven wheels' rpm smoothed over about a second: each call takes one reading of the
  // mean into it. The car reads the mean once a step, however many readings it smooths.
  float SmoothDrivenRpm(float mean);
  void SetHandbrake(float torque);
  void SetBrake(float torque);
  // 0 front-left, 1 front-right, 2 rear-left, 3 rear-right; nullptr otherwise.
  CarWheel* WheelAt(int index) const;
  float WheelRpmAt(int index) const;
  float SkidCount() const;
  void UpdateReplayWheels(float dt);
  bool AllWheelsSet();

  // What the car asks of its wheels in one physics step.
  struct Commands {
    float handbrakeTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;
    float sidewaysStiffness = 1.0f;
    float driveTorque = 0.0f;
  };
  // Hands the wheels the step's commands (the brakes shared as SetBrake and SetHandbrake do,
  // the steering to the front, the torque as DriveTorque does) and reshapes their grip, with
  // the wheels read once.
  void Step(const Commands& commands, float dt);

  int driveType = kRearWheel;
  Ref<CarWheel> frontLeft;
  Ref<CarWheel> frontRight;
  Ref<CarWheel> rearLeft;
  Ref<CarWheel> rearRight;
  float smoothedDriveTorque = 0.0f;
  Ref<CarPhysics> owner;
  float smoothedDrivenRpm = 0.0f;
  bool allWheelsSet = false;

 private:
  // The four wheels read once for a whole pass over them (each read checks the wheel lives).
  struct Four {
    CarWheel* wheels[4];
  };
  Four Gather() const;
  // Whether all four are there; kept in allWheelsSet.
  bool Complete(const Four& four);
  void ShareTorque(const Four& four, float torque);
  // The brakes' share of the wheel at `index`: 45 % for each front wheel, 55 % at the rear.
  static float BrakeShare(int index) { return index < 2 ? 0.45f : 0.55f; }
  static void ApplyHandbrake(const Four& four, float torque);
  static void ApplyBrake(const Four& four, float torque);
  // One wheel's share of the step's commands: its brakes and grip, and the steering at the
  // front or the handbrake at the rear.
  static void TakeCommands(CarWheel& wheel, int index, const Commands& commands);
};

}  // namespace vex

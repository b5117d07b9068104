#pragma once

namespace vex {

// What the player car knows at the start of a step, gathered from its drivetrain, its tuning
// and the cars it pushes.
struct MotionInput {
  float speed = 0.0f;     // m/s along the road
  float throttle = 0.0f;  // 0..1
  float brake = 0.0f;     // 0..1
  float torque = 0.0f;    // the drivetrain's, at the wheels
  bool shifting = false;  // while the clutch is open the engine does not drive
  bool atLimiter = false;
  // The cars pushed ahead of the car: their rolling resistance and mass join the car's.
  float chainResistance = 0.0f;
  float chainMass = 0.0f;
  // The car's tuning.
  float mass = 0.0f;
  float wheelRadius = 0.0f;  // a car without one rolls on the stock wheel
  float drag = 0.0f;
  float braking = 0.0f;
  // The floor under the speed: the start speed before the run, just under 40 km/h in it.
  float minimumSpeed = 0.0f;
  float step = 0.0f;  // seconds of scaled time
};

// What one step makes of it.
struct MotionOutput {
  float acceleration = 0.0f;  // the force model's, per second of race time
  // What moves the car: at the run's floor the car does not slow further.
  float applied = 0.0f;
  // What tips the body forward or back: nothing while coasting, on the limiter, or while the
  // pedal pressed works against the car's motion.
  float pitch = 0.0f;
  float speed = 0.0f;  // after the step
};

// The player car's forward motion, with no scene: a force model of the engine's torque, the
// brakes, the drag and the pushed cars, and the speed it gives over a step.
namespace PlayerMotion {

inline constexpr float kMinimumRunSpeed = 11.111f;  // m/s, just under 40 km/h
inline constexpr float kMinimumStartSpeed = 12.0f;  // m/s, before the run begins

// The force model's acceleration for `in` (its step does not enter).
float DriveAcceleration(const MotionInput& in);
// The speed after `step` at `acceleration`, kept between the floor and a sane ceiling.
float SpeedAfter(float speed, float acceleration, float step, float minimumSpeed);
// Where the car's z is after `step` from `z` at `speed` and `acceleration`.
float ZAfter(float z, float speed, float acceleration, float step);
// A whole driving step: the force model, the floor and the body's pitch, and the new speed.
MotionOutput Step(const MotionInput& in);

}  // namespace PlayerMotion

}  // namespace vex

/*
 * Computes the car's forward motion from plain values and keeps no state between calls. Step takes
 * the raw acceleration from DriveAcceleration, decides how much of it moves the car and tips the
 * body, then gets the new speed from SpeedAfter.
 */
#include "game/race/car/player_car_motion.hpp"

#include <algorithm>
#include <cmath>

#include "game/race/common/run_tuning.hpp"

namespace vex::PlayerMotion {

namespace {
constexpr float kRaceTimeScale = RunTuning::raceTimeScale;

float Finite(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}
}  // namespace

float DriveAcceleration(const MotionInput& in) {
  const float radius = in.wheelRadius > 0.0f ? in.wheelRadius : 0.284f;
  // Brakes act only above the floor by more than 0.2 m/s. Rolling backwards faster than 0.5 m/s
  // flips their sign, so they still work against the motion.
  float brakeTerm = 0.0f;
  if (in.speed > kMinimumRunSpeed + 0.2f) {
    brakeTerm = -in.brake * in.braking / 10.0f;
  } else if (in.speed < -0.5f) {
    brakeTerm = in.brake * in.braking / 10.0f;
  }
  float driveTerm = 0.0f;
  const float resistance = in.chainResistance;
  // The mass check also keeps the division below from dividing by zero.
  if (!in.shifting && in.brake <= 0.5f && in.mass + in.chainMass > 0.0f) {
    const float v = in.speed;
    driveTerm = (in.torque / radius - (600.0f * resistance + resistance * v * v + in.drag * v * v +
                                       18.0f * in.drag * v)) /
                (in.mass + in.chainMass);
  }
  return Finite((brakeTerm + driveTerm) / kRaceTimeScale, 0.0f);
}

float SpeedAfter(float speed, float acceleration, float step, float minimumSpeed) {
  // A result that is not finite keeps the old speed before the limits apply.
  return std::clamp(Finite(speed + step * acceleration, speed), minimumSpeed, 100000.0f);
}

float ZAfter(float z, float speed, float acceleration, float step) {
  return z + speed * step + 0.5f * acceleration * step * step;
}

MotionOutput Step(const MotionInput& in) {
  MotionOutput out;
  out.acceleration = DriveAcceleration(in);
  out.applied = out.acceleration;
  out.pitch = out.acceleration;
  const bool coasting = in.throttle < 0.05f && in.brake < 0.05f;
  const bool againstThrottle = in.throttle >= 0.05f && out.acceleration < 0.0f;
  const bool againstBrake = in.brake >= 0.05f && out.acceleration > 0.0f;
  // This test comes first, so a coasting car at the floor keeps its negative applied acceleration,
  // and the minimum in SpeedAfter is what holds its speed.
  if (in.atLimiter || coasting || againstThrottle || againstBrake) {
    out.pitch = 0.0f;
  } else if (in.speed < kMinimumRunSpeed + 0.01f) {
    out.pitch = std::clamp(out.pitch, 0.0f, 200.0f);
    out.applied = std::clamp(out.applied, 0.0f, 200.0f);
  }
  out.speed = SpeedAfter(in.speed, out.applied, in.step, in.minimumSpeed);
  return out;
}

}  // namespace vex::PlayerMotion

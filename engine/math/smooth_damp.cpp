#include "engine/math/smooth_damp.hpp"

namespace vex {

namespace {

constexpr float kMinSmoothTime = 1e-4f;

// exp(-x) approximated as 1 / (1 + x + 0.48x^2 + 0.235x^3): close for the small steps of a
// frame (0.1 % off at x = 1), cheaper than std::exp, and positive for any step.
float Decay(float x) {
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(smoothTime, kMinSmoothTime);  // argument order: a NaN time also floors
  const float omega = 2.0f / smoothTime;
  const float decay = Decay(omega * deltaTime);

  // Limit how far behind the target may be, which caps the speed.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float reachable = current - change;

  const float impulse = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * impulse) * decay;
  float result = reachable + (change + impulse) * decay;

  // Never pass the target: land on it and stop there.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                    deltaTime);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(smoothTime, kMinSmoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = Decay(omega * deltaTime);

  // The speed cap limits the distance to the target as a whole, not per axis.
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 reachable = current - change;

  const Vector3 impulse = (velocity + change * omega) * deltaTime;
  velocity = (velocity - impulse * omega) * decay;
  Vector3 result = reachable + (change + impulse) * decay;

  // Passed the target when the step ends on the far side of it.
  if (Dot(target - current, result - target) > 0.0f) {
    result = target;
    velocity = Zero();
  }
  return result;
}

}  // namespace vex

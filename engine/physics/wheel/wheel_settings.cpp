/*
 * Turns wanted wheel settings into a set the wheel step can compute with, replacing bad values one
 * by one instead of refusing the set. Both entry points copy the wanted values, let SettingsCheck
 * correct the copy in place and return it, so the caller's input stays untouched. The current
 * settings serve as fallback and are not checked themselves, so they must already be valid.
 */
#include "engine/physics/wheel/wheel_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace vex {
namespace {

// Checks one value of a set, writing a warning for each value it replaces.
class SettingsCheck {
 public:
  // Keeps the pointer, not a copy of the text, so the name must outlive the checker.
  explicit SettingsCheck(const char* wheel) : wheel_(wheel) {}

  // Finite and within [low, high]; else the current value, or the nearest bound.
  void Range(const char* name, float& value, float current, float low, float high) const {
    // Must come before the bounds: not-a-number fails both comparisons below and would pass as in
    // range, and infinity would be clamped instead of falling back to the current value.
    if (!std::isfinite(value)) {
      Log::Warning("Wheel '{}': {} {} is not a number; keeping {}", wheel_, name, value, current);
      value = current;
    } else if (value < low || value > high) {
      const float clamped = std::clamp(value, low, high);
      Log::Warning("Wheel '{}': {} {} is out of range; using {}", wheel_, name, value, clamped);
      value = clamped;
    }
  }
  void Range(const char* name, int& value, int low, int high) const {
    if (value >= low && value <= high) return;
    const int clamped = std::clamp(value, low, high);
    Log::Warning("Wheel '{}': {} {} is out of range; using {}", wheel_, name, value, clamped);
    value = clamped;
  }
  // One bad component discards the whole vector, so old and new coordinates never mix.
  void Finite(const char* name, Vector3& value, const Vector3& current) const {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return;
    Log::Warning("Wheel '{}': {} is not a point; keeping the last one", wheel_, name);
    value = current;
  }
  // A curve of numbers that never gives negative grip (which would push the tyre the way it
  // slips).
  void Curve(const char* name, WheelFrictionCurve& curve, const WheelFrictionCurve& current) const {
    // The curve is kept or replaced as a whole. The order of the two slips is not checked: with
    // the extremum at or past the asymptote, Evaluate skips its falling part.
    if (curve.IsUsable()) return;
    const float values[] = {curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip,
                            curve.asymptoteValue, curve.stiffness};
    // Only finds the first bad value to name in the warning; the curve is already rejected.
    for (const float value : values) {
      if (std::isfinite(value) && value >= 0.f) continue;
      Log::Warning("Wheel '{}': {} friction curve holds {}; keeping the last one", wheel_, name,
                   value);
      break;
    }
    curve = current;
  }

 private:
  const char* wheel_;
};

constexpr float kHuge = 1e30f;

}  // namespace

WheelSettings WheelSettings::Checked(const WheelSettings& wanted, const WheelSettings& current,
                                     const char* wheel) {
  WheelSettings s = wanted;
  const SettingsCheck check(wheel);
  // Mass and radius stay above zero because the wheel's inertia is 0.5 × mass × radius².
  check.Range("mass", s.mass, current.mass, 1e-4f, kHuge);
  check.Range("radius", s.radius, current.radius, 1e-3f, kHuge);
  check.Range("damping rate", s.dampingRate, current.dampingRate, 0.f, kHuge);
  check.Range("suspension distance", s.suspensionDistance, current.suspensionDistance, 0.f, kHuge);
  check.Range("force point distance", s.forceAppPointDistance, current.forceAppPointDistance,
              -kHuge, kHuge);
  check.Finite("center", s.center, current.center);
  check.Range("spring rate", s.suspensionSpring.spring, current.suspensionSpring.spring, 0.f,
              kHuge);
  check.Range("damper", s.suspensionSpring.damper, current.suspensionSpring.damper, 0.f, kHuge);
  // A share of the travel: 0.5 of 0.3 m puts the target at 0.15 m of compression.
  check.Range("spring target", s.suspensionSpring.targetPosition,
              current.suspensionSpring.targetPosition, 0.f, 1.f);
  check.Curve("forward", s.forwardFriction, current.forwardFriction);
  check.Curve("sideways", s.sidewaysFriction, current.sidewaysFriction);
  check.Range("sub-step threshold", s.substepThreshold, current.substepThreshold, 0.f, kHuge);
  // At least one sub-step: 0 becomes 1, and 250 becomes 100.
  check.Range("sub-steps below", s.stepsBelow, 1, 100);
  check.Range("sub-steps above", s.stepsAbove, 1, 100);
  return s;
}

WheelFrictionCurve WheelSettings::CheckedCurve(const WheelFrictionCurve& wanted,
                                               const WheelFrictionCurve& current, const char* name,
                                               const char* wheel) {
  WheelFrictionCurve curve = wanted;
  SettingsCheck(wheel).Curve(name, curve, current);
  return curve;
}

}  // namespace vex

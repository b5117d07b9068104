#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace vex {

// One key of an AnimationCurve. A tangent left empty is computed by the curve (see below);
// an infinite tangent holds the key's value until the next key (a step).
struct Keyframe {
  float time = 0;
  float value = 0;
  std::optional<float> inTangent;
  std::optional<float> outTangent;

  Keyframe() = default;
  Keyframe(float time, float value, std::optional<float> inTangent = std::nullopt,
           std::optional<float> outTangent = std::nullopt)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

// A value keyed over time (torque by RPM, steering by speed, easing), evaluated as a cubic
// Hermite spline between neighbouring keys and held flat outside the key range.
//
// Tangents not given are automatic: at an inner key the slope of the line through its two
// neighbours (a Catmull-Rom-like smooth slope), and flat (0) at the first and last key. They
// are worked out whenever the keys change, so Evaluate does no more than a binary search and
// one cubic, and never allocates.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time. A key at a time already taken, or at a time
  // that is not a finite number, is dropped.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // The same value from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float value);
  // From (t0, v0) to (t1, v1), starting and ending with zero slope.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // 0 without keys, the only key's value with one; clamped to the end values outside the keys
  // (a NaN time reads as the first key, so a bad input never becomes a NaN output).
  float Evaluate(float time) const;

  // Inserts a key in time order and returns its index; -1 (nothing added) when a key already
  // sits at that time or the time is not finite.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  // Removes the key at index; an index out of range changes nothing.
  void RemoveKey(int index);

  // The keys as given, in time order.
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  void ResolveTangents();

  std::vector<Keyframe> keys_;
  // Per key: the tangents in effect, given or automatic.
  std::vector<float> inSlopes_;
  std::vector<float> outSlopes_;
};

}  // namespace vex

/*
 * Stores keys sorted by time and evaluates a cubic between the two that surround the requested
 * time. Construction, AddKey and RemoveKey each finish with ResolveTangents, which rebuilds two
 * slope arrays parallel to the keys. Evaluate reads those arrays by key index, so any new code
 * that changes the keys must call ResolveTangents too. Key times are kept finite and distinct,
 * which the searches and the division by the segment length depend on.
 */
#include "engine/math/animation_curve.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vex {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  keys_.reserve(keys.size());
  // A NaN time would break the ordering that the sort and the binary searches require.
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(keys_),
               [](const Keyframe& key) { return std::isfinite(key.time); });
  // Stability matters: among keys with equal times the one given first stays in front, and that is
  // the one unique keeps.
  std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
  // Keep the first of keys sharing a time, as AddKey would.
  keys_.erase(std::unique(keys_.begin(), keys_.end(),
                          [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
              keys_.end());
  ResolveTangents();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With t0 equal to t1 the slope falls back to 0, and the constructor then drops the second key,
  // leaving a constant v0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN fails every comparison below, so the search would return end() and index past the last
  // key.
  if (std::isnan(time)) return keys_.front().value;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // keys_[next - 1].time < time < keys_[next].time, with next in 1..size-1 by the tests above.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  const auto next = static_cast<std::size_t>(after - keys_.begin());
  const Keyframe& a = keys_[next - 1];
  const Keyframe& b = keys_[next];
  const float span = b.time - a.time;
  const float outSlope = outSlopes_[next - 1];
  const float inSlope = inSlopes_[next];
  // An infinite slope on either side of the segment makes it a step: a's value holds until b's
  // time is reached.
  if (!std::isfinite(outSlope) || !std::isfinite(inSlope)) return a.value;

  // Cubic Hermite on s in 0..1, tangents scaled from per-time to per-segment.
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The weights of the two values add up to 1. For EaseInOut(0, 0, 1, 1) at time 0.25 both slopes
  // are 0 and the result is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * outSlope * span +
         (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * inSlope * span;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) return -1;
  // Finds the first key that is not earlier, the only place where an equal time can sit.
  const auto position = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
  if (position != keys_.end() && position->time == key.time) return -1;
  // Taken before the insertion, which invalidates the iterator.
  const auto index = position - keys_.begin();
  keys_.insert(position, key);
  ResolveTangents();
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= static_cast<int>(keys_.size())) return;
  keys_.erase(keys_.begin() + index);
  ResolveTangents();
}

void AnimationCurve::ResolveTangents() {
  const std::size_t count = keys_.size();
  inSlopes_.assign(count, 0.0f);
  outSlopes_.assign(count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    float automatic = 0.0f;  // flat at both ends
    if (i > 0 && i + 1 < count) {
      // Keys (0, 0), (1, 5) and (4, 8) give the middle one a slope of (8 - 0) / (4 - 0) = 2; its
      // own value plays no part.
      automatic =
          (keys_[i + 1].value - keys_[i - 1].value) / (keys_[i + 1].time - keys_[i - 1].time);
    }
    inSlopes_[i] = keys_[i].inTangent.value_or(automatic);
    outSlopes_[i] = keys_[i].outTangent.value_or(automatic);
  }
}

}  // namespace vex

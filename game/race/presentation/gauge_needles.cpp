/*
 * Turns raw readings into needle values and angles. Each SetValue ignores non-finite input and
 * clamps to the needle's range; the dial and rev needles also limit the rate of change, and the
 * rev and jitter needles run a timer for their warning. Since the steps are based on the frame
 * time, those three expect one SetValue call per frame.
 */
#include "game/race/presentation/gauge_needles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/time/time.hpp"

namespace vex {

float NeedleRatio(float angleSpan, float valueSpan) {
  return angleSpan == 0.0f || valueSpan == 0.0f ? 1.0f : angleSpan / valueSpan;
}

namespace {
float Limited(float v, float current, float maxRate, bool free) {
  // The first value after enabling is taken as it is, so the needle doesn't sweep up from an old
  // reading.
  if (free) return v;
  // At a rate of 9000 and dt 0.02 the reach is 180: a needle at 3000 asked for 9000 shows 3180.
  const float reach = maxRate * Time::DeltaTime();
  return std::clamp(v, current - reach, current + reach);
}
float Clamped(float v, float low, float high) {
  // std::clamp needs its bounds in order, so a range configured from high to low is sorted first.
  return std::clamp(v, std::min(low, high), std::max(low, high));
}
}  // namespace

void DialNeedle::Awake() {
  const float rise1 = angleAtFirst - angleAtMin;
  const float run1 = firstBreak - minValue;
  const float rise2 = angleAtSecond - angleAtFirst;
  const float run2 = secondBreak - firstBreak;
  const float run3 = maxValue - secondBreak;
  // Any flat or empty segment makes every slope 1, so no angle is ever a division by zero.
  if (rise1 == 0.0f || run1 == 0.0f || rise2 == 0.0f || run2 == 0.0f || run3 == 0.0f) {
    slope1 = slope2 = slope3 = 1.0f;
  } else {
    slope1 = rise1 / run1;
    slope2 = rise2 / run2;
    slope3 = (angleAtMax - angleAtSecond) / run3;
  }
}

// With the default dial, 30 gives 162 degrees, 65 gives 190 and 100 gives 280. Values outside the
// range extend the outer segments; SetValue clamps before it asks.
float DialNeedle::AngleOf(float v) const {
  if (v >= secondBreak) return angleAtSecond + (v - secondBreak) * slope3;
  if (v >= firstBreak) return angleAtFirst + (v - firstBreak) * slope2;
  return angleAtMin + (v - minValue) * slope1;
}

void DialNeedle::SetValue(float v) {
  if (!std::isfinite(v)) return;
  v = Limited(v, value, maxRate, firstAfterEnable);
  firstAfterEnable = false;
  value = Clamped(v, minValue, maxValue);
  if (GameObject* object = needle.Get()) {
    object->GetTransform().SetLocalRotation(Quaternion::Euler(0.0f, AngleOf(value), 0.0f));
  }
}

void RevNeedle::Awake() {
  // Moves the middle point out of reach, so AngleOf uses the single segment with spanRatio, which
  // is computed only here.
  if (angleAtMid == 500.0f) midValue = maxValue + 1.0f;
  spanRatio = NeedleRatio(angleAtMax - angleAtMin, maxValue - minValue);
}

float RevNeedle::AngleOf(float v) const {
  if (angleAtMid == 500.0f || midValue > maxValue) {
    return angleAtMin + (v - minValue) * spanRatio;
  }
  if (v < midValue) {
    return angleAtMin + (v - minValue) * NeedleRatio(angleAtMid - angleAtMin, midValue - minValue);
  }
  return angleAtMid + (v - midValue) * NeedleRatio(angleAtMax - angleAtMid, maxValue - midValue);
}

void RevNeedle::SetValue(float v) {
  if (!std::isfinite(v)) return;
  v = Limited(v, value, maxRate, firstAfterEnable);
  firstAfterEnable = false;
  value = Clamped(v, minValue, maxValue);
  if (value > warnValue) {
    // Unscaled time keeps the blink's pace when game time is slowed. The timer wraps after two
    // periods, 0.2 seconds by default.
    blinkTimer += Time::UnscaledDeltaTime();
    if (blinkTimer > 2.0f * blinkPeriod) blinkTimer = 0.0f;
  } else {
    blinkTimer = 0.0f;
  }
}

void JitterNeedle::SetValue(float v) {
  if (!std::isfinite(v)) return;
  const float dt = Time::DeltaTime();
  jitterTimer += dt;
  if (jitterTimer >= 0.05f) {
    jitterTimer = 0.0f;
    const float reach = 0.015f * (maxValue - minValue);
    jitterOffset = Random::Range(-reach, reach);
  }
  // The offset is redrawn about every 0.05 seconds, up to 1.575 either way for a range of 105,
  // then scaled by dt: at most 0.0315 at dt 0.02. It is added after the clamp, so the value can
  // pass the range by that much.
  value = Clamped(v, minValue, maxValue) + jitterOffset * std::clamp(dt, 0.0f, 1.0f);
  // The timer runs only once the value has reached both warning values, so the higher one decides.
  if (value < warnA || value < warnB) {
    warningTimer = 0.0f;
  } else {
    warningTimer += dt;
    if (warningTimer > 1.5f * blinkPeriod) warningTimer = 0.0f;
  }
}

void PlainNeedle::SetValue(float v) {
  if (std::isfinite(v)) value = Clamped(v, minValue, maxValue);
}

}  // namespace vex

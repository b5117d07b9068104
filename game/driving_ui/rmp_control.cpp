/*
 * Moves a displayed rev value toward the real one at a limited rate and maps it to a needle angle
 * and a bar fill through two mappings over the same value range.
 */
#include "game/driving_ui/rmp_control.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "game/driving_ui/hud_tuning.hpp"

namespace vex {

void VEX_RmpControl::SetUp() {
  angles_.minOut = minAngle;
  angles_.midOut = midAngle;
  angles_.maxOut = maxAngle;
  angles_.SetUp(minValue, midValue, maxValue);
  fills_.minOut = minFill;
  fills_.midOut = midFill;
  fills_.maxOut = maxFill;
  fills_.SetUp(minValue, midValue, maxValue);
  // Moves the middle out of reach, to 106 for a maximum of 105. It comes after both mappings were
  // set up.
  if (midAngle == GaugeMapping::kNoMiddle) midValue = maxValue + 1.f;
}

void VEX_RmpControl::Follow(float value) {
  const float step = maxRate * Time::UnscaledDeltaTime() * HudTuning::gaugeSpeedFactor;
  // Leaves 5% of overshoot, 110.25 for a maximum of 105. The max with minValue keeps the clamp
  // bounds in order, as std::clamp requires.
  const float top = std::max(minValue, maxValue * 1.05f);
  shown_ = std::clamp(Mathf::MoveTowards(shown_, value, step), minValue, top);
  if (Transform* hand = needle.Get()) hand->SetLocalEulerAngles({0.f, 0.f, angles_.Map(shown_)});
  const float fill = fills_.Map(shown_);
  for (const Ref<Image>& bar : fillImages) {
    if (Image* image = bar.Get()) image->SetFillAmount(fill);
  }
}

void VEX_RmpControl::SetTopValue(float value, float, float, float, float) {
  if (needle || fillImages.empty()) return;
  maxValue = value;
  // The mappings are rebuilt because they were set up with the old maximum.
  SetUp();
}

}  // namespace vex

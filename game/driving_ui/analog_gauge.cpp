/*
 * Start copies the scene's angles and ranges into the mapping; after that SetValue limits the
 * step, clamps the value and turns the needle.
 */
#include "game/driving_ui/analog_gauge.hpp"

#include <algorithm>

#include "engine/core/handler_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"

namespace vex {

void VEX_AnalogGauge::Start() {
  mAngles.minOut = minAngle;
  mAngles.midOut = midAngle;
  mAngles.maxOut = maxAngle;
  mAngles.SetUp(minValue, midValue, maxValue);
  if (midAngle == GaugeMapping::kNoMiddle) midValue = maxValue + 1.f;
}

void VEX_AnalogGauge::SetValue(float value) {
  // At the default MaxSpeed, a frame of 0.01 s moves the value by at most 90.
  if (!mFirstShot) value = Mathf::MoveTowards(mValue, value, MaxSpeed * Time::DeltaTime());
  mFirstShot = false;
  // std::clamp needs its upper bound not below the lower, hence the max.
  mValue = std::clamp(value, minValue, std::max(minValue, maxValue));
  if (Transform* hand = needle.Get()) hand->SetLocalEulerAngles({0.f, mAngles.Map(mValue), 0.f});
}

void VEX_AnalogGauge::RegisterMembers() {
  HandlerRegistry::RegisterMember<VEX_AnalogGauge>("VEX_AnalogGauge", "Value",
                                                   &VEX_AnalogGauge::SetValue);
}

}  // namespace vex

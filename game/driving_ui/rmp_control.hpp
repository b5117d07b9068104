#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "game/driving_ui/gauge_mapping.hpp"

namespace vex {

class Image;
class Transform;

// The rev gauge: a needle and/or fill bars that follow the engine revs at a limited rate (in
// real time, so the gauge keeps moving at the run's time scale).
class VEX_RmpControl : public Behaviour {
 public:
  Ref<Transform> needle;
  std::vector<Ref<Image>> fillImages;
  float minAngle = 135.f;
  float maxAngle = -135.f;
  float midAngle = GaugeMapping::kNoMiddle;
  float minValue = 0.f;
  float maxValue = 105.f;
  float midValue = 50.f;
  float minFill = 0.f;
  float maxFill = 1.f;
  float midFill = GaugeMapping::kNoMiddle;
  float maxRate = 8000.f;  // per second

  void Follow(float value);
  // Only a gauge of bars without a needle takes a new top value.
  void SetTopValue(float value, float, float, float, float);
  // Range operations the HUD calls that change nothing on this gauge.
  void SetRangeA(float, float, float, float, float) {}
  void SetRangeB(float, float, float, float, float) {}

  float ShownValue() const { return shown_; }

 protected:
  // The scene sets the ranges after creating the gauge.
  void Start() override { SetUp(); }

 private:
  void SetUp();

  GaugeMapping angles_;
  GaugeMapping fills_;
  float shown_ = 0.f;
};

}  // namespace vex

#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/driving_ui/gauge_mapping.hpp"

namespace vex {

class Transform;

// A dial whose needle a HUD value channel drives through its `Value`. The shown value follows
// at most MaxSpeed per second of game time, except the first value after the dial is enabled,
// which it takes at once. The needle turns about its vertical axis.
class VEX_AnalogGauge : public Behaviour {
 public:
  Ref<Transform> needle;
  float minAngle = 135.f;
  float maxAngle = -135.f;
  float midAngle = GaugeMapping::kNoMiddle;
  float minValue = 0.f;
  float maxValue = 105.f;
  float midValue = 50.f;
  float MaxSpeed = 9000.f;  // largest change of the shown value per second

  void SetValue(float value);
  float ShownValue() const { return mValue; }

  // Registers `Value` for the HUD value channels.
  static void RegisterMembers();

 protected:
  // The scene sets the ranges after creating the dial.
  void Start() override;
  void OnEnable() override { mFirstShot = true; }

 private:
  GaugeMapping mAngles;
  float mValue = 0.f;
  bool mFirstShot = false;
};

}  // namespace vex

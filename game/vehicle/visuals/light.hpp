#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// One lamp of a vehicle as far as damage goes: hits wear its strength down until it breaks, and
// a repair makes it whole. It joins its vehicle's lights manager when it registers.
class TORV_Light : public TORV_Component {
 public:
  // Hits of the damage component: each unit takes this much strength.
  static constexpr float kStrengthPerHit = 20.f;

  // Ignored while disabled or broken; breaks once the strength is at or below the break point.
  void ApplyDamage(float hit);
  // Ignored while disabled.
  void Repair();

  float strength = 100.f;
  int breakPoint = 35;
  float originalStrength = 100.f;
  bool broken = false;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
};

}  // namespace vex

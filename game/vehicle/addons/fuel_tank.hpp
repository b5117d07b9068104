#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// The fuel tank: a running engine burns fuel by its speed, and a dry tank stops it.
class TORV_FuelTank : public TORV_Component {
 public:
  // Litres burnt per frame: frame time × RPM × baseLitersPerHour × kConsumption × kScale.
  static constexpr float kConsumption = 0.05f;
  static constexpr float kScale = 1e-5f;

  // Adds frame time × `litersPerSecond`, up to the capacity.
  void Refuel(float litersPerSecond);

  float fuelTankFillAmount = 60.f;
  float fuelTankFillAmountNormalized = 1.f;
  float baseLitersPerHour = 20.f;
  float consumedLiters = 0.f;
  float fuelTankCapacity = 60.f;
  bool stopEngine = true;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
  void Update() override;
};

}  // namespace vex

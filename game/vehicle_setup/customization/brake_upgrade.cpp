/*
 * Scales the maximum brake torque of the vehicle's axles by the upgrade level, and puts each
 * axle's first recorded torque back on restore. Both ways go through the same remembered defaults,
 * so applying again never builds on an already raised torque.
 */
#include "game/vehicle_setup/customization/brake_upgrade.hpp"

#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"

namespace vex {
namespace {

// The vehicle's axle list, or none when there is no axle to tune.
const TORV_AxleList* AxlesOf(TORV_Component& upgrade) {
  TORV_CarController* vehicle = upgrade.CarController();
  TORV_Axles* axles = vehicle ? vehicle->Axles() : nullptr;
  if (!axles || axles->AxleList().empty()) return nullptr;
  return &axles->AxleList();
}

}  // namespace

float TORV_BrakeUpgrade::DefaultOf(TORV_Axle& axle) {
  for (const AxleDefault& known : defaultValues) {
    if (known.axle.Get() == &axle) return known.maxBrakeTorque;
  }
  // First meeting with this axle: its present torque becomes the default, so this must run before
  // the axle is written.
  defaultValues.push_back({&axle, axle.maxBrakeTorque});
  return axle.maxBrakeTorque;
}

void TORV_BrakeUpgrade::Apply() {
  const TORV_AxleList* axles = AxlesOf(*this);
  if (!axles) return Refuse(CustomizationTexts::kNoAxles);
  for (const Ref<TORV_Axle>& entry : *axles) {
    if (TORV_Axle* axle = entry.Get()) {
      const float own = DefaultOf(*axle);
      // With an own torque of 2000, an efficiency of 1.2 and a level share of 0.5 this gives 2000
      // + (2400 - 2000) * 0.5 = 2200.
      axle->maxBrakeTorque = own + (own * efficiency - own) * LevelShare();
    }
  }
}

void TORV_BrakeUpgrade::Restore() {
  // The level drops to zero even when there is no axle to write.
  level = 0;
  const TORV_AxleList* axles = AxlesOf(*this);
  if (!axles) return;
  for (const Ref<TORV_Axle>& entry : *axles) {
    if (TORV_Axle* axle = entry.Get()) axle->maxBrakeTorque = DefaultOf(*axle);
  }
}

}  // namespace vex

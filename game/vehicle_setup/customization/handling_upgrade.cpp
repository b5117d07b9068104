/*
 * Scales the traction and steering helpers of the stability aids, each from its own remembered
 * original, and puts both back on Restore.
 */
#include "game/vehicle_setup/customization/handling_upgrade.hpp"

#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/vehicle_part.hpp"

namespace vex {

void TORV_HandlingUpgrade::TakeDefaults(const TORV_Stability& stability) {
  // Each value is taken separately and only while it is zero or less, so a strength already
  // remembered survives later calls.
  if (defaultValue <= 0.f) defaultValue = stability.tractionHelperStrength;
  if (steerDefaultValue <= 0.f) steerDefaultValue = stability.steerHelperStrength;
}

void TORV_HandlingUpgrade::Apply() {
  TORV_Stability* stability = TORV_VehiclePart(*this, &TORV_MainComponent::Stability);
  if (!stability) return Refuse(CustomizationTexts::kNoStability);
  // Must come before the two writes below; afterwards the helpers hold scaled strengths, which
  // would be mistaken for the originals.
  TakeDefaults(*stability);
  stability->tractionHelperStrength = Scaled(defaultValue);
  stability->steerHelperStrength = Scaled(steerDefaultValue);
}

void TORV_HandlingUpgrade::Restore() {
  level = 0;
  TORV_Stability* stability = TORV_VehiclePart(*this, &TORV_MainComponent::Stability);
  if (!stability) return;
  // Also needed here: Restore may run before any Apply, and the unset -1 would otherwise be
  // written to the steering helper.
  TakeDefaults(*stability);
  stability->tractionHelperStrength = defaultValue;
  stability->steerHelperStrength = steerDefaultValue;
}

void TORV_HandlingUpgrade::Update() {
  if (!TORV_VehiclePart(*this, &TORV_MainComponent::Stability))
    Refuse(CustomizationTexts::kNoStability);
}

}  // namespace vex

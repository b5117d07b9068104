/*
 * Sets the engine's maximum torque from a remembered original value and puts that value back on
 * Restore.
 */
#include "game/vehicle_setup/customization/engine_upgrade.hpp"

#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/vehicle_part.hpp"

namespace vex {

void TORV_EngineUpgrade::Apply() {
  TORV_Engine* engine = TORV_VehiclePart(*this, &TORV_MainComponent::Engine);
  if (!engine) return Refuse(CustomizationTexts::kNoEngine);
  // Zero or less means not taken yet. With a torque of 300, the first call remembers 300 and later
  // calls scale from it again, so repeated upgrades do not build on each other.
  if (defaultValue <= 0.f) defaultValue = engine->maximumTorqueAsNM;
  engine->maximumTorqueAsNM = Scaled(defaultValue);
}

void TORV_EngineUpgrade::Restore() {
  // Reset before the engine is looked up, so the level drops to 0 even without one.
  level = 0;
  TORV_Engine* engine = TORV_VehiclePart(*this, &TORV_MainComponent::Engine);
  if (!engine) return;
  if (defaultValue <= 0.f) defaultValue = engine->maximumTorqueAsNM;
  engine->maximumTorqueAsNM = defaultValue;
}

void TORV_EngineUpgrade::Update() {
  if (!TORV_VehiclePart(*this, &TORV_MainComponent::Engine)) Refuse(CustomizationTexts::kNoEngine);
}

}  // namespace vex

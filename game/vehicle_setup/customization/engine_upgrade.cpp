#include "game/vehicle_setup/customization/engine_upgrade.hpp"

#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"

namespace vex {
namespace {

TORV_Engine* EngineOf(TORV_Component& upgrade) {
  TORV_CarController* vehicle = upgrade.CarController();
  return vehicle ? vehicle->Engine() : nullptr;
}

}  // namespace

void TORV_EngineUpgrade::Apply() {
  TORV_Engine* engine = EngineOf(*this);
  if (!engine) return Refuse(CustomizationTexts::kNoEngine);
  if (defaultValue <= 0.f) defaultValue = engine->maximumTorqueAsNM;
  engine->maximumTorqueAsNM = Scaled(defaultValue);
}

void TORV_EngineUpgrade::Restore() {
  level = 0;
  TORV_Engine* engine = EngineOf(*this);
  if (!engine) return;
  if (defaultValue <= 0.f) defaultValue = engine->maximumTorqueAsNM;
  engine->maximumTorqueAsNM = defaultValue;
}

void TORV_EngineUpgrade::Update() {
  if (!EngineOf(*this)) Refuse(CustomizationTexts::kNoEngine);
}

}  // namespace vex

/*
 * Loads the shared list of wheel models on first use, hands out models by index and drops the list
 * when the static state is reset. The reset is registered during static initialization, before
 * anything can ask for the list.
 */
#include "game/vehicle_setup/customization/changable_wheels.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"

namespace vex {

std::shared_ptr<TORV_ChangableWheels> TORV_ChangableWheels::instance;

namespace {

// The table's wheel models live in the world: the table is loaded again in the next one.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { TORV_ChangableWheels::instance.reset(); });
  return true;
}();

}  // namespace

std::shared_ptr<TORV_ChangableWheels> TORV_ChangableWheels::Instance() {
  if (instance) return instance;
  // The resource name comes from the text table, so the texts are registered before it is read.
  RegisterCustomizationTexts();
  const std::string& name = Texts::Get(CustomizationTexts::kChangableWheelsResource);
  if (Resources::Has<TORV_ChangableWheels>(name)) {
    instance = Resources::Load<TORV_ChangableWheels>(name);
  }
  // A failed lookup is not remembered: `instance` stays empty and the next call looks again.
  return instance;
}

GameObject* TORV_ChangableWheels::ModelAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= wheels.size()) return nullptr;
  return wheels[static_cast<std::size_t>(index)].wheel.Get();
}

}  // namespace vex

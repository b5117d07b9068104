/*
 * Builds the key from a format kept in the text table. That format is known only at run time,
 * hence fmt::runtime, and fmt::format throws if it is malformed.
 */
#include "game/vehicle_setup/customization/vehicle_storage_key.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"

namespace vex {

std::string TORV_VehicleStorageKey(std::string_view recordKey, const GameObject& vehicleRoot) {
  return fmt::format(fmt::runtime(Texts::Get(CustomizationTexts::kVehicleKeyFormat)), recordKey,
                     vehicleRoot.GetName());
}

}  // namespace vex

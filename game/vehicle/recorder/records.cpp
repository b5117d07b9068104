/*
 * Keeps one shared list of recordings, created on first use, and gives a clip built without data
 * its default name.
 */
#include "game/vehicle/recorder/records.hpp"

#include "engine/core/resources.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {

RecordedClip::RecordedClip() : recordName(Texts::Get(VehicleTexts::kDefaultRecordName)) {}

// Returns the slot by reference, so Instance() can fill it once and later calls skip the loading.
std::shared_ptr<TORV_Records>& TORV_Records::instance() {
  static std::shared_ptr<TORV_Records> loaded;
  return loaded;
}

TORV_Records& TORV_Records::Instance() {
  std::shared_ptr<TORV_Records>& loaded = instance();
  if (!loaded) loaded = Resources::Load<TORV_Records>(Texts::Get(VehicleTexts::kRecordsResource));
  if (!loaded) loaded = std::make_shared<TORV_Records>();
  return *loaded;
}

}  // namespace vex

/*
 * Interpolates the differential's final drive ratio between the vehicle's own value, kept in
 * `defaultValue`, and a lower one set by `efficiency`.
 */
#include "game/vehicle_setup/customization/speed_upgrade.hpp"

#include <algorithm>

#include "game/vehicle/powertrain/differential.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/vehicle_part.hpp"

namespace vex {

void TORV_SpeedUpgrade::Apply() {
  TORV_Differential* differential = TORV_VehiclePart(*this, &TORV_MainComponent::Differential);
  if (!differential) return Refuse(CustomizationTexts::kNoDifferential);
  // Taken before the first write, since reading it again later would start from an already lowered
  // ratio and compound the drop.
  if (defaultValue <= 0.f) defaultValue = differential->finalDriveRatio;
  const float d = defaultValue;
  // With d = 4 and efficiency 1.2, top is 4 + (2.4 - 4) × 0.2 = 3.68; level 5 writes 3.68 and
  // level 3 writes 3.808.
  const float top = d + (d * kLowestRatioShare - d) * std::clamp(efficiency - 1.f, 0.f, 1.f);
  differential->finalDriveRatio = d + LevelShare() * (top - d);
}

void TORV_SpeedUpgrade::Restore() {
  level = 0;
  TORV_Differential* differential = TORV_VehiclePart(*this, &TORV_MainComponent::Differential);
  if (!differential) return;
  if (defaultValue <= 0.f) defaultValue = differential->finalDriveRatio;
  differential->finalDriveRatio = defaultValue;
}

}  // namespace vex

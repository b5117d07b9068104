/*
 * Pairs the workshop's keys with their texts and hands them to the shared text table. Lookups by
 * these keys, storage names as well as labels and formats, depend on this registration having run
 * first.
 */
#include "game/garage/workshop_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterWorkshopTexts() {
  using namespace WorkshopTexts;
  // Some texts are pieces of storage names: car 3 and slot 2 give "3_bodyUnlocked_2" for a body
  // and "vr_rimUnlocked2" for a rim. Changing such a text cuts off progress saved under the old
  // name.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kEngineMaxedKey, "vr_engineMaxed"},
      {kBrakeMaxedKey, "vr_brakeMaxed"},
      {kHandlingMaxedKey, "vr_handlingMaxed"},
      {kAppliedBodyKey, "vr_appliedBody"},
      {kAppliedRimKey, "vr_appliedRim"},
      {kBodyUnlockKey, "_bodyUnlocked_"},
      {kRimUnlockKey, "vr_rimUnlocked"},
      {kCarItemType, "Car"},
      {kCarItemId, "Car"},
      {kUpgradeItemType, "Upgrade"},
      {kEngineItemId, "Engine"},
      {kBrakeItemId, "Brake"},
      {kHandlingItemId, "Handling"},
      {kPaintItemType, "Paint"},
      {kBodyColorItemId, "BodyColor"},
      {kRimColorItemId, "RimColor"},
      {kPlusPrefix, "+"},
      {kEngineUnit, " hp"},
      {kBrakeUnit, " br"},
      {kHandlingUnit, " hd"},
      {kLevelPrefix, "Level "},
      {kLevelSeparator, "/"},
      {kPriceSuffix, " $"},
      {kRideHeightUnit, " mm"},
      {kCamberUnit, " deg"},
      {kNumberFormat, "{:.0f}"},
      {kDecimalFormat, "{:.2f}"},
      {kCamberFormat, "{:.1f}"},
      {kAccelerationFormat, "{:.2f} s"},
      {kGarageButtonName, "GarageButton"},
      {kDailyRewardButtonName, "DailyRewardButton"},
      {kButtonLabelName, "Label"},
      {kBuyAnimationLog, "car purchase celebration"},
      {kBadAppliedSlot, "stored {} slot {} of car {} is outside 0..{}; showing slot 0"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex

/*
 * Fills the text table with the strings behind the car browser's, the hand-off's and the garage
 * scene's keys. One function walks a constant list of key and text pairs and stores them one after
 * the other. It has to run before code that looks these texts up, such as GarageCarSpawner, which
 * reads the wheels suffix when it builds its template table.
 */
#include "game/garage/garage_browser_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterGarageBrowserTexts() {
  using namespace GarageBrowserTexts;
  // The first group holds storage names, so changing one cuts the game off from values already
  // saved under it. Per-car names are prefixes: car 3's engine entry becomes vr_engineMaxed3. Both
  // log texts have two placeholders, for the stored number and the upper limit.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kPrDefaultsWrittenKey, "vr_prDefaultsWritten"},
      {kEngineMaxedKeyPrefix, "vr_engineMaxed"},
      {kBrakeMaxedKeyPrefix, "vr_brakeMaxed"},
      {kHandlingMaxedKeyPrefix, "vr_handlingMaxed"},
      {kNewCarPopupShownKeyPrefix, "vr_newCarPopupShown"},
      {kRunsSinceSuggestionKey, "vr_runsSinceUpgradeSuggestion"},
      {kLastRacedCarKey, "vr_lastRacedCar"},
      {kHandOffCarKey, "vr_garageHandOffCar"},
      {kOpenUpgradeTabKey, "vr_garageOpenUpgradeTab"},
      {kWheelsSuffix, "_Wheels"},
      {kOwnedSeparator, "/"},
      {kVersionPrefix, "Version "},
      {kNewCarTitle, "NEW CAR AVAILABLE"},
      {kNewCarCongrats, "CONGRATULATIONS!"},
      {kNewCarButton, "GO TO GARAGE"},
      {kUpgradeTitle, "TIME TO UPGRADE"},
      {kUpgradeCongrats, "YOUR CAR CAN DO MORE"},
      {kUpgradeButton, "UPGRADE"},
      {kUpgradeCarName, "UPGRADE YOUR CAR"},
      {kGarageRootName, "Garage"},
      {kCarRigName, "GarageCarRig"},
      {kCarHolderName, "GarageCars"},
      {kCameraRigName, "GarageCameraRig"},
      {kCameraName, "GarageCamera"},
      {kBadHandOff, "stored garage hand-off car {} is outside 0..{}; the garage opens as usual"},
      {kBadLastRacedCar, "stored last raced car {} is outside 0..{}; no upgrade suggestion"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex

/*
 * Fills the shared table of texts with the storage keys, names, number formats and log lines that
 * the customization code looks up by key. The first entry doubles as the sign that the whole set
 * has been registered.
 */
#include "game/vehicle_setup/customization/customization_texts.hpp"

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterCustomizationTexts() {
  using namespace CustomizationTexts;
  // If this one key is present, the function returns without looking at the others, which makes
  // repeated calls cheap. Setting this key alone beforehand would leave the rest of the set
  // unregistered.
  if (Texts::Has(kLoadoutKey)) return;
  // The customizer compares its own key with this text to tell whether it still has the default
  // one.
  Texts::Set(kLoadoutKey, "TORV_CustomizationLoadout");
  // A vehicle's own loadout key: its name, then this.
  Texts::Set(kLoadoutKeySuffix, "_Loadout");
  // Appended to a complete loadout key: Truck_Loadout gives Truck_Loadout.unreadable. After a
  // change to this suffix, copies stored under the old one are no longer found by it.
  Texts::Set(kUnreadableLoadoutSuffix, ".unreadable");
  Texts::Set(kChangableWheelsResource, "TORV_ChangableWheels");
  Texts::Set(kColorProperty, "_Color");

  Texts::Set(kEngineUpgradeName, "Engine Upgrade");
  Texts::Set(kBrakeUpgradeName, "Brake Upgrade");
  Texts::Set(kHandlingUpgradeName, "Handling Upgrade");
  Texts::Set(kSpeedUpgradeName, "Speed Upgrade");
  Texts::Set(kNitroUpgradeName, "Nitro Upgrade");
  Texts::Set(kNeonName, "Neon");

  Texts::Set(kLevelFormat, "{}");
  // Fixed notation with two decimals, so 0.5 reads 0.50.
  Texts::Set(kSliderValueFormat, "{:.2f}");

  Texts::Set(kNoCustomizer, "Vehicle {} has no customizer; its customization is not recorded.");
  // The customizer passes the loadout's key first and the key of the copy second; the placeholders
  // rely on that order.
  Texts::Set(kUnreadableLoadout,
             "The stored loadout under {} cannot be read; it is kept under {} and the vehicle "
             "starts with the default loadout.");
  Texts::Set(kSharedLoadoutKey,
             "Two vehicles store their loadouts under {}; one overwrites the other's.");
  Texts::Set(kNoEngine,
             "Engine upgrade on {}: the vehicle has no engine; the upgrade is disabled.");
  Texts::Set(kNoAxles, "Brake upgrade on {}: the vehicle has no axles; the upgrade is disabled.");
  Texts::Set(kNoStability,
             "Handling upgrade on {}: the vehicle has no stability aids; the upgrade is disabled.");
  Texts::Set(kNoDifferential,
             "Speed upgrade on {}: the vehicle has no differential; the upgrade is disabled.");
  Texts::Set(kNoAddons,
             "Nitro upgrade on {}: the vehicle has no add-ons container; the upgrade is disabled.");
  Texts::Set(kNoNitro, "Nitro upgrade on {}: the vehicle has no nitro; the upgrade is disabled.");
  Texts::Set(kPaintTargetWithoutMaterial, "Paint target {} has no paint material; it is disabled.");
  Texts::Set(kSpoilerWithoutRenderer, "Spoiler {} has no renderer to paint.");
  Texts::Set(kSpoilerSlotMissing, "Spoiler {} has no material slot {} to paint.");
  Texts::Set(kWheelEntryMissing, "There is no changeable wheel number {}");
}

}  // namespace vex

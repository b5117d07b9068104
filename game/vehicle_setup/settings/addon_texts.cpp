/*
 * Fills the table of texts with the English wording for the add-on keys, one entry per key.
 */
#include "game/vehicle_setup/settings/addon_texts.hpp"

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterAddonTexts() {
  using namespace AddonTexts;
  // Each {} is a place for a value, so a changed wording must keep their number and order in step
  // with the code that logs it.
  Texts::Set(kLimiterWithoutGearbox,
             "The speed limiter on {} needs a gearbox on its vehicle; it is disabled.");
  // Takes two values, one for each {}. The literals are joined without a separator, so the space
  // at the end of a piece is part of the text.
  Texts::Set(kTrailerWheelWithoutModel,
             "Trailer {}: a trailer wheel has no wheel model. Give every wheel of {} a model; "
             "the trailer is disabled.");
  Texts::Set(kTrailerAttacherName, "Trailer Attacher");
  Texts::Set(kTrailerLegsName, "Legs");
  Texts::Set(kTrailerWheelsName, "Wheels");
  Texts::Set(kInformerTrailerDetach, "Trailer detached");
  Texts::Set(kTrailerAttacherLayer, "TORV_TrailerAttacher");

  Texts::Set(kPartWithoutJoint, "Detachable part {} has no configurable joint; it is disabled.");
  Texts::Set(kPartCenterOfMassName, "COM");

  Texts::Set(kUnreadableMesh, "The mesh of {} cannot be read; it is left out of the damage.");
  Texts::Set(kDetachedWheelColliderName, "Detached Wheel Collider");
  Texts::Set(kDamageSaveNamePlaceholder, "TORV_Damage");
  Texts::Set(kDamageKeySuffix, "_Damage");
  // Takes four values: the two vehicles that clash, the one that changes its name, and that new
  // name.
  Texts::Set(kSharedDamageKey,
             "Vehicles {} and {} would keep their damage under one name; {} now uses \"{}\".");
  // The second value, in brackets, is the reason for the failure.
  Texts::Set(kDamageStepFailed,
             "A background damage step of {} failed ({}); the damage is applied at once.");
  Texts::Set(kDamageNoComponent,
             "Vehicle {} has no damage component; no damage is saved or loaded.");
  Texts::Set(kDamageNoRecord, "No saved damage record for vehicle {}.");
  Texts::Set(
      kDamageRecordRefused,
      "The saved damage record of vehicle {} does not fit it ({}); the vehicle is left as it "
      "is.");
  Texts::Set(kDamageSaved, "Damage of {} saved.");
  Texts::Set(kDamageLoaded, "Damage of {} loaded.");
}

}  // namespace vex

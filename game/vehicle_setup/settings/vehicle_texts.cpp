/*
 * Puts the vehicle strings into the shared table of texts, under the keys declared in the header.
 * One call also runs the effect, driver view and addon registrations, so a caller needs no
 * separate call for those. Texts holding {} are fmt patterns that LogVehicleText fills in later,
 * so their placeholders have to fit the arguments given at the log call.
 */
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"

namespace vex {

void RegisterVehicleTexts() {
  RegisterEffectTexts();
  using namespace VehicleTexts;
  Texts::Set(kSettingsResource, "TORV_Settings");
  Texts::Set(kGroundMaterialsResource, "TORV_GroundMaterials");
  Texts::Set(kDefaultBehaviorName, "New Behavior");
  Texts::Set(kVehicleLayer, "TORV_Vehicle");
  Texts::Set(kWheelColliderLayer, "TORV_WheelCollider");
  Texts::Set(kDetachablePartLayer, "TORV_DetachablePart");
  Texts::Set(kPropLayer, "TORV_Prop");

  Texts::Set(kCenterOfMassName, "COM");
  Texts::Set(kBodyTiltAnchorName, "Body Tilt Anchor");
  // Ends in an underscore because it is the front part of a name, not a whole one.
  Texts::Set(kWheelPivotPrefix, "Pivot_");
  Texts::Set(kAudioContainerName, "All Audio Sources");
  Texts::Set(kSkidSoundName, "Skid Sound AudioSource");

  Texts::Set(kThrottleAxis, "TORV_Throttle");
  Texts::Set(kBrakeAxis, "TORV_Brake");
  Texts::Set(kSteerAxis, "TORV_Steering");
  Texts::Set(kClutchAxis, "TORV_Clutch");
  Texts::Set(kHandbrakeAxis, "TORV_Handbrake");
  Texts::Set(kNitroAxis, "TORV_NOS");
  Texts::Set(kLookXAxis, "Mouse X");
  Texts::Set(kLookYAxis, "Mouse Y");

  // The prefix ends in a space and the suffix opens with a semicolon, so whatever goes between
  // them needs no spacing of its own.
  Texts::Set(kNoControllerPrefix, "No vehicle controller found above ");
  Texts::Set(kNoControllerSuffix, "; the component is disabled.");
  Texts::Set(kNoWheelModel, "No wheel model is set on {}; the wheel is disabled.");
  Texts::Set(kSettingsMissing, "The vehicle settings asset is missing; defaults are used.");
  Texts::Set(kGroundMaterialsMissing,
             "The ground materials asset is missing; the default ground is used.");
  Texts::Set(kSettingOutOfRange, "Vehicle setting {} is out of range; its default is used.");
  Texts::Set(kGroundEntryOutOfRange,
             "Ground material entry {} has a value out of range; its default is used.");
  Texts::Set(kBehaviorIndexRefused, "Behaviour {} does not exist; the selection is unchanged.");
  // The range 1 to 8 is plain text here, not an argument, so it has to be kept in step with the
  // real limit by hand. Given 9, the line reads "A gearbox takes 1 to 8 gears, not 9; the ratios
  // are unchanged."
  Texts::Set(kGearCountRefused, "A gearbox takes 1 to 8 gears, not {}; the ratios are unchanged.");
  Texts::Set(kTerrainWithoutData, "Terrain {} has no terrain data; wheels ignore it.");
  Texts::Set(kNoMultithreading, "Background tasks are not available; vehicle work runs inline.");
  Texts::Set(kDuplicateInputManager, "A second vehicle input manager was removed.");
  // Passes its single argument through unchanged. fmt does not parse braces inside an argument, so
  // a text that contains them still prints as it is.
  Texts::Set(kInformerCommand, "{}");
  Texts::Set(kInformerStartEngine, "Start engine");
  Texts::Set(kInformerStopEngine, "Stop engine");
  Texts::Set(kInformerSteeringHelper, "Steering helper");
  Texts::Set(kInformerTractionHelper, "Traction helper");
  Texts::Set(kInformerAngularDragHelper, "Angular drag helper");
  Texts::Set(kInformerABS, "ABS");
  Texts::Set(kInformerESP, "ESP");
  Texts::Set(kInformerTCS, "TCS");
  Texts::Set(kInformerGearUp, "Gear up");
  Texts::Set(kInformerGearDown, "Gear down");
  Texts::Set(kInformerGear, "Gear");
  Texts::Set(kInformerNeutral, "Neutral");
  Texts::Set(kInformerTransmission, "Transmission");
  Texts::Set(kInformerAutomaticGear, "Automatic gear");
  RegisterDriverViewTexts();
  RegisterAddonTexts();
}

}  // namespace vex

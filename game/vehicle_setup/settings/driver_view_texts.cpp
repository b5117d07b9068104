/*
 * Fills the table of texts with the entries for cameras, AI drivers and recordings, whose keys
 * belong to VehicleTexts.
 */
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterDriverViewTexts() {
  using namespace VehicleTexts;
  Texts::Set(kCameraPivotName, "Pivot");
  Texts::Set(kInertiaPivotName, "TORV_Camera Inertia Pivot");
  // Prefix and suffix enclose a name and carry the spaces around it: with "Hood" between them the
  // text reads "The hood camera point under Hood belongs to no vehicle".
  Texts::Set(kHoodCameraNoVehiclePrefix, "The hood camera point under ");
  Texts::Set(kHoodCameraNoVehicleSuffix,
             " belongs to no vehicle; its joint and body are removed and it stays a plain mount.");

  Texts::Set(kAIAgentName, "TORV_AI Navigator");
  Texts::Set(kAITargetTag, "Player");
  Texts::Set(kDetectionLayer, "TORV_Detection");
  Texts::Set(kDemoCircuitLayer, "TORV_DemoCircuit");
  // Two separate causes for a car that stays stopped: no container at all, or a container that is
  // empty.
  Texts::Set(kAINoWaypointsContainer,
             "AI driver of {} has no waypoints container; the car stays stopped.");
  Texts::Set(kAIEmptyRoute,
             "AI driver of {} has a waypoints container without waypoints; the "
             "car stays stopped.");

  Texts::Set(kRecordsResource, "TORV_Records");
  Texts::Set(kDefaultRecordName, "New Record");
  Texts::Set(kRecordNameSeparator, "_");
  Texts::Set(kRecordSaved, "Recording saved as {}.");
  Texts::Set(kRecordPlaying, "Playing recording {}.");
  Texts::Set(kInformerRecordingOn, "Recording");
  Texts::Set(kInformerRecordingOff, "Recording stopped");
  Texts::Set(kInformerReplayOn, "Replay");
  Texts::Set(kInformerReplayOff, "Replay stopped");
}

}  // namespace vex

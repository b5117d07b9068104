/*
 * Sets the wording and number formats of the telemetry lines, the override panel, the showroom,
 * the vehicle selection and the scene switcher. The placeholders fix what a caller has to pass: a
 * precision such as `.2f` takes a floating-point value, a plain `{}` also takes a word or a name.
 * Changing a placeholder therefore means checking the code that fills it.
 */
#include "game/vehicle_setup/settings/panel_texts.hpp"

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterPanelTexts() {
  using namespace PanelTexts;
  Texts::Set(kTelemetryTemplate, "TORV Telemetry");

  Texts::Set(kWheelName, "Wheel: {}");
  // Rounds to whole numbers: 2749.6 gives "RPM: 2750".
  Texts::Set(kWheelRpm, "RPM: {:.0f}");
  Texts::Set(kWheelTorque, "Torque: {:.0f}");
  Texts::Set(kWheelBrake, "Brake: {:.0f}");
  Texts::Set(kWheelForce, "Force: {:.0f}");
  Texts::Set(kWheelAngle, "Angle: {:.1f}");
  // Slips keep two decimals because small differences matter: 0.25 and 0.31 would both round to 0
  // in a whole-number format.
  Texts::Set(kWheelSideways, "Sideways slip: {:.2f}");
  Texts::Set(kWheelForward, "Forward slip: {:.2f}");
  Texts::Set(kWheelGround, "Ground: {}");

  // The value is a word, such as the text of kAidOn, which gives "ABS: Engaged".
  Texts::Set(kAbs, "ABS: {}");
  Texts::Set(kEsp, "ESP: {}");
  Texts::Set(kTcs, "TCS: {}");
  Texts::Set(kAidOn, "Engaged");
  Texts::Set(kAidOff, "Not engaged");
  // These stand for the whole line and take no value, unlike the three aid formats above.
  Texts::Set(kNoAbs, "ABS: none");
  Texts::Set(kNoEsp, "ESP: none");
  Texts::Set(kNoTcs, "TCS: none");
  Texts::Set(kWheelSpeed, "Wheel speed: {:.0f}");
  Texts::Set(kSpeed, "Speed: {:.0f}");
  Texts::Set(kRpm, "Engine RPM: {:.0f}");
  Texts::Set(kGear, "Gear: {}");
  // Neutral and reverse have complete lines of their own, so no number is formatted for them.
  Texts::Set(kGearNeutral, "Gear: N");
  Texts::Set(kGearReverse, "Gear: R");
  Texts::Set(kTorque, "Torque: {:.0f}");
  Texts::Set(kControllable, "Controllable: {}");
  Texts::Set(kYes, "Yes");
  Texts::Set(kNo, "No");
  Texts::Set(kDriverThrottle, "Driver throttle: {:.2f}");
  Texts::Set(kDriverSteer, "Driver steer: {:.2f}");
  Texts::Set(kDriverBrake, "Driver brake: {:.2f}");
  Texts::Set(kDriverHandbrake, "Driver handbrake: {:.2f}");
  Texts::Set(kDriverClutch, "Driver clutch: {:.2f}");
  Texts::Set(kAppliedThrottle, "Applied throttle: {:.2f}");
  Texts::Set(kAppliedSteer, "Applied steer: {:.2f}");
  Texts::Set(kAppliedBrake, "Applied brake: {:.2f}");
  Texts::Set(kAppliedHandbrake, "Applied handbrake: {:.2f}");
  Texts::Set(kAppliedClutch, "Applied clutch: {:.2f}");

  Texts::Set(kOverrideStatus, "Overriding inputs: {}");
  Texts::Set(kOverrideNoVehicle, "No vehicle to override");
  // A bare number without a label: 0.5 is shown as "0.50".
  Texts::Set(kSliderValue, "{:.2f}");

  Texts::Set(kShowroomCameraNoTarget, "The showroom camera has no target; it switches off.");
  Texts::Set(kNoShowroom, "No customization showroom in the scene; the vehicle drives on.");
  Texts::Set(kSelectedVehicleKey, "TORV_SelectedVehicle");
  // The first value is the refused choice, the second the number of vehicles there are to choose
  // from.
  Texts::Set(kStoredSelectionRefused,
             "The stored vehicle choice {} names none of the {} vehicles; the first is shown.");
  Texts::Set(kDemoVehicleRefused,
             "Demo vehicle {} is not among the {} demo vehicles; nothing is spawned.");
  Texts::Set(kNoSceneSwitcher, "No demo scene switcher is loaded; the scene stays.");
}

}  // namespace vex

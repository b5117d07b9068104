/*
 * Turns a click on a button into one input-manager command and keeps the button's indicator object
 * in step with the vehicle. A click sends the command first and then reads the state back from the
 * scene manager's current vehicle, so the indicator follows what the vehicle reports, not what was
 * asked for. The same refresh runs when the button is enabled and from its vehicle-changed
 * subscription. Two switches over the action, one for commands and one for states, have to be kept
 * in agreement.
 */
#include "game/vehicle_setup/ui/ui_action_button.hpp"

#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

using Commands = TORV_InputManager;

// Has no default label, so a compiler with switch warnings on can report an enumerator that was
// added without a case here.
void Issue(ButtonAction action) {
  switch (action) {
    case ButtonAction::StartEngine:
      Commands::StartEngine();
      break;
    case ButtonAction::StopEngine:
      Commands::StopEngine();
      break;
    case ButtonAction::ABS:
      Commands::ToggleABS();
      break;
    case ButtonAction::ESP:
      Commands::ToggleESP();
      break;
    case ButtonAction::TCS:
      Commands::ToggleTCS();
      break;
    case ButtonAction::Headlights:
      Commands::LowBeamHeadlights();
      break;
    case ButtonAction::LeftIndicator:
      Commands::LeftIndicator();
      break;
    case ButtonAction::RightIndicator:
      Commands::RightIndicator();
      break;
    case ButtonAction::GearUp:
      Commands::GearShiftUp();
      break;
    case ButtonAction::GearDown:
      Commands::GearShiftDown();
      break;
    case ButtonAction::HazardLights:
      Commands::HazardLights();
      break;
    case ButtonAction::ChangeCamera:
      Commands::ChangeCamera();
      break;
    case ButtonAction::SteeringHelper:
      Commands::ToggleSteeringHelper();
      break;
    case ButtonAction::TractionHelper:
      Commands::ToggleTractionHelper();
      break;
    case ButtonAction::AngularDragHelper:
      Commands::ToggleAngularDragHelper();
      break;
    case ButtonAction::TrailAttachDetach:
      Commands::DetachTrailer();
      break;
    // Both values send the same command, but StateOf has a state for GearToggleAutomatic alone, so
    // a GearToggle button leaves its indicator untouched.
    case ButtonAction::GearToggle:
    case ButtonAction::GearToggleAutomatic:
      Commands::ToggleGear(TransmissionType::Automatic);
      break;
    case ButtonAction::AutomaticGear_D:
      Commands::AutomaticGear(GearSelector::D);
      break;
    case ButtonAction::AutomaticGear_N:
      Commands::AutomaticGear(GearSelector::N);
      break;
    case ButtonAction::AutomaticGear_R:
      Commands::AutomaticGear(GearSelector::R);
      break;
    case ButtonAction::AutomaticGear_P:
      Commands::AutomaticGear(GearSelector::P);
      break;
    case ButtonAction::GearToggleDNRP:
      Commands::ToggleGear(TransmissionType::Automatic_DNRP);
      break;
    case ButtonAction::GearToggleManual:
      Commands::ToggleGear(TransmissionType::Manual);
      break;
    case ButtonAction::Options:
      Commands::Options();
      break;
    // These values send nothing. A click on such a button still runs RefreshState, which finds no
    // state for them and changes nothing.
    case ButtonAction::Low:
    case ButtonAction::Med:
    case ButtonAction::High:
    case ButtonAction::SH:
    case ButtonAction::TurnHelper:
      break;
  }
}

// The pointer to member lets one function read whichever aid flag the caller names:
// &TORV_Stability::ABS yields stability->ABS. Without a stability part the result is empty, which
// is not the same as false: empty leaves the indicator as it is, false switches it off.
std::optional<bool> AidState(TORV_CarController& car, bool TORV_Stability::*flag) {
  if (const TORV_Stability* stability = car.Stability()) return stability->*flag;
  return std::nullopt;
}

// The comparison is exact: with the gearbox on Automatic_DNRP, the DNRP button gets true while the
// Automatic and Manual buttons get false.
std::optional<bool> GearboxIs(TORV_CarController& car, TransmissionType type) {
  if (const TORV_Gearbox* gearbox = car.Gearbox()) return gearbox->transmissionType == type;
  return std::nullopt;
}

// Has three outcomes. Without add-ons or an attacher the result is empty; with an attacher but no
// trailer, or a trailer whose carController is another car or none, it is false; it is true when
// the trailer names this very car.
std::optional<bool> TrailerHitched(TORV_CarController& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  const TORV_TrailerAttacher* hitch = addons ? addons->GetTrailerAttacher() : nullptr;
  if (!hitch) return std::nullopt;
  // The attacher keeps the last trailer it met; the trailer knows whether it still tows.
  const TORV_Trailer* trailer = hitch->attachedTrailer.Get();
  return trailer && trailer->carController.Get() == &car;
}

// The state the indicator of `action` shows; none for a command without one, or a vehicle
// without the part that holds it.
std::optional<bool> StateOf(ButtonAction action, TORV_CarController& car) {
  switch (action) {
    case ButtonAction::ABS:
      return AidState(car, &TORV_Stability::ABS);
    case ButtonAction::ESP:
      return AidState(car, &TORV_Stability::ESP);
    case ButtonAction::TCS:
      return AidState(car, &TORV_Stability::TCS);
    case ButtonAction::SteeringHelper:
      return AidState(car, &TORV_Stability::steeringHelper);
    case ButtonAction::TractionHelper:
      return AidState(car, &TORV_Stability::tractionHelper);
    case ButtonAction::AngularDragHelper:
      return AidState(car, &TORV_Stability::angularDragHelper);
    case ButtonAction::Headlights:
      // Reads the low-beam flag because Issue sends the low-beam command for this action.
      if (const TORV_Lights* lights = car.Lights()) return lights->lowBeamHeadLightsOn;
      return std::nullopt;
    case ButtonAction::GearToggleAutomatic:
      return GearboxIs(car, TransmissionType::Automatic);
    case ButtonAction::GearToggleDNRP:
      return GearboxIs(car, TransmissionType::Automatic_DNRP);
    case ButtonAction::GearToggleManual:
      return GearboxIs(car, TransmissionType::Manual);
    case ButtonAction::TrailAttachDetach:
      return TrailerHitched(car);
    // Takes one-shot commands such as GearUp and ChangeCamera, and also the turn and hazard
    // lights. Give an action its own case above if its indicator is to follow the vehicle.
    default:
      return std::nullopt;
  }
}

}  // namespace

void TORV_UI_ActionButton::OnPointerClick(PointerEventData& /*data*/) {
  OnClick();
}

void TORV_UI_ActionButton::OnClick() {
  Issue(action);
  RefreshState();
}

void TORV_UI_ActionButton::RefreshState() {
  GameObject* indicator = stateIndicator.Get();
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  TORV_CarController* car = manager ? manager->currentVehicle.Get() : nullptr;
  if (!indicator || !car) return;
  // Testing `on` asks whether there is a state at all, and *on is its value, so a state of false
  // still gets through and hides the indicator. The comparison skips SetActive when the object
  // already matches.
  if (const std::optional<bool> on = StateOf(action, *car);
      on && indicator->IsActiveSelf() != *on) {
    indicator->SetActive(*on);
  }
}

void TORV_UI_ActionButton::OnEnable() {
  // Refreshes at once, because the vehicle may have changed while no subscription was held.
  RefreshState();
  // The callback captures `this`, so the subscription must not outlive the button; OnDisable drops
  // the handle.
  onVehicleChanged_ = TORV_Events::onVehicleChanged.Subscribe([this] { RefreshState(); });
}

void TORV_UI_ActionButton::OnDisable() {
  onVehicleChanged_ = {};
}

}  // namespace vex

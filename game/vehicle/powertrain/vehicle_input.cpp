/*
 * Turns an input record into the car's pedal, steering, clutch and nitro values, and turns
 * input-manager events into commands for its parts. Each frame the record is chosen, copied into
 * the fields within fixed ranges, and then the driving aids adjust those fields in place. Because
 * the copy comes first, the aids start from the driver's raw values rather than from last frame's
 * corrected ones. Commands take a separate path: handlers subscribed while the component is
 * enabled act only on a controllable car, and can announce themselves on screen.
 */
#include "game/vehicle/powertrain/vehicle_input.hpp"

#include <algorithm>
#include <cmath>

#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// A record value within its range; anything not a number reads as 0.
float Clamped(float value, float minimum, float maximum) {
  // std::clamp would let a NaN through, since every comparison with it is false. An infinity also
  // becomes 0 here, not the nearer bound.
  return std::isfinite(value) ? std::clamp(value, minimum, maximum) : 0.f;
}

float MeanSidewaysSlip(const TORV_Axle* axle) {
  if (!axle) return 0.f;
  float sum = 0.f;
  for (const TORV_WheelCollider* wheel :
       {axle->leftWheelCollider.Get(), axle->rightWheelCollider.Get()}) {
    if (wheel) sum += wheel->sidewaysSlip;
  }
  // The divisor is fixed, so a missing wheel counts as one without slip: a lone wheel at 0.4 gives
  // 0.2.
  return sum / 2.f;
}

}  // namespace

bool TORV_VehicleInput::RegisterInto(TORV_MainComponent& car) {
  car.vehicleInput = this;
  return true;
}

TORV_InputManager* TORV_VehicleInput::GetInputManager() {
  if (!inputManager) inputManager = &TORV_InputManager::Instance();
  return inputManager.Get();
}

void TORV_VehicleInput::OverrideInputs(std::shared_ptr<TORV_Inputs> record) {
  // The record is shared, not copied: a caller that keeps its pointer can go on changing the
  // values, and the next Update reads them. The flag below stops Update from picking the manager's
  // record instead.
  inputs = std::move(record);
  overrideExternalInputs = true;
}

void TORV_VehicleInput::ResetInputs() {
  // A new record is made rather than the old one zeroed, because the old one may be the manager's
  // own, and clearing it would wipe the input for its other users.
  inputs = std::make_shared<TORV_Inputs>();
  counterSteerInput = throttleInput = steerInput = brakeInput = handbrakeInput = 0.f;
  clutchInput = nosInput = 0.f;
}

void TORV_VehicleInput::OnEnable() {
  TORV_Component::OnEnable();
  if (const TORV_CarController* car = CarController()) {
    // Taking the flags as they stand keeps the first Update from seeing a change of control that
    // did not happen while the component was enabled.
    lastCanControl = car->canControl;
    lastExternalControl = car->externalControl;
  }
  Subscribe();
}

void TORV_VehicleInput::OnDisable() {
  TORV_Component::OnDisable();
  // The handlers capture this component, so they must not outlive its enabled state; OnEnable
  // subscribes them anew.
  subscriptions_.clear();
}

void TORV_VehicleInput::Update() {
  TORV_CarController* car = carController.Get();
  if (!car) return;
  // On a change of control the old record is let go. Without this, a car whose canControl turns
  // false would keep the manager's record, since the pick below no longer runs, and the player's
  // pedals would go on driving it.
  if (car->canControl != lastCanControl || car->externalControl != lastExternalControl) {
    inputs = std::make_shared<TORV_Inputs>();
  }
  lastCanControl = car->canControl;
  lastExternalControl = car->externalControl;
  if (!overrideExternalInputs && car->canControl && !car->externalControl) {
    if (TORV_InputManager* manager = GetInputManager()) inputs = manager->inputs;
  }
  // This has to run before the aids: they write over the throttle, brake and steering, and a
  // second pass over their own output would add the counter-steer again.
  if (inputs) CopyRecord();
  if (!overrideInternalInputs) ApplyAids();
}

void TORV_VehicleInput::CopyRecord() {
  throttleInput = Clamped(inputs->throttleInput, 0.f, 1.f);
  brakeInput = Clamped(inputs->brakeInput, 0.f, 1.f);
  steerInput = Clamped(inputs->steerInput, -1.f, 1.f);
  handbrakeInput = Clamped(inputs->handbrakeInput, 0.f, 1.f);
  clutchInput = Clamped(inputs->clutchInput, 0.f, 1.f);
  nosInput = Clamped(inputs->nosInput, 0.f, 1.f);
}

void TORV_VehicleInput::ApplyAids() {
  TORV_CarController& car = *carController;
  TORV_Gearbox* box = car.Gearbox();
  // The pedals are read again from the record because the shift cut below may already have zeroed
  // throttleInput, and the reverse swap needs both original values.
  const float rawThrottle = inputs ? Clamped(inputs->throttleInput, 0.f, 1.f) : 0.f;
  const float rawBrake = inputs ? Clamped(inputs->brakeInput, 0.f, 1.f) : 0.f;
  if (box && box->transmissionType == TransmissionType::Automatic && autoReverse) {
    // Holding the brake at low speed asks for reverse, and the reversingNow test avoids asking
    // again once the car is in it. While reversing, letting the brake up near standstill fails
    // this test and falls to the next branch, which selects gear 0, the first forward gear. Only
    // the Automatic type does this; Manual and Automatic_DNRP leave the choice to the driver.
    if (car.speed <= kAutoReverseSpeed && rawBrake >= kAutoReverseBrake) {
      if (!car.reversingNow) box->ShiftReverse();
    } else if (car.speed >= -kAutoReverseSpeed && car.reversingNow) {
      box->ShiftToGear(0);
    }
  }
  if (cutThrottleWhenShifting && car.shiftingNow) throttleInput = 0.f;
  if (inverseThrottleBrakeOnReverse && car.reversingNow &&
      (!box || box->transmissionType == TransmissionType::Automatic)) {
    // In reverse the pedals trade places, so the brake pedal that engaged reverse also drives the
    // car backwards and the throttle pedal slows it. A car without a gearbox swaps too.
    throttleInput = rawBrake;
    brakeInput = rawThrottle;
  }
  if (counterSteering) {
    counterSteerInput =
        std::clamp(MeanSidewaysSlip(car.FrontAxle()) * counterSteerFactor, -1.f, 1.f);
    // std::clamp does not remove a NaN, and one bad slip value would otherwise spread into the
    // steering.
    if (!std::isfinite(counterSteerInput)) counterSteerInput = 0.f;
    // The correction is scaled by the room left to full lock, so the sum cannot pass 1. Steering
    // 0.6 with a counter-steer of 0.5 gives 0.6 + 0.5 * 0.4 = 0.8, and with -0.5 it gives 0.4.
    steerInput += counterSteerInput * (1.f - std::abs(steerInput));
  }
  if (steeringLimiter) {
    if (std::abs(car.speed) < kLimiterMinSpeed) return;
    const auto& wheels = car.AllWheelColliders();
    float slip = 0.f;
    int count = 0;
    for (const Ref<TORV_WheelCollider>& wheel : wheels) {
      if (!wheel) continue;
      slip += wheel->sidewaysSlip;
      ++count;
    }
    // The mean is signed, so opposite slips cancel. With no wheels the slip stays 0, the margin is
    // 1 and the steering is not limited.
    if (count > 0) slip /= static_cast<float>(count);
    // The margin is what the slip leaves of the steering range: a mean slip of 0.3 limits the
    // command to 0.7 either way. Past a slip of 1 the margin is negative and could not serve as a
    // bound, since std::clamp needs its lower limit no greater than its upper. There the command
    // is replaced: a slip of 1.4 steers 0.4 towards the sign of the slip, whatever the driver
    // does.
    const float margin = std::clamp(1.f - std::abs(slip), -1.f, 1.f);
    if (margin > 0.f) {
      steerInput = std::clamp(steerInput, -margin, margin);
    } else {
      steerInput = slip >= 0.f ? std::abs(margin) : -std::abs(margin);
    }
  }
  // The curve is a factor of the steering; whatever it holds, the command stays within ±1.
  if (!steeringCurve.keys().empty()) steerInput *= steeringCurve.Evaluate(std::abs(car.speed));
  steerInput = Clamped(steerInput, -1.f, 1.f);
}

// Runs the action only on a controllable car. The action returns whether the part it needs was
// there, so a car without that part stays silent instead of announcing a command that did nothing.
// The name is a text key, looked up when the message is raised.
template <class Action>
void TORV_VehicleInput::Command(std::string_view name, Action action) {
  TORV_CarController* car = carController.Get();
  if (!car || !car->IsControllable()) return;
  if (!action()) return;
  if (Settings().useInputDebugger) {
    TORV_Events::RaiseUIInformer(
        fmt::format(fmt::runtime(Texts::Get(VehicleTexts::kInformerCommand)), Texts::Get(name)));
  }
}

// Works like Command, but the message depends on the outcome, so the two texts are passed in and
// the choice is made after the toggle.
void TORV_VehicleInput::RecorderCommand(void (TORV_Recorder::*toggle)(), RecorderMode runningMode,
                                        std::string_view onText, std::string_view offText) {
  TORV_CarController* car = carController.Get();
  if (!car || !car->IsControllable()) return;
  TORV_OtherAddons* addons = car->OtherAddons();
  TORV_Recorder* recorder = addons ? addons->GetRecorder() : nullptr;
  if (!recorder) return;
  (recorder->*toggle)();
  if (Settings().useInputDebugger) {
    // The mode is read after the toggle: the message tells the state the recorder is now in, not
    // the one the driver asked for.
    const bool running = recorder->mode == runningMode;
    TORV_Events::RaiseUIInformer(Texts::Get(running ? onText : offText));
  }
}

void TORV_VehicleInput::Subscribe() {
  // Dropping the old handlers first keeps a repeated call from leaving two per event, which would
  // make each toggle undo itself.
  subscriptions_.clear();
  // The parts are looked up at each press rather than captured now, so a part added or replaced
  // after subscribing is still found.
  auto engine = [this] { return carController ? carController->Engine() : nullptr; };
  auto stability = [this] { return carController ? carController->Stability() : nullptr; };
  auto gearbox = [this] { return carController ? carController->Gearbox() : nullptr; };
  // Builds a handler that flips one aid's switch, chosen by member pointer. The outer captures are
  // by value because the handler outlives this call; the inner ones may be references because
  // Command runs the action before it returns. The name is held as a view, so its text must last
  // as long as the subscription.
  auto toggle = [this, stability](std::string_view name, bool TORV_Stability::*flag) {
    return [this, stability, name, flag] {
      Command(name, [&] {
        TORV_Stability* aids = stability();
        if (aids) aids->*flag = !(aids->*flag);
        return aids != nullptr;
      });
    };
  };
  // Builds a handler for a gearbox action and passes on whatever arguments the event carries, such
  // as the gear number or the selector position.
  auto onGearbox = [this, gearbox](std::string_view name, auto action) {
    return [this, gearbox, name, action](auto... args) {
      // Spelled out: clang takes a member call in a generic lambda for no use of the capture.
      this->Command(name, [&] {
        TORV_Gearbox* box = gearbox();
        if (box) action(*box, args...);
        return box != nullptr;
      });
    };
  };
  using Manager = TORV_InputManager;
  auto onLights = [this](std::string_view name, auto action) {
    return [this, name, action](auto... args) {
      this->Command(name, [&] {
        TORV_Lights* lights = carController ? carController->Lights() : nullptr;
        if (lights) action(*lights, args...);
        return lights != nullptr;
      });
    };
  };
  subscriptions_.push_back(Manager::onPressedLowBeamLights.Subscribe(onLights(
      EffectTexts::kInformerLowBeam,
      [](TORV_Lights& lights) { lights.lowBeamHeadLightsOn = !lights.lowBeamHeadLightsOn; })));
  // Unlike the low beam, which flips on each press, the high beam takes the state the event
  // carries.
  subscriptions_.push_back(Manager::onPressedHighBeamLights.Subscribe(
      onLights(EffectTexts::kInformerHighBeam,
               [](TORV_Lights& lights, bool on) { lights.highBeamHeadLightsOn = on; })));
  // Each indicator switch clears the other two.
  subscriptions_.push_back(Manager::onPressedLeftIndicatorLights.Subscribe(
      onLights(EffectTexts::kInformerIndicatorLeft, [](TORV_Lights& lights) {
        lights.indicatorsLeft = !lights.indicatorsLeft;
        lights.indicatorsRight = lights.indicatorsAll = false;
      })));
  subscriptions_.push_back(Manager::onPressedRightIndicatorLights.Subscribe(
      onLights(EffectTexts::kInformerIndicatorRight, [](TORV_Lights& lights) {
        lights.indicatorsRight = !lights.indicatorsRight;
        lights.indicatorsLeft = lights.indicatorsAll = false;
      })));
  subscriptions_.push_back(Manager::onPressedIndicatorLights.Subscribe(
      onLights(EffectTexts::kInformerHazard, [](TORV_Lights& lights) {
        lights.indicatorsAll = !lights.indicatorsAll;
        lights.indicatorsLeft = lights.indicatorsRight = false;
      })));
  // The start command is a toggle: with the engine running it switches it off, otherwise it starts
  // it. The stop command below only ever switches off.
  subscriptions_.push_back(Manager::onStartEngine.Subscribe([this, engine] {
    Command(VehicleTexts::kInformerStartEngine, [&] {
      TORV_Engine* motor = engine();
      if (!motor) return false;
      if (motor->engineRunning) {
        motor->engineRunning = false;
      } else {
        motor->StartEngine();
      }
      return true;
    });
  }));
  subscriptions_.push_back(Manager::onStopEngine.Subscribe([this, engine] {
    Command(VehicleTexts::kInformerStopEngine, [&] {
      TORV_Engine* motor = engine();
      if (motor) motor->engineRunning = false;
      return motor != nullptr;
    });
  }));
  subscriptions_.push_back(Manager::onSteeringHelper.Subscribe(
      toggle(VehicleTexts::kInformerSteeringHelper, &TORV_Stability::steeringHelper)));
  subscriptions_.push_back(Manager::onTractionHelper.Subscribe(
      toggle(VehicleTexts::kInformerTractionHelper, &TORV_Stability::tractionHelper)));
  subscriptions_.push_back(Manager::onAngularDragHelper.Subscribe(
      toggle(VehicleTexts::kInformerAngularDragHelper, &TORV_Stability::angularDragHelper)));
  subscriptions_.push_back(
      Manager::onABS.Subscribe(toggle(VehicleTexts::kInformerABS, &TORV_Stability::ABS)));
  subscriptions_.push_back(
      Manager::onESP.Subscribe(toggle(VehicleTexts::kInformerESP, &TORV_Stability::ESP)));
  subscriptions_.push_back(
      Manager::onTCS.Subscribe(toggle(VehicleTexts::kInformerTCS, &TORV_Stability::TCS)));
  subscriptions_.push_back(Manager::onGearShiftedUp.Subscribe(
      onGearbox(VehicleTexts::kInformerGearUp, [](TORV_Gearbox& box) { box.ShiftUp(); })));
  subscriptions_.push_back(Manager::onGearShiftedDown.Subscribe(
      onGearbox(VehicleTexts::kInformerGearDown, [](TORV_Gearbox& box) { box.ShiftDown(); })));
  subscriptions_.push_back(Manager::onGearShiftedTo.Subscribe(onGearbox(
      VehicleTexts::kInformerGear, [](TORV_Gearbox& box, int gear) { box.ShiftToGear(gear); })));
  subscriptions_.push_back(Manager::onGearShiftedToN.Subscribe(
      onGearbox(VehicleTexts::kInformerNeutral, [](TORV_Gearbox& box) { box.ShiftToN(); })));
  // The event names the transmission type to use, so despite its name this sets the type rather
  // than cycling through them.
  subscriptions_.push_back(Manager::onGearToggle.Subscribe(
      onGearbox(VehicleTexts::kInformerTransmission,
                [](TORV_Gearbox& box, TransmissionType type) { box.transmissionType = type; })));
  subscriptions_.push_back(Manager::onRecord.Subscribe([this] {
    RecorderCommand(&TORV_Recorder::ToggleRecord, RecorderMode::Record,
                    VehicleTexts::kInformerRecordingOn, VehicleTexts::kInformerRecordingOff);
  }));
  subscriptions_.push_back(Manager::onReplay.Subscribe([this] {
    RecorderCommand(&TORV_Recorder::TogglePlay, RecorderMode::Play, VehicleTexts::kInformerReplayOn,
                    VehicleTexts::kInformerReplayOff);
  }));
  // Moving the selector also switches the gearbox to the Automatic_DNRP type, whatever type it had
  // before.
  subscriptions_.push_back(Manager::onAutomaticGear.Subscribe(
      onGearbox(VehicleTexts::kInformerAutomaticGear, [](TORV_Gearbox& box, GearSelector selector) {
        box.transmissionType = TransmissionType::Automatic_DNRP;
        box.automaticGearSelector = selector;
      })));
  // Each link from car to trailer may be absent, and the message appears only if a trailer was
  // attached when the command came.
  subscriptions_.push_back(Manager::onTrailerDetach.Subscribe([this] {
    Command(AddonTexts::kInformerTrailerDetach, [&] {
      TORV_OtherAddons* addons = carController ? carController->OtherAddons() : nullptr;
      TORV_TrailerAttacher* hitch = addons ? addons->GetTrailerAttacher() : nullptr;
      TORV_Trailer* trailer = hitch ? hitch->attachedTrailer.Get() : nullptr;
      if (trailer) trailer->DetachTrailer();
      return trailer != nullptr;
    });
  }));
}

}  // namespace vex

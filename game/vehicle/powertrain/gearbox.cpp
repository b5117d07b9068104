/*
 * Scales the clutch's torque by the current gear ratio and shares it among the listening
 * differentials. A shift is a timed state: StartShift stores the target, Update counts the time
 * down and FinishShift engages the gear, while FixedUpdate holds neutral in between so that no
 * torque passes. Manual calls and the automatic logic both go through this path, and shiftingNow
 * keeps a second shift from starting. Reverse has no ratio of its own; it is a gear state that
 * flips the sign of the torque.
 */
#include "game/vehicle/powertrain/gearbox.hpp"

#include <algorithm>
#include <array>

#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The ratios of a gearbox with 1..8 gears.
const std::array<std::vector<float>, TORV_Gearbox::kMaxGears> kGearPresets{{
    {1.f},
    {2.f, 1.f},
    {2.f, 1.5f, 1.f},
    {2.86f, 1.62f, 1.f, 0.72f},
    {4.23f, 2.52f, 1.66f, 1.22f, 1.f},
    {4.35f, 2.5f, 1.66f, 1.23f, 1.f, 0.85f},
    {4.5f, 2.5f, 1.66f, 1.23f, 1.f, 0.9f, 0.8f},
    {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f},
}};

}  // namespace

bool TORV_Gearbox::RegisterInto(TORV_MainComponent& car) {
  car.gearbox = this;
  return true;
}

float TORV_Gearbox::CurrentRatio() const {
  // A gearbox without ratios yields 0 and so passes no torque.
  if (gearRatios.empty()) return 0.f;
  const int gear = std::clamp(currentGear, 0, GearCount() - 1);
  return gearRatios[static_cast<std::size_t>(gear)];
}

void TORV_Gearbox::ShiftUp() {
  if (shiftingNow) return;
  if (transmissionType == TransmissionType::Automatic_DNRP &&
      automaticGearSelector != GearSelector::D) {
    return;
  }
  // Leaving reverse leads to the first gear, index 0, whatever currentGear holds.
  if (State() == GearState::InReverseGear) {
    StartShift(0);
  } else if (currentGear < GearCount() - 1) {
    StartShift(currentGear + 1);
  }
}

void TORV_Gearbox::ShiftDown() {
  if (shiftingNow) return;
  if (transmissionType == TransmissionType::Automatic_DNRP &&
      automaticGearSelector != GearSelector::D) {
    return;
  }
  // Below the first gear comes reverse, with its own conditions: in Automatic_DNRP with the
  // selector at D, ShiftReverse refuses and the gear stays.
  if (currentGear == 0) {
    ShiftReverse();
  } else {
    StartShift(currentGear - 1);
  }
}

void TORV_Gearbox::ShiftReverse() {
  if (shiftingNow) return;
  if (transmissionType == TransmissionType::Automatic_DNRP &&
      automaticGearSelector != GearSelector::R) {
    return;
  }
  const TORV_CarController* car = carController.Get();
  // The speed is signed here, so a car already rolling backward is not refused.
  if (car && car->speed > kMaxReverseShiftSpeed) return;
  StartShift(-1);
}

// Takes an index directly, which lets the automatic logic skip gears; -1 means reverse, and other
// values are clamped when the shift finishes.
void TORV_Gearbox::ShiftToGear(int gear) {
  if (!shiftingNow) StartShift(gear);
}

// Toggles at once, with no shift time. The way out of neutral leads to forward, even if the
// gearbox was in reverse before.
void TORV_Gearbox::ShiftToN() {
  if (shiftingNow) return;
  currentGearState.gearState =
      State() == GearState::Neutral ? GearState::InForwardGear : GearState::Neutral;
}

// Sets gear and state without a timed shift. If both flags are set, reverse wins over neutral.
void TORV_Gearbox::SetGear(int gear, bool reverse, bool neutral) {
  currentGear = gearRatios.empty() ? 0 : std::clamp(gear, 0, GearCount() - 1);
  currentGearState.gearState = reverse   ? GearState::InReverseGear
                               : neutral ? GearState::Neutral
                                         : GearState::InForwardGear;
}

void TORV_Gearbox::CalculateGearRPMs() {
  const TORV_CarController* car = carController.Get();
  TORV_Engine* motor = car ? const_cast<TORV_CarController*>(car)->Engine() : nullptr;
  gearRPMs.clear();
  for (float ratio : gearRatios) {
    // The engine's top speed as seen behind each gear: 7000 rpm through a ratio of 2 gives 3500. A
    // zero ratio or a missing engine gives 0 instead of a division.
    gearRPMs.push_back(motor && ratio != 0.f ? motor->maxEngineRPM / ratio : 0.f);
  }
}

void TORV_Gearbox::SetGearCount(int count) {
  if (count < kMinGears || count > kMaxGears) {
    LogVehicleText(LogLevel::Warning, VehicleTexts::kGearCountRefused, this, count);
    return;
  }
  gearRatios = kGearPresets[static_cast<std::size_t>(count - 1)];
  // Going from six gears to four while in index 5 lands in index 3, so the index stays within the
  // new table.
  currentGear = std::min(currentGear, count - 1);
}

void TORV_Gearbox::ResetState() {
  // Also abandons a shift under way, because Update counts down only while this is set.
  shiftingNow = false;
  lastShiftTimer = 0.f;
  currentGearState.gearState = defaultGearState;
  currentGear = 0;
  gearInput = 0.f;
  receivedTorqueAsNM = producedTorqueAsNM = 0.f;
}

void TORV_Gearbox::StartShift(int gear) {
  shiftingNow = true;
  shiftTarget_ = gear;
  shiftTimeLeft_ = shiftingTime;
}

void TORV_Gearbox::FinishShift() {
  // Starts the one-second pause that AutomaticStep observes when waitAfterShift is set.
  lastShiftTimer = 1.f;
  currentGearState.gearState =
      shiftTarget_ == -1 ? GearState::InReverseGear : GearState::InForwardGear;
  shiftingNow = false;
  // The reverse target -1 is clamped to 0, so reverse uses the first gear's ratio.
  currentGear = gearRatios.empty() ? 0 : std::clamp(shiftTarget_, 0, GearCount() - 1);
}

void TORV_Gearbox::FindTargetSpeeds() {
  const TORV_CarController* car = carController.Get();
  const float top = car ? car->maximumSpeed : 0.f;
  const int count = GearCount();
  targetSpeeds.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Splits the top speed evenly over the gears: with a top of 240, six gears and a threshold of
    // 0.8, the targets are 32, 64, 96 and so on up to 192.
    targetSpeeds[static_cast<std::size_t>(i)] =
        top / static_cast<float>(count) * static_cast<float>(i + 1) * shiftThreshold;
  }
}

int TORV_Gearbox::FindEligibleGear() {
  FindTargetSpeeds();
  return EligibleGear();
}

// Picks the lowest gear whose target lies above the current speed; with targets 32, 64 and 96, a
// speed of 50 gives index 1. It reads the stored targets, so FindTargetSpeeds must have run first.
int TORV_Gearbox::EligibleGear() const {
  const TORV_CarController* car = carController.Get();
  const float speed = car ? car->speed : 0.f;
  for (std::size_t i = 0; i < targetSpeeds.size(); ++i) {
    if (targetSpeeds[i] > speed) return static_cast<int>(i);
  }
  return 0;
}

void TORV_Gearbox::AutomaticStep() {
  const TORV_CarController* car = carController.Get();
  if (!car || gearRatios.empty()) return;
  FindTargetSpeeds();
  const float rpm = car->engineRPM;
  const float target =
      targetSpeeds[static_cast<std::size_t>(std::clamp(currentGear, 0, GearCount() - 1))];
  const bool reversing = State() == GearState::InReverseGear;
  // Both the wheels and the car must have reached the target speed, so wheels spinning on the spot
  // do not cause an upshift.
  const bool up = currentGear < GearCount() && !reversing && rpm >= shiftUpRPM &&
                  target <= car->wheelSpeed && target <= car->speed;
  const int eligible = EligibleGear();  // the target speeds were just found
  const bool down = currentGear > 0 && !reversing && rpm <= shiftDownRPM && eligible != currentGear;
  // Without the wait the timer is cleared before the test below, and the next shift may follow at
  // once.
  if (!waitAfterShift) lastShiftTimer = 0.f;
  if (shiftingNow || lastShiftTimer > 0.02f) return;
  if (down) ShiftToGear(eligible);
  // A downshift begun just above has already set shiftingNow, so one step cannot start both.
  if (up && !shiftingNow) ShiftUp();
}

void TORV_Gearbox::Update() {
  // While a replay sets the gear, the shifts it shows are its own: none finishes here.
  if (shiftingNow && !overrideGear) {
    shiftTimeLeft_ -= Time::DeltaTime();
    if (shiftTimeLeft_ <= 0.f) FinishShift();
  }
  if (lastShiftTimer > 0.f) lastShiftTimer -= Time::DeltaTime();
  lastShiftTimer = std::clamp(lastShiftTimer, 0.f, 10.f);
}

void TORV_Gearbox::FixedUpdate() {
  // The order decides who wins: the selector sets the state, a forced neutral replaces it, a
  // forced reverse replaces that, and a shift in progress comes last and holds neutral over them
  // all.
  if (!overrideGear) {
    if (transmissionType == TransmissionType::Automatic) AutomaticStep();
    if (transmissionType == TransmissionType::Automatic_DNRP) {
      switch (automaticGearSelector) {
        case GearSelector::D:
          currentGearState.gearState = GearState::InForwardGear;
          break;
        case GearSelector::N:
          currentGearState.gearState = GearState::Neutral;
          break;
        case GearSelector::R:
          currentGearState.gearState = GearState::InReverseGear;
          break;
        case GearSelector::P:
          currentGearState.gearState = GearState::Park;
          break;
      }
      AutomaticStep();
    }
    if (forceToNGear) currentGearState.gearState = GearState::Neutral;
    if (forceToRGear) currentGearState.gearState = GearState::InReverseGear;
    if (shiftingNow) currentGearState.gearState = GearState::Neutral;
  }
  // Also while a replay sets the gear: a recorded shift passes no torque through its neutral.
  const GearState state = State();
  // Neutral and park give 0, which zeroes the torque below.
  gearInput = state == GearState::InReverseGear || state == GearState::InForwardGear ? 1.f : 0.f;
  const float torque = receivedTorqueAsNM * CurrentRatio() * gearInput;
  producedTorqueAsNM = State() == GearState::InReverseGear ? -torque : torque;
  if (!outputPayload) outputPayload = std::make_unique<TORV_Output>();
  // Each differential listening gets an equal share.
  const int listeners = outputEvent.GetListenerCount();
  // With 200 coming in, a ratio of 2.5 and two listeners, each receives 250; the test avoids
  // dividing by zero when nothing listens.
  outputPayload->value =
      listeners > 0 ? producedTorqueAsNM / static_cast<float>(listeners) : producedTorqueAsNM;
  outputEvent.Invoke(*outputPayload);
}

}  // namespace vex

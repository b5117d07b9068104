/*
 * Works out the pedal position each physics step, scales the torque last received from the engine
 * by how far the pedal is released, and sends the result on through the output event. While
 * overrideClutch is set the pedal is left as it was given, but torque still flows.
 */
#include "game/vehicle/powertrain/clutch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"

namespace vex {

bool TORV_Clutch::RegisterInto(TORV_MainComponent& car) {
  car.clutch = this;
  return true;
}

void TORV_Clutch::ResetState() {
  receivedTorqueAsNM = producedTorqueAsNM = 0.f;
  clutchInput = clutchInputRaw = 1.f;
}

float TORV_Clutch::AutomaticPedal(float dt) {
  const TORV_CarController* car = carController.Get();
  float target = 1.f;
  if (car && car->engineRPM > engageRPM) {
    // Above engageRPM the pedal is released once the driver gives throttle or the car moves faster
    // than 10 either way; otherwise it stays pressed, so standing still does not load the engine.
    target = car->appliedThrottle >= 0.1f || std::abs(car->speed) > 10.f ? 0.f : 1.f;
  }
  clutchInputRaw = std::clamp(target, 0.f, 1.f);
  if (car && pressClutchWhileShiftingGears && car->shiftingNow) clutchInputRaw = 1.f;
  if (car && pressClutchWhileHandbraking && car->appliedHandbrake >= 0.75f) clutchInputRaw = 1.f;
  // clutchVelocity carries the smoothing from step to step and must not be shared with another
  // value.
  float pedal = Mathf::SmoothDamp(clutchInput, clutchInputRaw, clutchVelocity, 2.f * clutchInertia,
                                  Mathf::Infinity, dt);
  // The pedal snaps to its ends.
  if (clutchInputRaw > 0.95f && pedal > 0.95f) pedal = 1.f;
  if (pedal < 0.05f && clutchInputRaw < 0.05f) pedal = 0.f;
  return pedal;
}

void TORV_Clutch::FixedUpdate() {
  if (!overrideClutch) {
    const TORV_CarController* car = carController.Get();
    float pedal = automaticClutch ? AutomaticPedal(Time::DeltaTime())
                                  : (car ? car->driverClutch : clutchInput);
    if (forceToPressClutch) pedal = 1.f;
    // A pedal value that is not finite counts as fully pressed, which passes no torque.
    clutchInput = std::isfinite(pedal) ? std::clamp(pedal, 0.f, 1.f) : 1.f;
  }
  // A quarter-pressed pedal passes three quarters: 200 in gives 150 out.
  producedTorqueAsNM = receivedTorqueAsNM * (1.f - clutchInput);
  if (!outputPayload) outputPayload = std::make_unique<TORV_Output>();
  outputPayload->value = producedTorqueAsNM;
  outputEvent.Invoke(*outputPayload);
}

}  // namespace vex

/*
 * Fuel is decided once per frame from the driver's throttle and the idle control; the physics step
 * then uses it to move the engine speed, charge the turbo and produce torque, in that order, and
 * sends the torque out. With overrideEngineRPM set, speed and fuel are left to whoever sets them,
 * while turbo and torque still follow from them.
 */
#include "game/vehicle/powertrain/engine.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/routine.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"

namespace vex {
namespace {

float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

}  // namespace

bool TORV_Engine::RegisterInto(TORV_MainComponent& car) {
  car.engine = this;
  return true;
}

void TORV_Engine::StartEngine() {
  // A second call during the start delay is ignored, so two start routines cannot overlap.
  if (engineRunning || engineStarting) return;
  StartRoutine(StartEngineRoutine());
}

Routine TORV_Engine::StartEngineRoutine() {
  engineRunning = false;
  engineStarting = true;
  co_await WaitSeconds{kStartSeconds};
  engineRunning = true;
  engineStarting = false;
}

void TORV_Engine::ResetState() {
  engineStarting = cutFuel = turboBlowOut = false;
  producedTorqueAsNM = fuelInput = idleInput = turboChargePsi = turboChargePsiPrevious = 0.f;
  // A running engine restarts at idle speed, a stopped one at zero; target and actual speed are
  // set together so that no smoothing step pulls them apart.
  wantedEngineRPMRaw = engineRPM = engineRunning ? minEngineRPM : 0.f;
}

void TORV_Engine::Update() {
  if (!overrideEngineRPM) UpdateFuel();
}

void TORV_Engine::UpdateFuel() {
  const float idleThreshold = minEngineRPM + minEngineRPM / 3.f;
  // Idle fuel grows as the speed drops below a third above the minimum: with 750 the threshold is
  // 1000, so 750 rpm gives 0.25 and a standing engine gives 1.
  idleInput = engineRPM > idleThreshold ? 0.f : Clamp01(1.f - Clamp01(engineRPM / idleThreshold));
  const TORV_CarController* car = carController.Get();
  fuelInput = Clamp01((car ? car->driverThrottle : 0.f) + idleInput);
  // The cuts come after the idle share is added, so they remove that fuel as well.
  if (engineRPM >= maxEngineRPM || cutFuel || externalFuelCut) fuelInput = 0.f;
  if (!engineRunning) fuelInput = idleInput = 0.f;
}

void TORV_Engine::FixedUpdate() {
  const float dt = Time::DeltaTime();
  if (!overrideEngineRPM) UpdateEngineSpeed(dt);
  UpdateTurbo();
  UpdateTorque();
  if (!outputPayload) outputPayload = std::make_unique<TORV_Output>();
  outputPayload->value = producedTorqueAsNM;
  outputEvent.Invoke(*outputPayload);
}

void TORV_Engine::UpdateEngineSpeed(float dt) {
  const TORV_CarController* car = carController.Get();
  const float clutch = car ? car->appliedClutch : 1.f;
  const float gear = car ? car->gearInput : 0.f;
  const float wheels = car ? car->wheelDrivenEngineRPM : 0.f;
  // The engine revs freely only as far as the drivetrain is open.
  wantedEngineRPMRaw += dt * fuelInput * maxEngineRPM * Clamp01(clutch + (1.f - gear));
  // Pulls the target toward the speed the wheels impose, scaled by clutch and gear engagement;
  // fully engaged, a 0.02 s step closes a tenth of the gap.
  wantedEngineRPMRaw += dt * (1.f - clutch) * gear * (wheels - wantedEngineRPMRaw) * 5.f;
  wantedEngineRPMRaw -= engineFriction * maxEngineRPM * dt;
  wantedEngineRPMRaw = std::clamp(wantedEngineRPMRaw, 0.f, maxEngineRPM);
  // The clamp lets a NaN through, and the running sum would keep it for good.
  if (!std::isfinite(wantedEngineRPMRaw)) wantedEngineRPMRaw = 0.f;
  engineRPM = Mathf::SmoothDamp(engineRPM, wantedEngineRPMRaw, engineRPMVelocity, engineInertia,
                                Mathf::Infinity, dt);
  // At a maximum of 7000 rpm the cut holds from 6825 on and ends as soon as the speed is below
  // that.
  if (engineRevLimiter) cutFuel = engineRPM >= kRevLimit * maxEngineRPM;
}

void TORV_Engine::UpdateTurbo() {
  if (!engineRunning || !turboCharged) {
    turboChargePsi = 0.f;
    turboBlowOut = false;
    return;
  }
  const float share = maxEngineRPM > 0.f ? Clamp01(engineRPM / maxEngineRPM) : 0.f;
  // Boost begins above half the maximum speed: at three quarters and full fuel it is 0.5, which is
  // 6 of 12 psi.
  const float boost = Clamp01(fuelInput * Clamp01(2.f * share - 1.f));
  turboChargePsi = maxTurboChargePsi * boost;
  // Needs last step's pressure, so it is tested before that is overwritten. Without fuel the
  // pressure drops straight to zero, so the flag lasts a single step.
  turboBlowOut = fuelInput == 0.f && turboChargePsi < turboChargePsiPrevious;
  turboChargePsiPrevious = turboChargePsi;
}

void TORV_Engine::UpdateTorque() {
  producedTorqueAsNM =
      torqueCurve.Evaluate(engineRPM) * maximumTorqueAsNM * fuelInput * torqueMultiplier;
  if (turboCharged && maxTurboChargePsi > 0.f) {
    producedTorqueAsNM *=
        1.f + (turboChargerCoEfficient - 1.f) * Clamp01(turboChargePsi / maxTurboChargePsi);
  }
  // Used up by the line above it, so a caller of MultiplyTorque has to ask again for each step.
  torqueMultiplier = 1.f;
  // Torque fades as the wheels drive the engine faster than it turns.
  const TORV_CarController* car = carController.Get();
  const float wheels = car ? car->wheelDrivenEngineRPM : 0.f;
  const float band = 0.5f * maxEngineRPM;
  // The fade spans half the maximum speed: at 7000, wheels 1750 rpm ahead of the engine halve the
  // torque, and 3500 ahead removes it.
  const float excess = band > 0.f ? std::max((wheels - engineRPM) / band, 0.f) : 0.f;
  producedTorqueAsNM *= 1.f - Clamp01(excess);
  if (!std::isfinite(producedTorqueAsNM)) producedTorqueAsNM = 0.f;
}

}  // namespace vex

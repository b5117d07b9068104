/*
 * Keeps the list of a vehicle's lamps and the states they read to decide whether to shine. Lamps
 * enter the list as they register, and every update drops lost entries, copies braking and
 * reversing from the car and advances the blink timer. The beam and indicator switches are only
 * read here, so they keep what other code sets.
 */
#include "game/vehicle/lights/lights.hpp"

#include <algorithm>

#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"

namespace vex {

bool TORV_Lights::RegisterInto(TORV_MainComponent& car) {
  car.lights = this;
  return true;
}

void TORV_Lights::RegisterLight(TORV_Light* light) {
  if (!light) return;
  const Ref<TORV_Light> entry(light);
  if (std::find(allLights.begin(), allLights.end(), entry) == allLights.end()) {
    allLights.push_back(entry);
  }
  // Tested even for a lamp already in the list, so registering again after a change of type still
  // counts.
  if (light->lightType == TORV_Light::LightType::Taillight) hasTailLights = true;
}

// Broken or disabled head lamps are included; entries whose lamp is gone are skipped.
std::vector<TORV_Light*> TORV_Lights::GetHeadlights() const {
  std::vector<TORV_Light*> headlights;
  for (const Ref<TORV_Light>& entry : allLights) {
    TORV_Light* light = entry.Get();
    if (light && (light->lightType == TORV_Light::LightType::Headlight_LowBeam ||
                  light->lightType == TORV_Light::LightType::Headlight_HighBeam)) {
      headlights.push_back(light);
    }
  }
  return headlights;
}

void TORV_Lights::Update() {
  RemoveMissingLights();
  if (const TORV_CarController* car = CarController()) {
    // A light touch on the pedal below 0.1 does not light the brake lamps. Without a car both
    // states keep their last values.
    brakeLightsOn = car->appliedBrake >= 0.1f;
    reverseLightsOn = car->reversingNow;
  }
  UpdateIndicatorTimer();
}

void TORV_Lights::RemoveMissingLights() {
  // The entry that moves into a freed slot is looked at next frame.
  for (std::size_t i = 0; i < allLights.size(); ++i) {
    if (!allLights[i]) allLights.erase(allLights.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Zeroing the timer while no indicator is on makes the next signal start with its lit half.
void TORV_Lights::UpdateIndicatorTimer() {
  if (!indicatorsLeft && !indicatorsRight && !indicatorsAll) {
    indicatorTimer = 0.f;
    return;
  }
  indicatorTimer += Time::DeltaTime();
  if (indicatorTimer >= 1.f) indicatorTimer = 0.f;
}

}  // namespace vex

#include "game/vehicle/visuals/light.hpp"

#include <algorithm>

#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/visuals/lights.hpp"

namespace vex {

bool TORV_Light::RegisterInto(TORV_MainComponent& car) {
  // Without a lights manager the lamp is simply not listed; it stays enabled.
  if (TORV_Lights* manager = car.Lights()) manager->RegisterLight(this);
  return true;
}

void TORV_Light::Start() {
  originalStrength = strength;
}

void TORV_Light::ApplyDamage(float hit) {
  if (!IsEnabled() || broken) return;
  strength = std::max(0.f, strength - kStrengthPerHit * hit);
  if (strength <= static_cast<float>(breakPoint)) broken = true;
}

void TORV_Light::Repair() {
  if (!IsEnabled()) return;
  broken = false;
  strength = originalStrength;
}

}  // namespace vex

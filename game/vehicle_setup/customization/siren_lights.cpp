/*
 * Moves each light part of the way to 0 or 1 on every update, choosing the lit set from scaled
 * time alone, with no counter kept between updates.
 */
#include "game/vehicle_setup/customization/siren_lights.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/time.hpp"

namespace vex {
namespace {

void FadeTowards(const std::vector<Ref<Light>>& lights, float target, float share) {
  for (const Ref<Light>& entry : lights) {
    if (Light* light = entry.Get()) {
      light->SetIntensity(light->Intensity() + (target - light->Intensity()) * share);
    }
  }
}

}  // namespace

void TORV_SirenLights::Update() {
  // The clamp stops a long frame from overshooting the target: 0.01 s gives a share of 0.5, and
  // 0.02 s or more gives 1.
  const float share = std::clamp(Time::DeltaTime() * kFadeRate, 0.f, 1.f);
  if (mode == SirenMode::Off) {
    FadeTowards(lightsA, 0.f, share);
    FadeTowards(lightsB, 0.f, share);
    return;
  }
  const double now = Time::ScaledTimeAsDouble();
  const auto second = static_cast<long long>(std::floor(now));
  const auto tick = static_cast<long long>(std::floor(now * kTicksPerSecond));
  // At 3.16 s the second is 3 and the tick 63, a multiple of 3, so set B brightens while set A
  // fades.
  const bool lit = tick % 3 == 0;
  if (second % 2 == 0 && lit) {
    FadeTowards(lightsA, 1.f, share);
    return;
  }
  FadeTowards(lightsA, 0.f, share);
  FadeTowards(lightsB, lit ? 1.f : 0.f, share);
}

}  // namespace vex

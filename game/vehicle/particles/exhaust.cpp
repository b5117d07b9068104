/*
 * Runs an exhaust pipe's smoke, pop flames, flame light and flare from the car's speed, throttle,
 * revs and nitro. Smoke is set first, then the flame and its light, and the flare last, because it
 * copies the light's intensity and colour of the same frame. A pipe without a smoke system
 * disables itself at start, while flame, light and flare may be absent.
 */
#include "game/vehicle/particles/exhaust.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/flare_view.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The lower bound first: below it the lower bound, else capped by the upper one.
float ClampLowFirst(float value, float minimum, float maximum) {
  // Unlike std::clamp, this stays defined when the bounds are crossed: with minimum 5 and maximum
  // 2, a value of 3 gives 5 and a value of 6 gives 2.
  if (value < minimum) return minimum;
  return value > maximum ? maximum : value;
}

void SetEmitting(ParticleSystem& system, bool on) {
  if (system.emission.enabled != on) system.emission.enabled = on;
}

}  // namespace

void TORV_Exhaust::Start() {
  smokeParticles = GetGameObject().GetComponent<ParticleSystem>();
  if (!smokeParticles) {
    LogVehicleText(LogLevel::Error, EffectTexts::kExhaustWithoutSmoke, this,
                   GetGameObject().GetName());
    SetEnabled(false);
    return;
  }
  if (ParticleSystem* flame = flameParticles.Get()) {
    flameLight = flame->GetGameObject().GetComponentInChildren<Light>(true);
    if (Light* light = flameLight.Get()) {
      light->SetRenderMode(LightRenderMode::ForceVertex);
      // The exhaust's own flare glows for the flame.
      if (light->GetFlare()) light->SetFlare(nullptr);
    }
  }
  lensFlare = GetGameObject().GetComponentInChildren<LensFlare>(true);
}

void TORV_Exhaust::Update() {
  ParticleSystem* smoke = smokeParticles.Get();
  if (!smoke) return;
  TORV_CarController* car = CarController();
  const TORV_Engine* engine = car ? car->Engine() : nullptr;
  if (!engine) {
    SetEmitting(*smoke, false);
    return;
  }
  UpdateSmoke(*car, engine->engineRunning);
  UpdateFlame(*car, engine->engineRunning);
  if (lensFlare) UpdateLensFlare();
}

void TORV_Exhaust::UpdateSmoke(const TORV_CarController& car, bool running) {
  ParticleSystem& smoke = *smokeParticles;
  // The speed's sign is dropped, so fast reversing stops the smoke too.
  if (!running || std::abs(car.speed) > 20.f) {
    SetEmitting(smoke, false);
    return;
  }
  SetEmitting(smoke, true);
  const float throttle = car.appliedThrottle;
  // The maximum is scaled by the throttle and the minimum holds it up: with the defaults, half
  // throttle gives a rate of 10, while a throttle of 0.1 gives 2, which is raised to 5.
  smoke.emission.rateOverTime = ClampLowFirst(maxEmission * throttle, minEmission, maxEmission);
  smoke.main.startSpeed = ClampLowFirst(maxSpeed * throttle, minSpeed, maxSpeed);
  smoke.main.startSize = ClampLowFirst(maxSize * throttle, minSize, maxSize);
}

// The light has to be darkened by hand, since stopping the particles does not affect it; when
// switching on, UpdateFlame sets its intensity.
void TORV_Exhaust::SetFlame(bool on) {
  if (ParticleSystem* flame = flameParticles.Get()) SetEmitting(*flame, on);
  if (!on) {
    if (Light* light = flameLight.Get()) light->SetIntensity(0.f);
  }
}

void TORV_Exhaust::UpdateFlame(const TORV_CarController& car, bool running) {
  if (!running) {
    SetEmitting(*smokeParticles, false);
    SetFlame(false);
    popping = false;
    return;
  }
  const float throttle = car.appliedThrottle;
  const float rpm = car.engineRPM;
  const bool nitro = car.nosActive >= 0.75f;
  // Opening the throttle to 0.25 or more rearms the pop. The timer grows only while a flame burns,
  // so a cut-off flame lasts about half a second in total and then waits for the throttle again.
  if (throttle >= 0.25f) flameTime = 0.f;
  const bool cutOff =
      flameOnCutOff && rpm >= 5000.f && rpm <= 5500.f && throttle <= 0.25f && flameTime <= 0.5f;
  // An exhaust without a flame system only smokes.
  ParticleSystem* flame = flameParticles.Get();
  if (!flame || !(cutOff || nitro)) {
    popping = false;
    SetFlame(false);
    return;
  }
  popping = true;
  flameTime += Time::DeltaTime();
  SetFlame(true);
  // Nitro's colour wins when both causes apply. It is set before the light below copies it.
  flame->main.startColor = nitro ? boostFlameColor : flameColor;
  if (Light* light = flameLight.Get()) {
    // A new random value every frame makes the flicker, between 0.75 and 3.
    light->SetIntensity(Random::Range(0.25f, 1.f) * 3.f);
    light->SetColor(flame->main.startColor);
  }
}

void TORV_Exhaust::UpdateLensFlare() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const auto view = TORV_FlareView::From(GetTransform(), camera->GetTransform().GetPosition());
  // No view, or an angle of exactly 0, leaves the flare as it was. Past this point the distance is
  // known to be above zero, so the division is defined.
  if (!view || view->angle == 0.f) return;
  // At 30 degrees, distance 4 and flareBrightness 1 this gives 0.667 × 1 × 0.5, about 0.33; the
  // angle factor nears 0 at 90 degrees.
  finalFlareBrightness =
      ((100.f - 1.11f * view->angle) / 100.f) * (4.f / view->distance * flareBrightness) * 0.5f;
  if (const Light* light = flameLight.Get()) {
    lensFlare->SetBrightness(finalFlareBrightness * light->Intensity());
    lensFlare->SetColor(light->GetColor());
  }
}

}  // namespace vex

/*
 * Applies one lighting preset at scene start, chosen by the time of day, and later fades the sun
 * on request. Start records the preset's index, from which FadeSunlight derives a target
 * intensity. A realtime ticker then calls FadeStep, and its completion callback commits the new
 * state. Awake publishes the object as the RunSky hub.
 */
#include "game/menus/sky_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"

namespace vex {

void SkyController::Awake() {
  SceneSingleton<SkyController>::Awake();
  RunSky::Hub() = this;
}

void SkyController::OnDestroy() {
  // The hub is cleared only if it still points here, so a sky that has already taken over stays
  // published.
  if (RunSky::Hub() == this) RunSky::Hub() = nullptr;
}

void SkyController::Start() {
  int preset = -1;
  switch (LevelCatalog::Instance().CurrentTimeOfDay()) {
    case TimeOfDay::Morning:
      preset = 0;
      break;
    case TimeOfDay::Evening:
      preset = 1;
      break;
    case TimeOfDay::Midnight:
      preset = 2;
      night_ = true;
      break;
    default:
      break;
  }
  // An unknown time leaves the preset at -1, and a short list can lack the entry. In both cases
  // current_ stays -1 and CurrentPreset returns nullptr.
  if (preset < 0 || preset >= static_cast<int>(lightingDataList.size())) {
    Log::Warning("the sky has no lighting preset {}; the scene keeps its lighting", preset);
    return;
  }
  current_ = preset;
  ApplyPreset(lightingDataList[static_cast<std::size_t>(preset)]);
}

const LightingData* SkyController::CurrentPreset() const {
  // The pointer leads into lightingDataList, so resizing that list can invalidate it.
  return current_ < 0 ? nullptr : &lightingDataList[static_cast<std::size_t>(current_)];
}

void SkyController::ApplyPreset(const LightingData& preset) {
  RenderSettings::SetAmbientSkyColor(preset.ambientColor);
  RenderSettings::SetFogMode(preset.fogMode);
  RenderSettings::SetFogColor(preset.fogColor);
  // The exponential modes read only the density; the linear one also its distances.
  RenderSettings::SetFogDensity(preset.fogDensity);
  if (preset.fogMode == FogMode::Linear) {
    RenderSettings::SetFogStartDistance(preset.fogStartDistance);
    RenderSettings::SetFogEndDistance(preset.fogEndDistance);
  }
  if (Light* sun = directionalLight.Get()) {
    sun->SetColor(preset.directionalLightColor);
    sun->SetIntensity(preset.directionalLightIntensity);
    sun->GetTransform().SetRotation(Quaternion::Euler(preset.directionalLightRotation));
  }
  if (Transform* flare = sunLensFlare.Get()) {
    flare->SetRotation(Quaternion::Euler(preset.sunLensFlareRotation));
  }
  RenderSettings::SetSkybox(preset.skyBox);
  if (GameObject* filter = preset.filterImage.Get()) filter->SetActive(true);
}

void SkyController::FadeSunlight(bool dimmed, bool /*evening*/) {
  // The state changes only when a fade completes, so a second request for the state being
  // faded to restarts the fade.
  if (dimmed == dimmed_) return;
  const LightingData* preset = CurrentPreset();
  const float intensity = preset ? preset->directionalLightIntensity : 0;
  // An intensity of 2 with a share of 0.35 gives a target of 0.7.
  targetIntensity_ = dimmed ? intensity * kTunnelSunShareRange.Clamp(tunnelSunShare) : intensity;
  // At night the target is recorded but no fade runs, so dimmed_ stays false.
  if (night_) return;
  fadeProgress_ = 0;
  // The run outlasts the fade by 0.2 s, which leaves room for the progress to reach 1 before the
  // exact target is set.
  fadeRunner_.Run(
      *this, kFadeRunSeconds, [this] { FadeStep(); },
      [this, dimmed] {
        if (Light* sun = directionalLight.Get()) sun->SetIntensity(targetIntensity_);
        dimmed_ = dimmed;
      });
}

void SkyController::FadeStep() {
  if (Light* sun = directionalLight.Get()) {
    const float p = Mathf::Clamp01(fadeProgress_);
    // Smoothstep easing: 0.25 gives about 0.156, and 0.5 gives 0.5.
    const float eased = p * p * (3 - 2 * p);
    // The blend starts from the light's present intensity, not the one at the fade's start, so the
    // steps compound and the sun nears its target sooner than the curve alone suggests.
    sun->SetIntensity(Mathf::Lerp(sun->Intensity(), targetIntensity_, eased));
  }
  // The fade keeps its pace when the run is slowed or frozen.
  if (fadeProgress_ < 1) fadeProgress_ += Time::UnscaledDeltaTime() / kFadeSeconds;
}

}  // namespace vex

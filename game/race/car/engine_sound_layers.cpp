/*
 * Drives the pitch and volume of a car's three engine loops from the drivetrain's speed and
 * throttle. Awake finds the drivetrain, decides whether the scene keeps the car silent and listens
 * for effect volume changes; each Update then smooths the inputs and sets the sources. Silence
 * ends this by disabling the component.
 */
#include "game/race/car/engine_sound_layers.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/car_sound_settings.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"

namespace vex {

void EngineSoundLayers::Awake() {
  engine_ = GetGameObject().GetComponent<PlayerDrivetrain>();
  // The car's own scene: while a scene is built the active one is still the last.
  const Scene* scene = GetGameObject().GetScene();
  switchedOff_ = scene ? IsDisplaySceneIndex(scene->GetBuildIndex()) : IsDisplayScene();
  // Read once here because the event only reports later changes.
  ReadEffectsVolume();
  effectsListener_ =
      SettingsEvents::soundEffectsChanged.Add(this, &EngineSoundLayers::ReadEffectsVolume);
}

void EngineSoundLayers::OnDestroy() {
  // The listener points at this object, so it has to go before the object does.
  SettingsEvents::soundEffectsChanged.Remove(effectsListener_);
}

void EngineSoundLayers::ReadEffectsVolume() {
  effectsVolume_ = CarSoundSettings::EffectLevel();
  effectsOn_ = effectsVolume_ >= kEffectsOnFrom;
}

void EngineSoundLayers::Start() {
  Update();
}

void EngineSoundLayers::Update() {
  if (switchedOff_) {
    SetEnabled(false);
    return;
  }
  Step();
}

void EngineSoundLayers::Silence() {
  StopLayers();
  // Without this the next Update would reach Step, which restarts any source that isn't playing.
  SetEnabled(false);
}

void EngineSoundLayers::StopLayers() {
  for (const Layer* layer : {&throttleLayer, &highLayer, &lowLayer}) {
    if (AudioSource* source = layer->source.Get()) {
      source->SetVolume(0.f);
      source->Stop();
    }
  }
}

void EngineSoundLayers::Step() {
  if (!engine_) return;
  // Effects switched off during a run take the engine with them; switched on, it starts again.
  if (!effectsOn_) {
    StopLayers();
    return;
  }
  const AudioFadeHub* hub = AudioFadeHub::Find();
  const float volumeFactor = effectsVolume_ * (hub ? hub->fade : 1.f);
  const float a = jitterAmplitude;
  // With an amplitude of 10, r1 lies within 2 of zero and r2 within 50.
  const float r1 = jitterSpread_(jitter_) * a / 5;
  const float r2 = jitterSpread_(jitter_) * a * 5;
  const float speed = engine_->rpm;
  // Both speeds move halfway to their target at each step, whatever the frame time. The first
  // follows the small jitter alone and feeds the throttle layer; the second follows both.
  speedA_ += (speed + r1 - speedA_) * 0.5f;
  const float jittered = speed + r1 + r2;
  speedB_ = jittered + (speedB_ - jittered) * 0.5f;
  smoothedThrottle_ =
      throttleSmoother_.Step(smoothedThrottle_, engine_->soundThrottle, kThrottleSmoothing);

  // An engine without a speed range plays at its idle values rather than at no pitch at all.
  const float range = engine_->maxRpm - engine_->idleRpm;
  const float fractionA = range != 0 ? (speedA_ - engine_->idleRpm) / range : 0.f;
  const float fractionB = range != 0 ? (speedB_ - engine_->idleRpm) / range : 0.f;
  const auto drive = [](Layer& layer, float fraction, float volume) {
    AudioSource* source = layer.source.Get();
    if (!source) return;
    // A fraction of 0.5 with pitches 1 and 2 gives 1.5.
    source->SetPitch(layer.idlePitch + (layer.maxPitch - layer.idlePitch) * fraction);
    source->SetVolume(volume *
                      (layer.idleVolume + (layer.maxVolume - layer.idleVolume) * fraction));
    if (!source->IsPlaying()) source->Play();
  };
  drive(highLayer, fractionB, volumeFactor);
  drive(lowLayer, fractionB, volumeFactor);
  // Only this layer scales with the throttle, so it fades out when the driver lifts off.
  drive(throttleLayer, fractionA, volumeFactor * smoothedThrottle_);
}

}  // namespace vex

// The player car's own sounds, crash effects, lamps and view-dependent parts.
#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/car/engine_sound_layers.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/car_sound_settings.hpp"
#include "game/race/presentation/car_lighting.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/presentation/view_object_sets.hpp"

namespace vex {

void PlayerCar::ApplySoundLevel() {
  const float level = CarSoundSettings::EffectLevel();
  const bool on = level >= 0.005f;
  for (AudioSource* source : {impactSound.Get(), crashSound.Get(), scrapeSound.Get(),
                              overtakeSound.Get(), hornSound.Get(), windSound.Get()}) {
    if (source) source->SetEnabled(on);
  }
  if (on) sfxLevel = level;
}

void PlayerCar::PlayImpactSound(float strength, bool openWindow) {
  if (run.reviveBlinkPending && run.reviveBlinkPending()) return;
  if (impactReady) {
    lastImpactStrength = strength;
    AudioSource* source = impactSound.Get();
    if (source && !source->IsPlaying() && !crashed) {
      source->SetVolume(sfxLevel * impactVolume * strength);
      source->Play();
    }
    if (openWindow && bumpTimer_ && !bumpTimer_->IsRunning()) {
      bumpTimer_->SetDuration(0.3f);
      bumpTimer_->Begin(*this);
    }
  }
  impactReady = false;
}

void PlayerCar::PlayCrashEffects(float strength, float speedNow) {
  if (AudioSource* source = crashSound.Get()) {
    source->SetVolume(sfxLevel * crashVolume * strength);
    if (!source->IsPlaying()) {
      if (!crashClips.empty()) {
        source->SetClipFrom(crashClips, Random::Range(0, static_cast<int>(crashClips.size())));
      }
      if (!CarSoundSettings::IsMuted()) source->Play();
    }
  }
  if (GameObject* effect = crashEffect.Get()) {
    Transform& transform = effect->GetTransform();
    Vector3 position = transform.GetLocalPosition();
    position.z = speedNow * 0.1f + crashEffectZ - 0.6f;
    transform.SetLocalPosition(position);
    effect->SetActive(true);
    if (ParticleSystem* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
  }
  StartCrashShake();
}

void PlayerCar::PlayKnockAwaySound() {
  AudioSource* source = crashSound.Get();
  if (!source) return;
  source->SetVolume(1.0f);
  if (source->IsPlaying()) return;
  if (!knockAwayClips.empty()) {
    source->SetClipFrom(knockAwayClips, Random::Range(0, static_cast<int>(knockAwayClips.size())));
  }
  if (!CarSoundSettings::IsMuted()) source->Play();
}

void PlayerCar::PlayOvertakeSound(bool rightSide) {
  AudioSource* source = overtakeSound.Get();
  if (!source) return;
  source->SetVolume(sfxLevel * overtakeVolume);
  // The right-hand overtake sound plays even while muted, as it always has.
  if (rightSide || !CarSoundSettings::IsMuted()) source->Play();
}

void PlayerCar::SetHorn(bool on) {
  horn = on;
  AudioSource* source = hornSound.Get();
  if (!source) return;
  if (on) {
    if (source->IsPlaying()) {
      source->SetVolume(hornVolume * sfxLevel * AudioFade());
    } else {
      source->SetPriority(0);
      if (!CarSoundSettings::IsMuted()) source->Play();
    }
  } else {
    source->SetVolume(0.0f);
    source->Stop();
  }
}

void PlayerCar::ScrapeStep(float s) {
  AudioSource* source = scrapeSound.Get();
  if (!source) return;
  if (!scraping || crashed) {
    StopScrapeSound();
    return;
  }
  if (source->IsPlaying()) {
    const float scale = Time::TimeScale();
    const float maxStep = scale > 0.0f ? s / scale : 0.0f;
    source->SetVolume(
        Mathf::MoveTowards(source->Volume(), scrapeVolume * sfxLevel * AudioFade(), maxStep));
  } else if (!source->IsScheduled()) {
    source->PlayDelayed(0.1f);
  }
}

void PlayerCar::StopScrapeSound() {
  if (AudioSource* source = scrapeSound.Get()) {
    source->SetVolume(0.0f);
    source->Stop();
  }
}

void PlayerCar::StopEngineSound() {
  if (auto* engine = GetGameObject().GetComponent<EngineSoundLayers>()) engine->Silence();
}

void PlayerCar::WindStep() {
  AudioSource* source = windSound.Get();
  if (!source) return;
  const float span = windSpeedHigh - windSpeedLow;
  const float f = span != 0.0f ? (speed - windSpeedLow) / span : 0.0f;
  // Standing still the wind is silent at its low pitch.
  float volume = 0.0f;
  float pitch = windPitchLow;
  if (speed > windSpeedHigh) {
    volume = windVolumeHigh;
    pitch = windPitchHigh + (speed - windSpeedHigh) * 0.001f;
  } else if (speed > windSpeedLow) {
    volume = windVolumeLow + (windVolumeHigh - windVolumeLow) * f;
    pitch = windPitchLow + (windPitchHigh - windPitchLow) * f;
  }
  source->SetVolume(volume * sfxLevel * AudioFade());
  source->SetPitch(pitch);
  if (!source->IsPlaying()) source->Play();
}

void PlayerCar::SetImpactVolumes(float volume) {
  if (PlayerDrivetrain* engine = drivetrain_.Get()) engine->shiftVolume = volume;
  crashVolume = volume;
  impactVolume = volume;
}

void PlayerCar::ApplyViewParts(int presentation) {
  CarLighting* lighting = lighting_.Get();
  if (presentation == 0) {
    if (ViewObjectSets* sets = viewSets_.Get()) sets->ShowInteriorSet();
    if (lighting) lighting->OnInteriorView();
    if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SetEnabled(true);
    RequestMirrors(true);
    return;
  }
  if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SetEnabled(false);
  ViewObjectSets* sets = viewSets_.Get();
  if (!sets) return;
  switch (presentation) {
    case 1:
    case 4:
      RequestMirrors(false);
      sets->ShowOutsideSet();
      if (lighting) lighting->OnOutsideView();
      break;
    case 2:
      RequestMirrors(false);
      sets->ShowHoodSet();
      if (lighting) lighting->OnOutsideView();
      break;
    case 3:
      CloseMirrorsLater();
      sets->HideForShowroom();
      if (lighting) lighting->OnShowroomView();
      break;
    default:
      break;
  }
}

bool PlayerCar::MirrorsComplete() const {
  return mirrorMaterials.size() == 2 && mirrorObject && mirrorCamera;
}

void PlayerCar::RequestMirrors(bool wanted) {
  mirrorsWanted = wanted;
  UpdateMirrors();
  // One subscription per car, however often the view changes; removed when the car goes.
  if (!mirrorSubscribed_) {
    mirrorListener_ = SettingsEvents::mirrorsChanged.Add(this, &PlayerCar::UpdateMirrors);
    mirrorSubscribed_ = true;
  }
}

void PlayerCar::UpdateMirrors() {
  if (!MirrorsComplete()) return;
  mirrorCamera->GetGameObject().SetActive(mirrorsWanted &&
                                          PlayerProgress::Instance().GetMirrorsEnabled());
}

void PlayerCar::CloseMirrorsLater() {
  if (!MirrorsComplete()) return;
  DelayedAction::CreateAndRun(*this, mirrorDelay, [this] {
    if (Camera* camera = mirrorCamera.Get()) camera->GetGameObject().SetActive(false);
  });
  mirrorDelay = 0.3f;
}

}  // namespace vex

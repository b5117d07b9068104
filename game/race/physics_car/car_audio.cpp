/*
 * Mixes a car's sounds from its rpm, speed, throttle and wheel slip. HookUp finds the car on the
 * same object and subscribes the one-shot sounds to its events. After that the wheels add their
 * slip to per-surface sums through OnWheelSlip, and Step turns these sums into volumes and then
 * clears them, so the reports of a step must arrive before its Step call. The player's sound level
 * is cached and refreshed by a settings event.
 */
#include "game/race/physics_car/car_audio.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/car_sound_settings.hpp"
#include "game/race/physics_car/car_physics.hpp"

namespace vex {
namespace {

constexpr float kSkidStart = 25.0f;  // slip sum of a surface above which its tyres squeal
constexpr float kLiftDelay = 0.15f;

}  // namespace

void CarAudio::Awake() {
  SetAudioEnabled(false);
  RefreshVolume();
  levelListener_ = SettingsEvents::soundEffectsChanged.Add(this, &CarAudio::RefreshVolume);
}

void CarAudio::OnDestroy() {
  SettingsEvents::soundEffectsChanged.Remove(levelListener_);
}

void CarAudio::SetAudioEnabled(bool on) {
  enabled_ = on;
  if (on) return;
  // Stops the loops as well as the one-shots. Switching on starts nothing here: the next Step
  // restarts the loops through Keep.
  for (const Ref<AudioSource>* source :
       {&layerC.source, &layerB.source, &layerA.source, &shift, &throttleLiftSound, &rollingRoad,
        &rollingMarking, &rollingGravel, &skidMarking, &skidRoadAndGravel, &impact, &wind}) {
    if (AudioSource* s = source->Get()) s->Stop();
  }
}

void CarAudio::RefreshVolume() {
  masterVolume_ = CarSoundSettings::EffectLevel();
}

void CarAudio::HookUp() {
  // Without a car on this object no one-shot is subscribed and EngineSound returns early.
  CarPhysics* car = GetGameObject().GetComponent<CarPhysics>();
  owner_ = Ref<CarPhysics>(car);
  if (car) {
    car->gearChanged.Add(this, [this](int) { PlayShift(); });
    car->throttleLift.Add(this, [this](float) { PlayThrottleLift(); });
    car->hit.Add(this, [this] { PlayImpact(); });
  }
  if (AudioSource* s = shift.Get()) {
    s->SetVolume(shiftVolume);
    s->SetPitch(shiftPitch);
  }
  if (AudioSource* s = throttleLiftSound.Get()) {
    s->SetVolume(liftVolume);
    s->SetPitch(liftPitch);
  }
  // Keep starts a source only when it is not playing, so without looping the engine would restart
  // audibly at each clip end.
  for (EngineLayer* layer : {&layerA, &layerB, &layerC}) {
    if (AudioSource* s = layer->source.Get()) s->SetLoop(true);
  }
}

void CarAudio::Step(float /*dt*/) {
  const CarPhysics* car = owner_.Get();
  // The absolute value lets reversing make wind and rolling noise too.
  speed_ = car ? std::abs(car->CurrentSpeed()) : 0.0f;
  if (enabled_) {
    EngineSound();
    SurfaceSounds();
  }
  // The wheels report every step, heard or not: what a silent car collected must not roar out
  // of the first step after the sound is switched on.
  road_ = marking_ = gravel_ = SurfaceSums{};
}

// Acts only on a change of state: calling Play in every step would keep restarting the clip.
void CarAudio::Keep(AudioSource* source, bool on) {
  if (!source) return;
  if (on && !source->IsPlaying()) source->Play();
  if (!on && source->IsPlaying()) source->Stop();
}

void CarAudio::EngineSound() {
  const CarPhysics* car = owner_.Get();
  if (!car) return;
  const float span = car->maxRpm - car->idleRpm;
  // Position between idle (0) and top rpm (1), not clamped. With idle 1000 and top 7000, 4000 rpm
  // gives 0.5, and pitches of 1 and 2 blend to 1.5. Equal limits give 0 instead of a division by
  // zero.
  const float x = span != 0.0f ? (car->EngineRpm() - car->idleRpm) / span : 0.0f;
  const float factor = masterVolume_ * engineVolume;
  if (AudioSource* a = layerA.source.Get()) {
    a->SetPitch(layerA.idlePitch + x * (layerA.topPitch - layerA.idlePitch));
    a->SetVolume((layerA.idleVolume + x * (layerA.topVolume - layerA.idleVolume)) * factor);
  }
  if (AudioSource* b = layerB.source.Get()) {
    b->SetPitch(layerB.idlePitch + x * (layerB.topPitch - layerB.idlePitch));
    // The same blend as the other layers with the signs turned; it fades only where topVolume is
    // below idleVolume.
    b->SetVolume((layerB.idleVolume - x * (layerB.idleVolume - layerB.topVolume)) * factor);
  }
  if (AudioSource* c = layerC.source.Get()) {
    c->SetPitch(layerC.idlePitch + x * (layerC.topPitch - layerC.idlePitch));
    // Scaled by the throttle, so a released pedal mutes this layer while its loop runs on.
    c->SetVolume((layerC.idleVolume + x * (layerC.topVolume - layerC.idleVolume)) * factor *
                 car->ThrottleInput());
    Keep(c, true);
  }
  if (AudioSource* w = wind.Get()) {
    float volume = 0.0f;
    float pitch = 0.0f;
    if (speed_ > windTopSpeed) {
      volume = windTopVolume;
      // Above the top speed the volume holds and only the pitch creeps up: 300 with the default
      // 200 gives 1.5 + 0.1 = 1.6.
      pitch = windTopPitch + (speed_ - windTopSpeed) * 0.001f;
    } else if (speed_ > windLowSpeed) {
      // This branch needs a speed above the low limit and not above the top one, so the divisor is
      // positive. With the defaults, 120 gives 0.5, hence volume 0.5 and pitch 1.15.
      const float f = (speed_ - windLowSpeed) / (windTopSpeed - windLowSpeed);
      volume = windLowVolume + f * (windTopVolume - windLowVolume);
      pitch = windLowPitch + f * (windTopPitch - windLowPitch);
    }
    w->SetVolume(volume * factor);
    w->SetPitch(pitch);
    Keep(w, true);
  }
  Keep(layerA.source.Get(), true);
  Keep(layerB.source.Get(), true);
}

void CarAudio::OnWheelSlip(int surfaceLayer, float slipAmount, float wheelRpm) {
  SurfaceSums* sums = surfaceLayer == kRoadLayer      ? &road_
                      : surfaceLayer == kMarkingLayer ? &marking_
                      : surfaceLayer == kGravelLayer  ? &gravel_
                                                      : nullptr;
  // Reports from other layers are dropped, so such ground is silent.
  if (!sums) return;
  // A quarter per report, so four wheels on one surface add up to 1.
  sums->count += 0.25f;
  sums->slip += slipAmount;
  sums->rpm += wheelRpm;
}

void CarAudio::Rolling(AudioSource* source, float volume, const SurfaceSums& sums, float divisor) {
  if (!source) return;
  // Needs a wheel on the surface and some speed, so a standing car makes no rolling noise.
  const bool rolling = sums.count != 0.0f && speed_ > 2.0f;
  if (rolling) {
    // Four reports at speed 100 with divisor 250 give 0.25 + 0.25 + 0.4 = 0.9 before the volume
    // factors.
    source->SetVolume((sums.count * 0.25f + 0.25f + speed_ / divisor) * masterVolume_ *
                      surfaceVolume * volume);
  }
  Keep(source, rolling);
}

void CarAudio::SurfaceSounds() {
  Rolling(rollingMarking.Get(), rollingMarkingVolume, marking_, 250.0f);
  Rolling(rollingRoad.Get(), rollingRoadVolume, road_, 250.0f);
  // The larger divisor makes gravel grow louder more slowly with speed.
  Rolling(rollingGravel.Get(), rollingGravelVolume, gravel_, 400.0f);
  if (AudioSource* s = skidMarking.Get()) {
    const bool skid = marking_.slip > kSkidStart;
    if (skid) {
      // Grows from 0 at the threshold: a slip sum of 27.5 gives 2.5 / 5 = 0.5 before the factors.
      s->SetVolume((marking_.slip - kSkidStart) * skidMarkingVolume * masterVolume_ *
                   surfaceVolume / 5.0f);
    }
    Keep(s, skid);
  }
  if (AudioSource* s = skidRoadAndGravel.Get()) {
    const bool skid = road_.slip > kSkidStart || gravel_.slip > kSkidStart;
    if (skid) {
      // Road and gravel share one source, and gravel sets the volume when both are skidding.
      const float sum = gravel_.slip > kSkidStart ? gravel_.slip : road_.slip;
      s->SetVolume((sum - kSkidStart) * masterVolume_ * surfaceVolume * skidRoadAndGravelVolume /
                   45.0f);
    }
    Keep(s, skid);
  }
}

void CarAudio::PlayShift() {
  // The car's events stay subscribed while the sound is off, so each one-shot checks the switch
  // itself.
  if (!enabled_) return;
  if (AudioSource* s = shift.Get()) {
    // Set again at each shift, so the current sound level replaces the plain volume from HookUp.
    s->SetVolume(shiftVolume * masterVolume_ * engineVolume);
    s->Play();
  }
}

void CarAudio::PlayThrottleLift() {
  if (!enabled_) return;
  if (AudioSource* s = throttleLiftSound.Get()) {
    s->SetVolume(liftVolume * masterVolume_ * engineVolume);
    s->PlayDelayed(kLiftDelay);
  }
}

void CarAudio::PlayImpact() {
  if (!enabled_) return;
  if (AudioSource* s = impact.Get()) {
    s->SetVolume(impactVolumeFactor * masterVolume_ * impactVolume);
    s->Play();
  }
}

}  // namespace vex

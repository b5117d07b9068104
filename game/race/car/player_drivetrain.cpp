/*
 * Simulates engine, gearbox and nitro one step at a time. Step first finds the rpm, from the
 * wheels in gear or from the last torque in neutral, then the engine torque at that rpm, and only
 * then lets the automatic box shift and the boost drain the tank. SetGear and SetNitroButton
 * change the same run state between steps and also drive sounds and events. Shift timing and the
 * rev limiter count drivetrain time, while the sound windows after a shift use real time. A
 * simulated test runs through the same Step and needs RestoreRunStateFrom afterwards.
 */
#include "game/race/car/player_drivetrain.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/number_text.hpp"
#include "engine/math/smooth_damp.hpp"
#include "engine/time/time.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/car/car_companions.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/car_sound_settings.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"

namespace vex {

void PlayerDrivetrain::Awake() {
  snapNextStep = false;
  MakeGearLabel();
  ApplySoundLevel();
  soundListener_ =
      SettingsEvents::soundEffectsChanged.Add(this, &PlayerDrivetrain::ApplySoundLevel);
}

void PlayerDrivetrain::OnDestroy() {
  SettingsEvents::soundEffectsChanged.Remove(soundListener_);
}

// When the effects are off, sfxLevel keeps its last audible value and only the sources are
// disabled.
void PlayerDrivetrain::ApplySoundLevel() {
  const float level = CarSoundSettings::EffectLevel();
  const bool on = level >= 0.005f;
  for (AudioSource* source :
       {shiftSound.Get(), nitroStartSound.Get(), nitroLoopSound.Get(), nitroEndSound.Get()}) {
    if (source) source->SetEnabled(on);
  }
  if (!on) return;
  sfxLevel = level;
  if (AudioSource* loop = nitroLoopSound.Get()) nitroPitchBase = loop->Pitch();
}

// Only warns: with too few ratios the car keeps running, and RatioOf answers 0 for a missing gear,
// which gives no wheel torque.
void PlayerDrivetrain::CheckTemplateOnce() {
  if (templateChecked_) return;
  templateChecked_ = true;
  if (gearRatios.size() < 3) {
    Log::Warning(
        "Drivetrain of {}: {} gear ratios, a car needs reverse, neutral and a forward gear",
        GetGameObject().GetName(), gearRatios.size());
  }
}

float PlayerDrivetrain::RatioOf(int gearIndex) const {
  if (gearIndex < 0 || gearIndex >= static_cast<int>(gearRatios.size())) return 0.0f;
  return gearRatios[gearIndex];
}

bool PlayerDrivetrain::IsLiftWindowOpen() const {
  return Time::UnscaledTime() < liftWindowEnd_;
}
bool PlayerDrivetrain::IsBlipWindowOpen() const {
  return Time::UnscaledTime() < blipWindowEnd_;
}

// Copies field by field, so a new field that Step or SetGear changes must be added here, or a
// test's value stays in the real run. No events are raised for the values put back.
void PlayerDrivetrain::RestoreRunStateFrom(const PlayerDrivetrain& saved) {
  shiftBlendTime = saved.shiftBlendTime;
  nitro = saved.nitro;
  rpm = saved.rpm;
  lastRpm = saved.lastRpm;
  targetRpm = saved.targetRpm;
  torqueAtRpm = saved.torqueAtRpm;
  engineTorque = saved.engineTorque;
  engineBraking = saved.engineBraking;
  rpmRate = saved.rpmRate;
  rpmRateVelocity = saved.rpmRateVelocity;
  inertiaTorque = saved.inertiaTorque;
  gear = saved.gear;
  gearLabel = saved.gearLabel;
  shifting = saved.shifting;
  blending = saved.blending;
  gearChanged = saved.gearChanged;
  throttle = saved.throttle;
  soundThrottle = saved.soundThrottle;
  wheelRpm = saved.wheelRpm;
  automatic = saved.automatic;
  boosting = saved.boosting;
  limiterTimer = saved.limiterTimer;
  lastShiftTime = saved.lastShiftTime;
  clock = saved.clock;
  snapNextStep = saved.snapNextStep;
  silent = saved.silent;
  previousNitro = saved.previousNitro;
  rampFrom_ = saved.rampFrom_;
  rampTo_ = saved.rampTo_;
  rampProgress_ = saved.rampProgress_;
  liftWindowEnd_ = saved.liftWindowEnd_;
  blipWindowEnd_ = saved.blipWindowEnd_;
}

float PlayerDrivetrain::Step(float step, float wheelRpmValue, bool silentStep) {
  CheckTemplateOnce();
  // This overwrites the template's blend time and lasts beyond the step, until RestoreRunStateFrom
  // puts it back.
  if (silentStep) shiftBlendTime = 0.03f;
  wheelRpm = wheelRpmValue;
  silent = silentStep;

  rpm = std::max(RpmStep(step), idleRpm);
  if (gear == kNeutral) {
    rpmRate = 0.0f;
  } else {
    // The limit of 10 rad/s is reached by a change of about 95 rpm in one step, so a sudden jump
    // cannot produce a huge inertia torque.
    const float wanted = std::clamp((rpm - lastRpm) / kRpmPerRadian, -10.0f, 10.0f);
    rpmRate = Mathf::SmoothDamp(rpmRate, wanted, rpmRateVelocity, 0.2f, Mathf::Infinity, step);
  }
  engineTorque = TorqueStep(step);

  // The gear and the shifting flag are read before AutomaticShift can change them. The torque just
  // computed belongs to the old gear, so a shift made in this step cuts the drive from the next
  // step on.
  const int stepGear = gear;
  const float ratio = RatioOf(stepGear);
  const bool wasShifting = shifting;
  lastRpm = rpm;

  AutomaticShift();
  // A full tank of 100 lasts five seconds. Comparing with the previous amount raises the event
  // once per crossing of zero; the boost itself ends in SetNitroButton.
  if (boosting) nitro -= 20.0f * step;
  if (previousNitro <= 0.0f && nitro > 0.0f) nitroAvailabilityChanged.Raise(true);
  if (previousNitro > 0.0f && nitro <= 0.0f) nitroAvailabilityChanged.Raise(false);
  previousNitro = nitro;
  clock += step;

  // Forward gears give no drive while a shift is blending; reverse is not cut.
  if (stepGear > kNeutral && wasShifting) return 0.0f;
  return efficiency * engineTorque * ratio * finalDrive * GearFactor();
}

float PlayerDrivetrain::RpmStep(float step) {
  if (gear == kNeutral) {
    // Free revving integrates the previous step's torque: 10 over an inertia of 0.5 for 0.01 s
    // adds 0.2 rad/s, about 1.9 rpm.
    targetRpm = lastRpm + engineTorque / freeRevInertia * step * kRpmPerRadian;
    return targetRpm;
  }
  const float want = wheelRpm * RatioOf(gear) * finalDrive * GearFactor();
  // In steady driving the rpm is tied to the wheels. Storing it as the ramp's start each time lets
  // the next blend begin from the last rpm in the old gear. A jump of 1000 rpm or more starts a
  // blend even without a shift.
  if (std::fabs(want - targetRpm) < 1000.0f && !blending && !shifting) {
    rampFrom_ = want;
    rampProgress_ = 0.0f;
    targetRpm = want;
    return want;
  }
  float duration = shiftBlendTime;
  // Reverse and first gear blend slowly; in higher gears a rising rpm, as after a downshift, takes
  // 0.2 s and a falling one the shift blend time.
  if (gear <= 2) {
    duration = 0.6f;
  } else if (targetRpm < want) {
    duration = 0.2f;
  }
  if (snapNextStep) {
    rampFrom_ = rampTo_ = want;
    rampProgress_ = 0.0f;
    snapNextStep = false;
    targetRpm = want;
  } else {
    // The goal is renewed each step because the wheels keep changing speed during the blend.
    rampTo_ = want;
    // The blend answers where it was before this step, then moves on.
    targetRpm = rampFrom_ + (rampTo_ - rampFrom_) * rampProgress_;
    // From 6000 to 4000 rpm over 0.2 s, steps of 0.01 s answer 6000, 5900, 5800 and so on. A zero
    // duration finishes at once instead of dividing by zero.
    rampProgress_ = duration > 0.0f ? std::min(1.0f, rampProgress_ + step / duration) : 1.0f;
  }
  blending = true;
  // Clearing the flags here, before Step reads them, brings the drive back in the same step. A
  // snapped blend has no difference left and ends immediately.
  if (std::fabs(want - targetRpm) < 50.0f) {
    blending = false;
    shifting = false;
  }
  return targetRpm;
}

float PlayerDrivetrain::TorqueStep(float step) {
  const bool idling = -idleRpm < rpm && rpm < idleRpm + 20.0f;
  engineBraking =
      idling ? 0.0f : engineBrakeFactor * 1.5f + engineBrakeFactor * (rpm / kRpmPerRadian) * 0.7f;
  // A zero step holds no rate of change to resist.
  inertiaTorque = (gear == kNeutral || step <= 0.0f) ? 0.0f : rpmRate / step * 0.5f;

  // The windows change only the throttle the sound hears: closed after an upshift, open after a
  // downshift. The real throttle below is untouched.
  const bool lift = IsLiftWindowOpen();
  const bool blip = IsBlipWindowOpen();
  if (lift) {
    soundThrottle = 0.0f;
  } else if (blip) {
    soundThrottle = 1.0f;
  }
  // Each step above maxRpm restarts the cut, so drive and sound throttle stay off until 0.2 s
  // after the rpm has dropped back.
  if (rpm > maxRpm) limiterTimer = 0.0f;
  float effective = throttle;
  if (limiterTimer < 0.2f) {
    limiterTimer += step;
    effective = 0.0f;
    soundThrottle = 0.0f;
  } else if (!lift && !blip) {
    soundThrottle = throttle;
  }
  if (boosting) effective *= boostFactor;
  torqueAtRpm = Curve(rpm);
  // Braking is added inside and taken off outside, so it fades with throttle. With 300 from the
  // curve, 44 of braking and no extra or inertia torque, full throttle gives 300, half gives 128
  // and none gives -44.
  return effective * (torqueAtRpm + engineBraking + extraTorque) - engineBraking - inertiaTorque;
}

float PlayerDrivetrain::Curve(float rpmValue) const {
  const int count = static_cast<int>(torqueCurve.size());
  if (count == 0) return 0.0f;  // a car without a curve has no torque
  const float x = rpmValue / CurveStep();
  const float floorX = std::floor(x);
  float value;
  // Written as a negation so that an rpm that is not a number takes the last point too, instead of
  // reaching the integer cast. It also keeps i + 1 inside the curve.
  if (!(floorX < static_cast<float>(count - 1))) {
    value = torqueCurve[count - 1];
  } else if (floorX < 0.0f) {
    value = torqueCurve[0];
  } else {
    const int i = static_cast<int>(floorX);
    // With points every 1000 rpm, 2500 rpm lies halfway between points 2 and 3: 200 and 240 give
    // 220, before the scale.
    value = torqueCurve[i] + Mathf::Clamp01(x - floorX) * (torqueCurve[i + 1] - torqueCurve[i]);
  }
  return value * torqueScale;
}

float PlayerDrivetrain::PowerAt(float rpmValue) const {
  return rpmValue * (Curve(rpmValue) + extraTorque) / kTorqueRpmPerHp;
}

void PlayerDrivetrain::AutomaticShift() {
  if (!automatic) return;
  const int lastGear = static_cast<int>(gearRatios.size()) - 1;
  // Close to the limiter the box shifts up without comparing power, and the top gear simply stays.
  if (rpm > maxRpm - 50.0f) {
    if (gear < lastGear) SetGear(gear + 1, silent);
    return;
  }
  const float power = rpm * (torqueAtRpm + extraTorque) / kTorqueRpmPerHp;
  const float wheelSide = wheelRpm * finalDrive * GearFactor();
  if (gear < lastGear) {
    // Shifts up as soon as the next gear would give at least the present power at its lower rpm.
    if (power <= PowerAt(wheelSide * gearRatios[gear + 1])) {
      SetGear(gear + 1, silent);
      return;
    }
  }
  if (gear >= 3) {
    float best = power;
    int bestGear = -1;
    // Looks at every lower forward gear and may skip several. A candidate needs over 0.5 hp more
    // than the best so far and must stay 400 rpm below the maximum, which keeps a downshift from
    // landing in the forced upshift above.
    for (int i = gear; i >= 3; --i) {
      const float r = wheelSide * gearRatios[i - 1];
      const float candidate = PowerAt(r);
      if (r < maxRpm - 400.0f && candidate > best + 0.5f) {
        best = candidate;
        bestGear = i - 1;
      }
    }
    if (bestGear >= 0) SetGear(bestGear, silent);
  }
}

void PlayerDrivetrain::SetGear(int newGear, bool silentChange) {
  if (newGear == gear) return;
  // The automatic box holds a gear for 0.6 s of drivetrain time, which stops it hunting between
  // two gears; requests from outside are refused as well. A lastShiftTime of 0 means no shift has
  // happened yet.
  if (automatic && lastShiftTime > 0.0 && clock - lastShiftTime <= 0.6) return;
  if (newGear > kNeutral) {
    const float now = Time::UnscaledTime();
    // Opening one window closes the other, so a quick down and up shift cannot leave both open.
    if (newGear < gear) {
      blipWindowEnd_ = now + 0.25f;
      liftWindowEnd_ = -1.0f;
    } else {
      liftWindowEnd_ = now + std::max(shiftBlendTime, 0.1f);
      blipWindowEnd_ = -1.0f;
    }
  }
  gear = newGear;
  shifting = true;
  gearChanged = true;
  lastShiftTime = clock;
  MakeGearLabel();
  // A silent change has already updated the gear, the flags and the label; only the event, sound
  // and flames are left out.
  if (silentChange || silent) return;
  gearChangedEvent.Raise(newGear);
  AudioSource* sound = shiftSound.Get();
  if (!sound) return;
  sound->SetVolume(sfxLevel * shiftVolume);
  if (!sound->IsPlaying()) sound->Play();
  // The exhaust flames depend on the shift sound really playing.
  if (sound->IsPlaying()) {
    if (auto* exhaust = GetGameObject().GetComponentInChildren<ICarExhaust>())
      exhaust->FlameBurst();
  }
}

void PlayerDrivetrain::MakeGearLabel() {
  if (gear == kNeutral) {
    gearLabel = Texts::Get(CarTexts::kGearNeutral);
  } else if (gear == kReverse) {
    gearLabel = Texts::Get(CarTexts::kGearReverse);
  } else {
    gearLabel =
        Texts::Get(automatic ? CarTexts::kGearPrefixAutomatic : CarTexts::kGearPrefixManual);
    gearLabel += FormatInt(gear - 1);
  }
}

// Reading clears the flag, so one caller sees each change.
bool PlayerDrivetrain::TakeGearChanged() {
  return std::exchange(gearChanged, false);
}

// Meant to be called every frame while the button is held, since the fades advance by one frame's
// time per call. The boost works without sound sources.
void PlayerDrivetrain::SetNitroButton(bool held) {
  const float volume = sfxLevel * AudioFadeHub::GetOrCreate().fade;
  AudioSource* start = nitroStartSound.Get();
  AudioSource* loop = nitroLoopSound.Get();
  if (held && nitro > 0.0f) {
    boostChanged.Raise(true);
    boosting = true;
    if (!start || !loop) return;
    const bool muted = CarSoundSettings::IsMuted();
    if (!start->IsPlaying() && !loop->IsPlaying()) {
      start->SetVolume(volume * nitroStartVolume);
      if (!muted) start->Play();
    }
    // The loop joins 0.2 s into the start sound. Its pitch climbs by 0.3 over 4.8 s.
    if (start->Time() > 0.2f || loop->IsPlaying()) {
      const float dt = Time::DeltaTime();
      loop->SetVolume(Mathf::MoveTowards(loop->Volume(), volume * nitroLoopVolume, dt));
      loop->SetPitch(Mathf::MoveTowards(loop->Pitch(), nitroPitchBase + 0.3f, dt / 16.0f));
      if (!loop->IsPlaying() && !muted) loop->Play();
    }
    return;
  }
  if (boosting) boostChanged.Raise(false);
  boosting = false;
  AudioSource* end = nitroEndSound.Get();
  // Without a running loop there is nothing to end, so a short tap lets the start sound play out
  // and has no end sound.
  if (!end || !start || !loop || !loop->IsPlaying()) return;
  loop->SetPitch(nitroPitchBase);
  // The next boost fades its loop in from silence.
  loop->SetVolume(0.0f);
  start->Stop();
  loop->Stop();
  if (!end->IsPlaying() && !CarSoundSettings::IsMuted()) {
    end->SetVolume(volume * nitroEndVolume);
    end->Play();
  }
}

void PlayerDrivetrain::SetNitroAmount(float value) {
  if (!std::isfinite(value)) {
    Log::Warning("Drivetrain: nitro amount {} is not a number, using 0", value);
    value = 0.0f;
  }
  if (value == 0.0f || nitro == 0.0f) nitroAvailabilityChanged.Raise(value != 0.0f);
  nitro = std::clamp(value, 0.0f, 100.0f);
  // Keeps the next Step from taking this jump for a crossing of zero.
  previousNitro = nitro;
}

void PlayerDrivetrain::SetEngineLevel(float horsepower) {
  engineLevel = std::isfinite(horsepower) ? horsepower : 0.0f;
  float bestProduct = 0.0f;
  float bestTorque = 0.0f;
  peakIndex = 0;
  // Torque times index is proportional to power, so the largest product marks the power peak.
  // Point 0 is skipped, as an engine at 0 rpm gives no power.
  for (int k = 1; k < static_cast<int>(torqueCurve.size()); ++k) {
    const float product = torqueCurve[k] * static_cast<float>(k);
    if (product > bestProduct) {
      bestProduct = product;
      peakIndex = k;
    }
    bestTorque = std::max(bestTorque, torqueCurve[k]);
  }
  const float s = CurveStep();
  peakPower = std::nearbyint(bestProduct * s / kTorqueRpmPerHp);
  peakTorque = std::nearbyint(bestTorque);
  // Without a curve there is no peak to add the upgrade at.
  extraTorque =
      peakIndex > 0 ? engineLevel * kTorqueRpmPerHp / (static_cast<float>(peakIndex) * s) : 0.0f;
}

}  // namespace vex

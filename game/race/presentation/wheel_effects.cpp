/*
 * Turns the wheels, lays tyre marks with their skid sound and looks up ground surfaces by layer.
 * WheelStep and MarksStep advance from values handed in by the caller. Each of the four wheel
 * strips keeps the index of its last section, which Lay passes to TyreMarkMesh to continue the
 * strip; -1 makes the next mark start a new one. The effects volume is cached and refreshed when
 * the settings event fires.
 */
#include "game/race/presentation/wheel_effects.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/car_sound_settings.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"
#include "game/race/presentation/presentation_texts.hpp"
#include "game/race/presentation/tyre_mark_mesh.hpp"

namespace vex {

void WheelEffects::Awake() {
  // The driven axles choose the acceleration limits: both driven gives the highest, 5.0 and 3.2. A
  // car with neither flag set takes the first branch.
  if (!frontDriven) {
    spinThreshold = 4.2f;
    launchThreshold = 2.3f;
  } else if (!rearDriven) {
    spinThreshold = 4.2f;
    launchThreshold = 2.7f;
  } else {
    spinThreshold = 5.0f;
    launchThreshold = 3.2f;
  }
  ReadEffectsVolume();
  soundListener_ = SettingsEvents::soundEffectsChanged.Add(this, &WheelEffects::ReadEffectsVolume);
}

void WheelEffects::OnDestroy() {
  // The event holds a callback into this object, so it must go before the object does.
  SettingsEvents::soundEffectsChanged.Remove(soundListener_);
}

void WheelEffects::ReadEffectsVolume() {
  effectsVolume = CarSoundSettings::EffectLevel();
}

void WheelEffects::WheelStep(float dt, float speed, float steerAngleInput, bool skipVisuals) {
  // Revolutions per minute from the circumference: speed 31.4 with radius 0.5 is 10 turns a
  // second, or 600.
  wheelRpm = speed / (wheelRadius * 6.28f) * 60.0f;
  spinAngle += wheelRpm * 60.0f * dt;
  if (skipVisuals) return;
  Transform* frontLeft = frontLeftWheel.Get();
  Transform* frontRight = frontRightWheel.Get();
  if (frontLeft && frontRight) {
    const Quaternion pose = Quaternion::Euler(spinAngle, steerAngleInput * 4.0f, 0.0f);
    frontLeft->SetLocalRotation(pose);
    frontRight->SetLocalRotation(pose);
  }
  Transform* rearLeft = rearLeftWheel.Get();
  Transform* rearRight = rearRightWheel.Get();
  if (rearLeft && rearRight) {
    const Quaternion pose = Quaternion::Euler(spinAngle, 0.0f, 0.0f);
    rearLeft->SetLocalRotation(pose);
    rearRight->SetLocalRotation(pose);
  }
}

int WheelEffects::Lay(const Ref<Transform>& point, float intensity, int strip) {
  const Transform* at = point.Get();
  if (!at) return strip;  // a missing mark point keeps its strip
  return TyreMarkMesh::GetOrCreate().AddMark(at->GetPosition(), Vector3::Up(), intensity, strip);
}

void WheelEffects::MarksStep(float dt, float speed, float throttle, float brake, float steerEffort,
                             float acceleration, bool gearJustChanged) {
  if (!marksEnabled) return;
  const bool fast = speed > 27.77777f;
  const bool braking = brake > 0.4f && fast;
  bool frontMarks = braking;
  float frontIntensity = braking ? brake * 0.45f : 0.0f;
  bool rearMarks = frontMarks;
  float rearIntensity = frontIntensity;

  if (throttle > 0.4f) {
    bool launch = false;
    // A gear change opens a window of 0.5 seconds in which the lower launchThreshold is enough.
    // The timer stays above 0 to keep the window open and returns to 0 when it ends; with throttle
    // at 0.4 or less it stands still.
    if (gearJustChanged || launchTimer > 0.0f) {
      launchTimer += dt;
      launch = launchTimer < 0.5f && acceleration > launchThreshold;
      if (launchTimer >= 0.5f) launchTimer = 0.0f;
    }
    // Once latched, the limit drops by 0.2, for example from 4.2 to 4.0, so marks do not flicker
    // when acceleration hovers there.
    const bool spin =
        acceleration > spinThreshold || (wheelspinLatched && acceleration > spinThreshold - 0.2f);
    wheelspinLatched = launch || spin;
    if (wheelspinLatched) {
      frontMarks = braking || frontDriven;
      rearMarks = braking || rearDriven;
      if (rearDriven) rearIntensity = throttle * 0.9f;
      if (frontDriven) frontIntensity = throttle * 0.9f;
    }
  } else {
    wheelspinLatched = false;
  }

  if (rearMarks) {
    rearLeftMark = Lay(rearLeftMarkPoint, rearIntensity, rearLeftMark);
    rearRightMark = Lay(rearRightMarkPoint, rearIntensity, rearRightMark);
  } else {
    rearLeftMark = rearRightMark = -1;
  }
  // Hard cornering marks a single front wheel, and its strength replaces the front intensity: an
  // effort of 0.9 gives 0.81.
  const bool cornerPositive = steerEffort > 0.8f && fast;
  if (frontMarks || cornerPositive) {
    frontPositiveMark =
        Lay(frontPositiveMarkPoint, cornerPositive ? steerEffort * 0.9f : frontIntensity,
            frontPositiveMark);
  } else {
    frontPositiveMark = -1;
  }
  const bool cornerNegative = steerEffort < -0.8f && fast;
  if (frontMarks || cornerNegative) {
    frontNegativeMark =
        Lay(frontNegativeMarkPoint, cornerNegative ? -steerEffort * 0.9f : frontIntensity,
            frontNegativeMark);
  } else {
    frontNegativeMark = -1;
  }

  AudioSource* skid = skidSound.Get();
  if (!skid) return;
  if (!frontMarks && !cornerPositive && !cornerNegative && !rearMarks) {
    skid->Stop();
    return;
  }
  const float volume = effectsVolume * skidVolume * AudioFadeHub::GetOrCreate().fade;
  if (volume < 0.05f) {
    skid->Stop();
  } else if (!skid->IsPlaying()) {
    skid->SetVolume(volume);
    skid->Play();
  }
}

void GroundSurfaces::Awake() {
  SceneSingleton<GroundSurfaces>::Awake();
  surfaces = {GroundSurface{23, PresentationTexts::kSurfaceRoad, false, 1.0f, 1.0f},
              GroundSurface{24, PresentationTexts::kSurfaceMarking, true, 1.0f, 1.3f},
              GroundSurface{25, PresentationTexts::kSurfaceGravel, false, 0.8f, 0.8f}};
}

const GroundSurface& GroundSurfaces::Lookup(int layer) const {
  for (const GroundSurface& surface : surfaces) {
    if (surface.layer == layer) return surface;
  }
  // An unlisted layer counts as the first entry, so the order set in Awake matters.
  return surfaces[0];
}

}  // namespace vex

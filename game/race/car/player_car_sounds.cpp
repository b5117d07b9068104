/*
 * Drives the car's sound sources from its state; a missing source simply leaves its sound out.
 * ApplySoundLevel stores the effect level in sfxLevel, which most of the volumes are multiplied
 * by. One-shot sounds leave a playing source to finish, except the overtake, while the scrape,
 * wind and horn are adjusted over repeated calls.
 */
#include "game/race/car/player_car_sounds.hpp"

#include "engine/core/random.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/car_sound_settings.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"

namespace vex {

namespace {
float AudioFade() {
  return AudioFadeHub::GetOrCreate().fade;
}
}  // namespace

void PlayerCarSounds::ApplySoundLevel() {
  const float level = CarSoundSettings::EffectLevel();
  // Below 0.005 the sources are switched off and sfxLevel keeps its last audible value.
  const bool on = level >= 0.005f;
  for (AudioSource* source :
       {car_.impactSound.Get(), car_.crashSound.Get(), car_.scrapeSound.Get(),
        car_.overtakeSound.Get(), car_.hornSound.Get(), car_.windSound.Get()}) {
    if (source) source->SetEnabled(on);
  }
  if (on) sfxLevel = level;
}

// Each call that gets past the revive check spends impactReady, so further impacts make no sound
// and open no bump window until it is set again. An impact during the revive blink leaves it
// unspent.
void PlayerCarSounds::PlayImpact(float strength, bool openWindow) {
  if (car_.run.reviveBlinkPending && car_.run.reviveBlinkPending()) return;
  if (impactReady) {
    lastImpactStrength = strength;
    AudioSource* source = car_.impactSound.Get();
    if (source && !source->IsPlaying() && !car_.crashed) {
      source->SetVolume(sfxLevel * impactVolume * strength);
      source->Play();
    }
    if (openWindow) car_.feel_.OpenBumpWindow();
  }
  impactReady = false;
}

void PlayerCarSounds::PlayCrash(float strength) {
  AudioSource* source = car_.crashSound.Get();
  if (!source) return;
  // Set before the playing check, so a second crash changes the loudness of the running sound
  // without restarting it.
  source->SetVolume(sfxLevel * crashVolume * strength);
  if (source->IsPlaying()) return;
  const auto& clips = car_.crashClips;
  if (!clips.empty()) source->SetClipFrom(clips, Random::Range(0, static_cast<int>(clips.size())));
  if (!CarSoundSettings::IsMuted()) source->Play();
}

// Shares the crash source, so if a crash is still sounding its clip goes on and only the volume
// changes.
void PlayerCarSounds::PlayKnockAway() {
  AudioSource* source = car_.crashSound.Get();
  if (!source) return;
  source->SetVolume(1.0f);
  if (source->IsPlaying()) return;
  const auto& clips = car_.knockAwayClips;
  if (!clips.empty()) source->SetClipFrom(clips, Random::Range(0, static_cast<int>(clips.size())));
  if (!CarSoundSettings::IsMuted()) source->Play();
}

void PlayerCarSounds::PlayOvertake(bool rightSide) {
  AudioSource* source = car_.overtakeSound.Get();
  if (!source) return;
  source->SetVolume(sfxLevel * overtakeVolume);
  // The right-hand overtake sound plays even while muted, as it always has.
  if (rightSide || !CarSoundSettings::IsMuted()) source->Play();
}

// Switching off leaves the volume at zero, and the call that starts the horn does not raise it.
// The next call with the horn on does, so it has to be repeated while the horn is held.
void PlayerCarSounds::SetHorn(bool on) {
  AudioSource* source = car_.hornSound.Get();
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

void PlayerCarSounds::ScrapeStep(float s) {
  AudioSource* source = car_.scrapeSound.Get();
  if (!source) return;
  if (!car_.scraping || car_.crashed) {
    StopScrape();
    return;
  }
  if (source->IsPlaying()) {
    const float scale = Time::TimeScale();
    // Dividing by the time scale turns the step back into real time, so the fade does not slow
    // with the game: 0.02 s moves the volume by at most 0.02. A time scale of zero leaves it
    // unchanged.
    const float maxStep = scale > 0.0f ? s / scale : 0.0f;
    source->SetVolume(
        Mathf::MoveTowards(source->Volume(), scrapeVolume * sfxLevel * AudioFade(), maxStep));
  } else if (!source->IsScheduled()) {
    source->PlayDelayed(0.1f);
  }
}

void PlayerCarSounds::StopScrape() {
  if (AudioSource* source = car_.scrapeSound.Get()) {
    source->SetVolume(0.0f);
    source->Stop();
  }
}

void PlayerCarSounds::WindStep() {
  AudioSource* source = car_.windSound.Get();
  if (!source) return;
  const float speed = car_.speed;
  const float span = windSpeedHigh - windSpeedLow;
  const float f = span != 0.0f ? (speed - windSpeedLow) / span : 0.0f;
  // Standing still the wind is silent at its low pitch.
  float volume = 0.0f;
  float pitch = windPitchLow;
  // Between the two speeds volume and pitch are blended by f, so halfway gives the middle of each
  // range. Above them the volume stays put and the pitch creeps up, by 0.01 for 10 m/s more.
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

// The gear shift volume follows along when the car has a drivetrain.
void PlayerCarSounds::SetImpactVolumes(float volume) {
  if (PlayerDrivetrain* engine = car_.drivetrain_.Get()) engine->shiftVolume = volume;
  crashVolume = volume;
  impactVolume = volume;
}

}  // namespace vex

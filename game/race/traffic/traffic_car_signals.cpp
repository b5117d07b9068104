/*
 * Decides when a car indicates, warns, flashes and sounds its horn, and passes the lamp states to
 * its TrafficCarLights if it has one. Warn starts a countdown that StepHazard turns into hazard
 * lights and HornStep into a horn burst. StartFlashing runs a chain of delayed steps and holds the
 * horn request until the chain ends. flashChain_ numbers these chains, so raising it makes pending
 * steps of an older one do nothing.
 */
#include "game/race/traffic/traffic_car_signals.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/math/mathf.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_car_lights.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

// Flash on and off durations of the three sequences, in real seconds.
constexpr float kFlashA[] = {0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.2f};
// Even entries are lit times and odd ones dark, so a table needs an even length to end dark. This
// one lasts 3.9 s in all.
constexpr float kFlashB[] = {0.5f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f,
                             0.8f, 0.2f, 0.2f, 0.2f, 0.8f, 0.2f};
constexpr float kFlashC[] = {0.7f, 0.2f, 1.2f, 0.1f, 0.7f, 0.2f, 1.2f, 0.1f};

}  // namespace

void TrafficCarSignals::SetIndicators(bool left, bool right) {
  leftIndicator_ = left;
  rightIndicator_ = right;
  // Left wins if both are asked for. The lamps drop the opposite side themselves when one is
  // switched on.
  if (TrafficCarLights* lamps = car_.lights.Get()) {
    if (left) {
      lamps->SetLeftIndicator(true);
    } else if (right) {
      lamps->SetRightIndicator(true);
    } else {
      lamps->SetLeftIndicator(false);
      lamps->SetRightIndicator(false);
    }
  }
}

void TrafficCarSignals::SetHazard(bool on) {
  if (hazard_ == on) return;
  hazard_ = on;
  if (TrafficCarLights* lamps = car_.lights.Get()) lamps->SetHazard(on);
}

void TrafficCarSignals::ResetLamps() {
  SetIndicators(false, false);
  SetHazard(false);
  hazardTimer_ = -1.f;
}

void TrafficCarSignals::Warn() {
  // A repeated warning restarts the full countdown instead of adding to it.
  hazardTimer_ = car_.hazardTime;
}

void TrafficCarSignals::StepHazard(float dt, bool pushed) {
  if (hazardTimer_ > 0.f) {
    hazardTimer_ -= dt;
    SetHazard(true);
  } else {
    hazardTimer_ = -1.f;
    // A push does not switch the hazards on by itself; it only keeps them from going off when the
    // countdown ends.
    if (!pushed) SetHazard(false);
  }
}

void TrafficCarSignals::Silence() {
  flashRequested_ = false;
  hornRequest_ = false;
  hornTime_ = 0.f;
  // Orphans the step still waiting in flashSteps_, which returns as soon as it sees the older
  // number.
  ++flashChain_;
}

void TrafficCarSignals::ApplySoundSetting() {
  AudioSource* horn = car_.hornSource.Get();
  if (!horn) return;
  const float level = PlayerProgress::Instance().GetSoundEffectLevel();
  horn->SetEnabled(level >= 0.005f);
  // Below the threshold the last audible setting is kept.
  if (level >= 0.005f) hornVolumeSetting_ = level;
}

void TrafficCarSignals::HornStep(float dt) {
  const bool held = hornHold_.Step(hornRequest_, dt);
  const TrafficManager* manager = car_.manager.Get();
  bool silent = true;
  // A warning sounds the horn only in the middle of its countdown. With a hazardTime of 3 it
  // starts 0.3 s after the warning and stops with 1 s left; at 1.3 or less it never sounds.
  if ((held || (hazardTimer_ > 1.f && hazardTimer_ < car_.hazardTime - 0.3f)) &&
      car_.IsInWindow()) {
    silent = manager && manager->IsPlayerCrashed();
  }
  AudioSource* horn = car_.hornSource.Get();
  if (!horn || !manager) return;
  horn->SetMaxDistance(manager->hornMaxDistance);
  horn->SetMinDistance(manager->hornMinDistance);
  horn->SetSpread(manager->hornSpread);
  horn->SetPitch(manager->hornPitch);
  horn->SetSpatialBlend(manager->hornSpatialBlend);
  if (silent) {
    hornTime_ = 0.f;
    if (horn->IsPlaying()) {
      // Fades from full volume in 0.4 s and stops the source only at zero, which avoids an abrupt
      // cut.
      horn->SetVolume(Mathf::MoveTowards(horn->Volume(), 0.f, dt / 0.4f));
      if (horn->Volume() <= 0.f) horn->Stop();
    }
    return;
  }
  horn->SetDopplerLevel(held ? manager->hornDopplerLevel : 0.f);
  if (!horn->IsPlaying()) {
    // Playback starts mute, and the zero time makes the next step draw a pattern.
    hornTime_ = 0.f;
    horn->SetVolume(0.f);
    horn->Play();
    return;
  }
  // The upper bound is exclusive. A held request skips pattern 0, which falls silent after 1 s,
  // and patterns 3 and 4 have no gaps.
  if (hornTime_ == 0.f) hornPattern_ = held ? Random::Range(1, 5) : Random::Range(0, 5);
  hornTime_ += dt;
  float level = car_.hornVolume * hornVolumeSetting_;
  if (!car_.noBeepPattern) {
    const float t = hornTime_;
    const bool gap = (hornPattern_ == 0 && ((t >= 0.3f && t < 0.4f) || t > 1.f)) ||
                     (hornPattern_ == 1 && t >= 0.3f && t < 0.5f) ||
                     (hornPattern_ == 2 && ((t >= 0.35f && t < 0.45f) || (t >= 0.6f && t < 0.75f)));
    if (gap) level = 0.f;
  }
  const AudioFadeHub* fade = AudioFadeHub::Find();
  horn->SetVolume(Mathf::MoveTowards(horn->Volume(), level, dt / 0.02f) *
                  (fade ? fade->fade : 1.f));
}

void TrafficCarSignals::StartFlashing() {
  if (flashRequested_) return;
  flashRequested_ = true;
  hornRequest_ = true;
  // DropFlashRequest lets a new sequence begin while an old one still plays, so the new number
  // ends the old one at its next step.
  const std::uint64_t chain = ++flashChain_;
  switch (Random::Range(0, 3)) {
    case 0:
      RunFlashStep(kFlashA, 6, 0, chain);
      break;
    case 1:
      RunFlashStep(kFlashB, 12, 0, chain);
      break;
    default:
      RunFlashStep(kFlashC, 8, 0, chain);
      break;
  }
}

// Shows one step and schedules the next after that step's duration. The count must match the
// table's length, and the table must outlive the delays, as the constants above do.
void TrafficCarSignals::RunFlashStep(const float* steps, int count, int index,
                                     std::uint64_t chain) {
  if (chain != flashChain_) return;
  if (index >= count) {
    flashRequested_ = false;
    hornRequest_ = false;
    return;
  }
  if (TrafficCarLights* lamps = car_.lights.Get()) lamps->SetFlash(index % 2 == 0);
  flashSteps_.Run(car_, steps[index], [this, steps, count, index, chain] {
    RunFlashStep(steps, count, index + 1, chain);
  });
}

}  // namespace vex

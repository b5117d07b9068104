#include "engine/audio/audio_listener.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/static_state.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

// Holds the enabled listeners together with the master volume and pause that the audio sources
// read through the static getters. Enabling appends and disabling removes, so with A and then B
// enabled the current one is B, and A takes over again once B is disabled.
struct ListenerState {
  // Raw pointers to enabled components: each one leaves in its OnDisable.
  std::vector<AudioListener*> enabled;
  float volume = 1.f;
  bool paused = false;
};

ListenerState& State() {
  static ListenerState* state = [] {
    auto* created = new ListenerState();  // outlives static teardown
    // The reset replaces the whole state: no listeners, full volume, not paused.
    StaticState::RegisterReset([] { *state = ListenerState(); });
    return created;
  }();
  return *state;
}

}  // namespace

AudioListener* AudioListener::Current() {
  const auto& enabled = State().enabled;
  return enabled.empty() ? nullptr : enabled.back();
}

float AudioListener::Volume() {
  return State().volume;
}
void AudioListener::SetVolume(float volume) {
  State().volume = Mathf::Clamp01(volume);
}
bool AudioListener::Paused() {
  return State().paused;
}
void AudioListener::SetPaused(bool paused) {
  State().paused = paused;
}

void AudioListener::OnEnable() {
  State().enabled.push_back(this);
}
void AudioListener::OnDisable() {
  std::erase(State().enabled, this);
}

}  // namespace vex

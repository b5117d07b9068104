/*
 * Fades one shared level over real time and calls its registered listeners once per late update.
 * Each new fade replaces the running one and continues from the current level.
 */
#include "game/race/presentation/audio_fade_hub.hpp"

#include <algorithm>

#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"

namespace vex {

void AudioFadeHub::FadeTo(float target, float seconds) {
  if (!std::isfinite(target)) return;
  if (!ticker_) ticker_ = std::make_unique<RealtimeTicker>();
  ticker_->Stop();
  ticker_->Run(
      *this, seconds + 0.2f,
      [this, target, seconds] {
        fade = smoother_.Step(fade, target, seconds, Mathf::Infinity, Time::UnscaledDeltaTime());
      },
      [this, target] { fade = target; });
}

void AudioFadeHub::Register(LateRefreshListener& listener, const Object* owner) {
  const bool known = std::any_of(listeners_.begin(), listeners_.end(),
                                 [&](const Entry& entry) { return entry.listener == &listener; });
  // An entry without an owner has no token to check, so it stays until Unregister removes it.
  if (!known) listeners_.push_back({&listener, owner ? owner->Token() : nullptr});
}

void AudioFadeHub::Unregister(const LateRefreshListener& listener) {
  std::erase_if(listeners_, [&](const Entry& entry) { return entry.listener == &listener; });
}

void AudioFadeHub::LateUpdate() {
  // Listeners whose owner has gone are dropped before anything reads them.
  std::erase_if(listeners_, [](const Entry& entry) { return entry.owner && !entry.owner->target; });
  // Indexing tolerates a listener that registers another one during its refresh, which may
  // reallocate the vector.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    LateRefreshListener* listener = listeners_[i].listener;
    listener->LateRefresh();
  }
}

}  // namespace vex

#pragma once

#include <memory>
#include <vector>

#include "engine/core/singleton.hpp"
#include "game/race/presentation/realtime_ticker.hpp"
#include "game/race/presentation/smoothed_value.hpp"

namespace vex {

struct LifeToken;

// Called once per frame after all frame updates by the audio fade hub (lamps, lens flares).
class LateRefreshListener {
 public:
  virtual ~LateRefreshListener() = default;
  virtual void LateRefresh() = 0;
  virtual bool IsListenerActive() const = 0;
  virtual void SetListenerActive(bool active) = 0;
};

// The run's global sound fade (0 silent, 1 full), which every car sound multiplies its volume by,
// and the after-frame calls of the registered listeners.
class AudioFadeHub : public SceneSingleton<AudioFadeHub> {
 public:
  // Moves the fade to `target` in about `seconds` of real time; a running fade stops first,
  // without its end.
  void FadeTo(float target, float seconds);

  // Adds a listener unless it is already there. A listener registered with its owner object is
  // dropped once that object is destroyed; Unregister takes it out at once.
  void Register(LateRefreshListener& listener, const Object* owner = nullptr);
  void Unregister(const LateRefreshListener& listener);
  std::size_t ListenerCount() const { return listeners_.size(); }

  float fade = 0.0f;

 protected:
  void LateUpdate() override;

 private:
  struct Entry {
    LateRefreshListener* listener;
    std::shared_ptr<LifeToken> owner;  // empty: registered without an owner
  };

  SmoothedValue smoother_;
  std::unique_ptr<RealtimeTicker> ticker_;
  std::vector<Entry> listeners_;
};

}  // namespace vex

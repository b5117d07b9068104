#pragma once

#include <string>

#include "engine/core/behaviour.hpp"

namespace vex {

// The overlay that covers the screen while a full-screen ad is fetched: a bar that fills over
// the ad-wait time. The ad network removes it with Failed when the ad shows or cannot come; if
// the ad does not come in time the overlay ends itself with Close. However it goes, it puts the
// time scale back and lets go of what the ad held back: a scene waiting to activate, or the
// result screen's banners.
class AdTimer : public Behaviour {
 public:
  // The live overlay; none when the player is not waiting for an ad.
  static inline AdTimer* instance = nullptr;

  // A new overlay object that survives scene loads.
  static AdTimer* Create();

  bool debug = false;

  void SetDebugText(std::string text) { debugText_ = std::move(text); }
  const std::string& DebugText() const { return debugText_; }
  float Fill() const { return fill_; }
  float RemainingSeconds() const { return remaining_; }
  // Removes the overlay at once.
  void Failed();
  // The end of the countdown.
  void Close();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine Countdown();
  // What every way of going away does, once.
  void Remove();

  float remaining_ = 30.f;
  float savedTimeScale_ = 1.f;
  float fill_ = 0.f;
  bool removed_ = false;
  std::string debugText_;
  std::string timerText_;
};

}  // namespace vex

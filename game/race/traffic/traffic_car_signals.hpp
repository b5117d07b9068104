#pragma once

#include <cstdint>

#include "game/race/common/delayed_action.hpp"
#include "game/race/common/run_helpers.hpp"

namespace vex {

class TrafficCar;

// What a traffic car signals to the others: its indicators and hazards (shown by its lamps),
// the high-beam flash sequence at an obstacle coming toward it, and the horn, which beeps a
// pattern while a flash or a warning lasts and fades out otherwise.
class TrafficCarSignals {
 public:
  explicit TrafficCarSignals(TrafficCar& car) : car_(car) {}

  void SetIndicators(bool left, bool right);
  void SetHazard(bool on);
  // The indicators and hazards off, as a car starts driving.
  void ResetLamps();
  // A bump or a scrape: the hazards blink for the car's hazard time, the horn in it.
  void Warn();
  // Counts the warning down; the hazards stay on while the car is pushed.
  void StepHazard(float dt, bool pushed);
  // A high-beam flash sequence with the horn, once an obstacle has come toward the car for a
  // moment.
  void StartFlashing();
  // The car no longer asks for a flash (the one under way plays to its end).
  void DropFlashRequest() { flashRequested_ = false; }
  void HornStep(float dt);
  // The horn volume from the stored sound-effect level; below 0.005 the horn is switched off.
  void ApplySoundSetting();
  // The car left the road: no flash, no horn, and a flash under way stops.
  void Silence();

  bool LeftIndicator() const { return leftIndicator_; }
  bool RightIndicator() const { return rightIndicator_; }
  bool HazardLights() const { return hazard_; }
  bool FlashRequested() const { return flashRequested_; }
  bool HornRequested() const { return hornRequest_; }

 private:
  void RunFlashStep(const float* steps, int count, int index, std::uint64_t chain);

  TrafficCar& car_;
  float hazardTimer_ = -1.f;
  bool leftIndicator_ = false;
  bool rightIndicator_ = false;
  bool hazard_ = false;
  bool flashRequested_ = false;
  bool hornRequest_ = false;
  OffDelay hornHold_{0.8f};
  float hornTime_ = 0.f;
  int hornPattern_ = 0;
  float hornVolumeSetting_ = 1.f;
  std::uint64_t flashChain_ = 0;
  DelayedAction flashSteps_;
};

}  // namespace vex

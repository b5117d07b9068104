#pragma once

namespace vex {

// True once its input has been true for a whole period; an input already true at the first call
// is answered true at once.
class OnDelay {
 public:
  explicit OnDelay(float period) : remaining_(period), period_(period) {}
  bool Step(bool input, float dt);

 private:
  float remaining_;
  float period_;
  bool lastInput_ = true;
};

// True while its input is true and for one period after it turns false. An input that comes on
// again during the hold does not restart it.
class OffDelay {
 public:
  explicit OffDelay(float period) : remaining_(period), period_(period) {}
  bool Step(bool input, float dt);

 private:
  float remaining_;
  float period_;
  bool lastInput_ = false;
};

// A value moving from one number to another over a duration.
class ValueRamp {
 public:
  ValueRamp() = default;
  ValueRamp(float from, float to, float duration);

  float Advance(float dt);
  float AdvanceOver(float dt, float duration);
  void Rewind() { progress_ = 0.f; }

  float from = 0.f;
  float to = 1.f;

 private:
  float Value(float progress) const;
  float duration_ = 1.f;
  float progress_ = 0.f;
};

// A repeated pulse: on for the on time, then off for the off time, for a number of cycles.
class PulseTimer {
 public:
  PulseTimer() = default;
  PulseTimer(float offTime, float onTime, int repeatCount)
      : onTime_(onTime), offTime_(offTime), repeatCount_(repeatCount) {}

  void Arm();
  // Steps by the scaled frame delta; answers whether the pulse is on.
  bool Step();
  bool IsActive() const { return active_; }
  float OnTime() const { return onTime_; }
  void SetOnTime(float seconds) { onTime_ = seconds; }
  float OffTime() const { return offTime_; }
  void SetOffTime(float seconds) { offTime_ = seconds; }
  int RepeatCount() const { return repeatCount_; }
  void SetRepeatCount(int count) { repeatCount_ = count; }

 private:
  float countdown_ = 0.f;
  float onTime_ = 0.f;
  float offTime_ = 0.f;
  int repeatCount_ = -1;
  int repeatsLeft_ = 0;
  bool active_ = false;
};

}  // namespace vex

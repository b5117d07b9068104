#pragma once

#include <memory>

#include "engine/math/vector3.hpp"
#include "game/race/common/run_timer.hpp"
#include "game/race/presentation/camera_offsets.hpp"
#include "game/race/presentation/realtime_ticker.hpp"

namespace vex {

class PlayerCar;

// How the player car feels: the dashboard's sway and jitter, the cameras' lean into braking,
// bumps and boosts, the shake of a crash, and the body's pitch and roll on its pivots.
class PlayerCarFeel {
 public:
  explicit PlayerCarFeel(PlayerCar& car) : car_(car) {}

  void Wake();
  // One frame of dashboard and camera feel, with the step `dt`, the car's acceleration and its
  // lateral acceleration.
  void Step(float dt, float acceleration, float lateral);
  // The body's pitch under `pitchInput` and its roll with the steering.
  void BodyMotion(float s, float pitchInput);
  void StartCrashShake();
  // A bump holds the cameras' bump lean for a short while.
  void OpenBumpWindow();
  void Stop();

  Vector3 Sway() const { return sway_; }
  // The sway without its jitter.
  Vector3 SwayBase() const { return swayBase_; }
  CameraOffsets cameraOffsets;

  // Tuning values.
  float maxPitchAngle = 25.0f;
  float maxRollAngle = 25.0f;
  float pitchFactor = 0.5f;
  float rollFactor = 5.0f;
  float pitchRate = 5.0f;
  float rollRate = 5.0f;

 private:
  PlayerCar& car_;
  float accelerationFeel_ = 0.0f;
  Vector3 swayBase_{0.0f, 0.0f, 1.0f};
  Vector3 jitter_;
  Vector3 sway_;
  std::unique_ptr<RealtimeTicker> crashShake_;
  std::unique_ptr<RunTimer> bumpTimer_;
};

}  // namespace vex

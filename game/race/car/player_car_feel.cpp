/*
 * Turns the car's speed, pedals, gear and boost into a dashboard sway and camera offsets, and tips
 * the body on its pivots. Step moves its smoothed values part of the way to fresh targets on each
 * call, so their last values carry over between frames. It picks one of three camera moods:
 * braking or bumped, driving in second gear or above, or at rest. The crash shake writes the same
 * shared camera offset as Step. BodyMotion is separate and touches only the pitch and roll pivots.
 */
#include "game/race/car/player_car_feel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/race/car/player_car.hpp"

namespace vex {

namespace {
// Used on easing fractions so that a long frame lands on the target instead of overshooting it: a
// rate of 12 over 0.1 s gives 1.2, which becomes 1.
float K(float x) {
  return Mathf::Clamp01(x);
}
// y moves a fraction f of the way to t.
void Ease(float& y, float t, float f) {
  y += f * (t - y);
}
}  // namespace

void PlayerCarFeel::Wake() {
  // The 0.1 s given here does not last, because OpenBumpWindow sets 0.3 s before it starts the
  // timer.
  bumpTimer_ = std::make_unique<RunTimer>(0.1f, std::string(), false);
}

// A bump during a running window neither restarts nor lengthens it. Before Wake there is no timer
// and the call does nothing.
void PlayerCarFeel::OpenBumpWindow() {
  if (bumpTimer_ && !bumpTimer_->IsRunning()) {
    bumpTimer_->SetDuration(0.3f);
    bumpTimer_->Begin(car_);
  }
}

void PlayerCarFeel::Stop() {
  if (crashShake_) crashShake_->Stop();
}

void PlayerCarFeel::Step(float a, float b, float c) {
  const int view = PlayerProgress::Instance().GetCameraView();
  const float speed = car_.speed;
  const float speedKmh = car_.speedKmh;
  const float lateralSpeed = car_.lateralSpeed;
  const float brake = car_.brake;
  const float throttle = car_.throttle;
  const float u = speed - PlayerCar::minimumRunSpeed;
  const bool boosting = car_.IsBoosting();

  // Dashboard sway. At standstill the jitter's pace stays finite.
  Ease(accelerationFeel_, (speedKmh * 0.01f + 1.0f) * b, K(7.0f * a));
  Ease(swayBase_.x, -(c * 0.15f + lateralSpeed * 3.0f), K(12.0f * a));
  // The acceleration is smoothed twice, first into accelerationFeel_ and then into the sway, so a
  // sudden change of pedal arrives softly.
  Ease(swayBase_.y, accelerationFeel_, K(12.0f * a));
  // The value shrinks with speed down to a floor: 200 km/h gives 0.94, and from about 333 km/h it
  // stays at 0.9.
  Ease(swayBase_.z, std::clamp(1.0f - 0.0003f * speedKmh, 0.9f, 1.0f), K(12.0f * a));
  const float r1 = Random::Range(-10.0f, 10.0f);
  const float r2 = Random::Range(-10.0f, 10.0f);
  // The jitter follows its random targets faster when the car is slow: 5 per second at 100 km/h,
  // 203 at 1 km/h or less. The clamp must come after the boost's factor of four, or the fraction
  // could pass 1.
  float pace = (200.0f / std::max(speedKmh, 1.0f) + 3.0f) * a;
  if (boosting) pace *= 4.0f;
  pace = K(pace);
  Ease(jitter_.z, 0.0f, pace);
  // The random reach grows with speed, up to 6 either way at 100 km/h, and is zero at standstill.
  Ease(jitter_.x, r1 * speedKmh * 0.006f, pace);
  Ease(jitter_.y, r2 * speedKmh * 0.006f, pace);
  // The jitter is eased apart from the base so that SwayBase can offer the steady part alone.
  sway_ = swayBase_ + jitter_;

  CameraOffsets::ChaseOffsets& chase = cameraOffsets.chase;
  CameraOffsets::CockpitOffsets& cockpit = cameraOffsets.cockpit;
  CameraOffsets::RacingOffsets& racing = cameraOffsets.racing;
  const bool bumped = bumpTimer_ && bumpTimer_->IsRunning();
  float shakeAmplitude = 0.0f;
  float shakeRate = 0.0f;
  bool shake = false;

  // Near the speed floor this lean is skipped even with the brake held, and the gear decides the
  // mood instead.
  if ((brake > 0.01f || bumped) && speed >= PlayerCar::minimumRunSpeed + 0.1f) {
    const float spread = u * 0.15f;
    const float q = u * 0.006f;
    if (view == 2) Ease(chase.pitchOffset, 5.0f, K(3.0f * a));
    Ease(cockpit.fieldOfView, spread + 61.0f, K(2.0f * a));
    Ease(chase.fieldOfView, spread + 60.0f, K(2.0f * a));
    if (brake > 0.01f) {
      Ease(chase.heightOffset, brake * 0.1f, K(3.0f * a));
      Ease(chase.zOffset, spread * 0.0285f + brake * 0.7f, K(5.0f * a));
      Ease(cockpit.forwardOffset, spread * 0.0065f + brake * 0.055f, K(10.0f * a));
      // With u at 20 and full brake, q is 0.12 and the sum 1.32, so the racing camera heads for z
      // 1.32 and pitch 2.244.
      const float qBrake = q + brake * 1.2f;
      Ease(racing.zOffset, qBrake, K(5.0f * a));
      Ease(racing.pitchOffset, qBrake * 1.7f, K(10.0f * a));
      // The racing height is taken from the chase height just eased above, so it has to come after
      // it and needs no smoothing of its own.
      racing.heightOffset = -7.0f * chase.heightOffset;
    } else {
      // PlayImpact stores this strength before it opens the bump window. A strength of 1 leans the
      // cameras half as far as a full brake, mostly at quicker rates. When both apply, the brake
      // branch wins.
      const float j = car_.sounds_.lastImpactStrength;
      Ease(chase.zOffset, spread * 0.0285f + j * 0.35f, K(12.5f * a));
      Ease(chase.heightOffset, j * 0.05f, K(7.5f * a));
      Ease(cockpit.forwardOffset, spread * 0.0065f + j * 0.0275f, K(10.0f * a));
      const float qBump = q + j * 0.6f;
      Ease(racing.zOffset, qBump, K(15.0f * a));
      Ease(racing.pitchOffset, qBump * 1.7f, K(15.0f * a));
      racing.heightOffset = -6.0f * chase.heightOffset;
    }
  } else if (car_.gear >= 2) {
    const float lead = u * 0.15f;
    const float f2 = K(2.0f * a);
    const float f3 = K(3.0f * a);
    // Boosting widens the chase view's target by 15 and the cockpit's by 6 over normal driving.
    // Only views 1 to 3 shake, each with its own amplitude.
    if (boosting) {
      if (view == 3) {
        shake = true;
        shakeAmplitude = 0.0025f;
        shakeRate = 20.0f;
      } else if (view == 2 || view == 1) {
        shake = true;
        shakeAmplitude = view == 2 ? 0.015f : 0.03f;
        shakeRate = 30.0f;
      }
      Ease(chase.zOffset, 0.03f * lead - 0.15f, f2);
      Ease(chase.pitchOffset, view == 2 ? -2.0f : 0.0f, f3);
      Ease(chase.fieldOfView, lead + 75.0f, f2);
      Ease(chase.heightOffset, view == 2 ? -0.1f : 0.0f, f3);
      Ease(cockpit.forwardOffset, lead * 0.0065f + 0.0005f, f3);
      Ease(cockpit.fieldOfView, lead + 67.0f, f3);
      Ease(racing.zOffset, u * 0.003f - 1.0f, f3);
      Ease(racing.pitchOffset, -0.5f, f3);
    } else {
      const bool t = throttle > 0.01f;
      // Throttle pulls the camera back against the speed's push: with u at 20, lead is 3, and full
      // throttle gives 0.132 - 0.6 = -0.468.
      Ease(chase.zOffset, 0.044f * lead - (t ? 0.6f * throttle : 0.0f), f2);
      Ease(chase.pitchOffset, t ? -1.5f : 0.0f, f3);
      Ease(chase.fieldOfView, lead + 60.0f, f2);
      Ease(chase.heightOffset, 0.0f, f3);
      Ease(cockpit.forwardOffset, lead * 0.0065f - (t ? 0.02f * throttle : 0.0f), f3);
      Ease(cockpit.fieldOfView, lead + 61.0f, f3);
      Ease(racing.zOffset, u * 0.003f - (t ? 0.4f * throttle : 0.0f), f3);
      Ease(racing.pitchOffset, t ? -0.5f : 0.0f, f3);
    }
    racing.heightOffset = -6.0f * chase.heightOffset;
  } else {
    const float f3 = K(3.0f * a);
    Ease(chase.zOffset, 0.0f, f3);
    Ease(chase.pitchOffset, 0.0f, f3);
    Ease(chase.heightOffset, 0.0f, f3);
    Ease(chase.fieldOfView, 61.0f, K(2.0f * a));
    racing.heightOffset = -6.0f * chase.heightOffset;
    // Here the racing offsets are scaled copies of the chase ones rather than eased values. A step
    // of 0.02 s gives f3 0.06 and a fade of about 0.88.
    const float fade = (1.0f - f3) * (1.0f - f3);
    racing.zOffset = chase.zOffset * fade;
    racing.pitchOffset = chase.pitchOffset * fade;
  }

  // The lateral acceleration's share is limited to 0.819 either way, reached at 100; 50 gives
  // about 0.41. The lateral speed's share is added outside that limit.
  Ease(chase.xOffset,
       (c < -100.0f ? -0.819f : std::min(c, 100.0f) * 0.00819f) + lateralSpeed * 0.05f,
       K(5.0f * a));
  if (shake) {
    const float sx = Random::Range(-shakeAmplitude, shakeAmplitude);
    const float sy = Random::Range(-shakeAmplitude, shakeAmplitude);
    const float g = K(shakeRate * a);
    Ease(cameraOffsets.offset.x, sx, g);
    Ease(cameraOffsets.offset.y, sy, g);
    Ease(cameraOffsets.offset.z, 0.0f, g);
  } else if (!boosting) {
    Ease(cameraOffsets.offset.x, 0.0f, K(10.0f * a));
    Ease(cameraOffsets.offset.y, 0.0f, K(10.0f * a));
    Ease(cameraOffsets.offset.z, 0.0f, K(10.0f * a));
  }
}

// The ticker is created on the first crash and reused. Its callback holds this object, so a run
// must not outlast it; Stop can end one early.
void PlayerCarFeel::StartCrashShake() {
  if (!crashShake_) crashShake_ = std::make_unique<RealtimeTicker>();
  crashShake_->Run(
      car_, 0.2f,
      [this] {
        // Size and sign are drawn separately, so the sideways target is never nearer to the centre
        // than 0.15 and the shake stays visible.
        float x = Random::Range(0.15f, 0.25f);
        float y = Random::Range(0.05f, 0.0833333f);
        if (Random::Range(0, 100) <= 50) x = -x;
        if (Random::Range(0, 100) <= 50) y = -y;
        // Unscaled time keeps the shake at full pace when game time is slowed. A frame of 0.02 s
        // or longer goes the whole way to the target.
        const float g = K(Time::UnscaledDeltaTime() * 50.0f);
        Ease(cameraOffsets.offset.x, x, g);
        Ease(cameraOffsets.offset.y, y, g);
        Ease(cameraOffsets.offset.z, 0.0f, g);
      },
      nullptr);
}

void PlayerCarFeel::BodyMotion(float s, float pitchInput) {
  float maxPitch = maxPitchAngle;
  float maxRoll = maxRollAngle;
  const CarTuning& tuning = car_.GetTuning();
  if (tuning.bodyMotionScaling && tuning.RideHeight() < 0) {
    // A lowered body has less room to tilt: a ride height of -20 gives a scale of 0.5, so a limit
    // of 25 becomes 12.5.
    const float scale = static_cast<float>(tuning.RideHeight()) / 40.0f + 1.0f;
    maxPitch *= scale;
    maxRoll *= scale;
  }
  if (Transform* pitch = car_.pitchPivot.Get()) {
    const float angle = -std::clamp(pitchFactor * pitchInput, -maxPitch, maxPitch);
    pitch->SetLocalRotation(Quaternion::Slerp(pitch->GetLocalRotation(),
                                              Quaternion::Euler(angle, 0.0f, 0.0f), pitchRate * s));
  }
  if (Transform* roll = car_.rollPivot.Get()) {
    const int view = PlayerProgress::Instance().GetCameraView();
    // The view divides the steering's effect before the clamp, so it changes how soon the limit is
    // reached but not the limit itself.
    float divisor = 1.0f;
    if (view == 2) divisor = 1.75f;
    if (view == 3) divisor = 1.16f;
    if (view == 4) divisor = 1.4f;
    const float angle = std::clamp(rollFactor / divisor * car_.rawSteering, -maxRoll, maxRoll);
    roll->SetLocalRotation(Quaternion::Slerp(roll->GetLocalRotation(),
                                             Quaternion::Euler(0.0f, 0.0f, angle), rollRate * s));
  }
}

}  // namespace vex

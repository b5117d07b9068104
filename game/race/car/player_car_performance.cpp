// The player car's simulated drag tests: its own force model and speed integration run without
// frames.
#include <algorithm>
#include <optional>

#include "game/race/car/car_companions.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

PerformanceRecord PlayerCar::MeasurePerformance(float step, float duration) {
  PerformanceRecord record;
  if (!(step >= 0.001f) || !(duration > 0.0f)) return record;
  if (WheelEffects* wheels = wheelEffects_.Get()) wheels->wheelRadius = tuning_->wheelRadius;
  SetAutomaticGearbox(true);
  preRun = false;
  speed = minimumRunSpeed;

  const auto simulatedStep = [this](float x) {
    const float value = ForceModel(x / 1.2f, speed, 0.0f, 0.0f, 0.0f, true);
    IntegrateSpeed(x, value, true);
  };

  SetBrake(1.0f);
  SetThrottle(0.0f);
  for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += 10.0f * step) simulatedStep(10.0f * step);

  SetBrake(0.0f);
  SetThrottle(1.0f);
  float highest = speedKmh;
  float f = step;
  for (float elapsed = 0.0f; elapsed < duration;) {
    simulatedStep(f);
    elapsed += f;
    const float v = speedKmh;
    if (v > 48.0f && v < 152.0f) record.accelerationTime48to152 += f;
    if (v > 50.0f && v < 150.0f) record.accelerationTime50to150 += f;
    highest = std::max(highest, v);
    if (v > 153.0f) f = 20.0f * step;
  }
  record.topSpeed = highest;

  SetBrake(1.0f);
  SetThrottle(0.0f);
  float e = 10.0f * step;
  for (float braking = 0.0f; braking < duration;) {
    simulatedStep(e);
    braking += e;
    const float v = speedKmh;
    if (v > 48.0f && v < 152.0f) record.brakingTime152to48 += e;
    if (v > 50.0f && v < 150.0f) record.brakingTime150to50 += e;
    if (v < 156.0f) e = step / 5.0f;
    if (v <= 45.0f) break;
  }
  record.accelerationTime50to150 /= 1.2f;
  record.brakingTime150to50 /= 1.2f;
  return record;
}

PerformanceRecord PlayerCar::MeasurePerformanceLeavingNoTrace(float step, float duration) {
  const float savedSpeed = speed;
  const float savedSpeedKmh = speedKmh;
  const float savedAcceleration = acceleration;
  const bool savedPreRun = preRun;
  const bool savedAutomatic = automaticGearbox;
  const float savedThrottle = throttle;
  const float savedBrake = brake;
  const int savedGear = gear;
  PlayerDrivetrain* engine = drivetrain_.Get();
  std::optional<PlayerDrivetrain> savedEngine;
  if (engine) savedEngine.emplace(*engine);
  const PerformanceRecord record = MeasurePerformance(step, duration);
  speed = savedSpeed;
  speedKmh = savedSpeedKmh;
  acceleration = savedAcceleration;
  preRun = savedPreRun;
  automaticGearbox = savedAutomatic;
  throttle = savedThrottle;
  brake = savedBrake;
  gear = savedGear;
  if (lamps_) lamps_->SetBrakeLamps(brake > 0.05f);
  if (engine) engine->RestoreRunStateFrom(*savedEngine);
  ResetStatistics();
  return record;
}

PerformanceRecord PlayerCar::MeasureDistanceTimes(float step) {
  PerformanceRecord record;
  if (!(step >= 0.001f)) return record;
  if (WheelEffects* wheels = wheelEffects_.Get()) wheels->wheelRadius = tuning_->wheelRadius;
  SetAutomaticGearbox(true);
  preRun = false;
  speed = minimumRunSpeed;

  SetBrake(1.0f);
  SetThrottle(0.0f);
  for (float elapsed = 0.0f; elapsed < 5.0f; elapsed += 5.0f * step) {
    IntegrateSpeed(5.0f * step, ForceModel(5.0f * step / 1.2f, speed, 0.0f, 0.0f, 0.0f, true),
                   true);
  }

  const float markStart = GetTransform().GetPosition().z;
  startZ = markStart;
  SetBrake(0.0f);
  SetThrottle(1.0f);
  const auto& marks = PerformanceRecord::MarksAscending();
  const int lastMark = PerformanceRecord::kMarkCount - 1;
  float total = 0.0f;
  // A car that cannot move would never reach the last mark: the run stops after a day of driving.
  constexpr float kGiveUpSeconds = 86400.0f;
  while (total < kGiveUpSeconds) {
    IntegrateSpeed(step, ForceModel(step / 1.2f, speed, 0.0f, 0.0f, 0.0f, false), false);
    total += step;
    const float covered = GetTransform().GetPosition().z - markStart;
    if (covered > static_cast<float>(marks[lastMark]) && record.TimeAtMark(lastMark) == 0.0f) {
      record.TimeAtMark(lastMark) = total;
      break;
    }
    for (int i = 0; i < lastMark; ++i) {
      if (covered > static_cast<float>(marks[i]) && record.TimeAtMark(i) == 0.0f) {
        record.TimeAtMark(i) = total;
        break;
      }
    }
  }
  return record;
}

}  // namespace vex

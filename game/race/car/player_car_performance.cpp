/*
 * Runs the player car's own force model in tight loops and sums the step lengths to get its times.
 * Both tests brake the car down to a settled state first, then open the throttle. They change the
 * car's speed, pedals, gearbox mode and pre-run flag; MeasureLeavingNoTrace wraps Measure with a
 * save and restore for callers who need the car as it was.
 */
#include "game/race/car/player_car_performance.hpp"

#include <algorithm>
#include <optional>

#include "game/race/car/car_companions.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

void PlayerCarPerformance::StartMeasuring() {
  PlayerCar& car = car_;
  if (WheelEffects* wheels = car.wheelEffects_.Get()) {
    wheels->wheelRadius = car.tuning_->wheelRadius;
  }
  car.SetAutomaticGearbox(true);
  car.preRun = false;
  car.speed = PlayerCar::minimumRunSpeed;
}

PerformanceRecord PlayerCarPerformance::Measure(float step, float duration) {
  PerformanceRecord record;
  // Written as negated comparisons so that NaN is refused too. The smallest step also makes sure
  // the loops below advance.
  if (!(step >= 0.001f) || !(duration > 0.0f)) return record;
  PlayerCar& car = car_;
  StartMeasuring();

  const auto simulatedStep = [&car](float x) {
    const float value = car.ForceModel(x / 1.2f, true);
    car.IntegrateSpeed(x, value, true);
  };

  car.SetBrake(1.0f);
  car.SetThrottle(0.0f);
  // One second of braking in coarse steps settles the car: a step of 0.01 gives about ten steps of
  // 0.1.
  for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += 10.0f * step) simulatedStep(10.0f * step);

  car.SetBrake(0.0f);
  car.SetThrottle(1.0f);
  float highest = car.speedKmh;
  float f = step;
  for (float elapsed = 0.0f; elapsed < duration;) {
    simulatedStep(f);
    elapsed += f;
    const float v = car.speedKmh;
    // Each window sums the steps that end inside it. A car that never gets past the upper speed
    // still reports the time it spent in the window, so a value alone does not prove a full run.
    if (v > 48.0f && v < 152.0f) record.accelerationTime48to152 += f;
    if (v > 50.0f && v < 150.0f) record.accelerationTime50to150 += f;
    highest = std::max(highest, v);
    // Both windows are behind the car by now and only the top speed is left to find, so a step of
    // 0.01 grows to 0.2.
    if (v > 153.0f) f = 20.0f * step;
  }
  record.topSpeed = highest;

  car.SetBrake(1.0f);
  car.SetThrottle(0.0f);
  float e = 10.0f * step;
  for (float braking = 0.0f; braking < duration;) {
    simulatedStep(e);
    braking += e;
    const float v = car.speedKmh;
    if (v > 48.0f && v < 152.0f) record.brakingTime152to48 += e;
    if (v > 50.0f && v < 150.0f) record.brakingTime150to50 += e;
    // The step drops to a fifth shortly before the first window opens at 152, because braking
    // crosses the speeds quickly: 0.01 becomes 0.002.
    if (v < 156.0f) e = step / 5.0f;
    if (v <= 45.0f) break;
  }
  // Only the 50 to 150 times are rescaled: a sum of 12 is stored as 10.
  record.accelerationTime50to150 /= 1.2f;
  record.brakingTime150to50 /= 1.2f;
  return record;
}

PerformanceRecord PlayerCarPerformance::MeasureLeavingNoTrace(float step, float duration) {
  PlayerCar& car = car_;
  const float savedSpeed = car.speed;
  const float savedSpeedKmh = car.speedKmh;
  const float savedAcceleration = car.acceleration;
  const bool savedPreRun = car.preRun;
  const bool savedAutomatic = car.automaticGearbox;
  const float savedThrottle = car.throttle;
  const float savedBrake = car.brake;
  const int savedGear = car.gear;
  PlayerDrivetrain* engine = car.drivetrain_.Get();
  std::optional<PlayerDrivetrain> savedEngine;
  // The whole drivetrain is copied because the simulated run drives the live one.
  if (engine) savedEngine.emplace(*engine);
  const PerformanceRecord record = Measure(step, duration);
  car.speed = savedSpeed;
  car.speedKmh = savedSpeedKmh;
  car.acceleration = savedAcceleration;
  car.preRun = savedPreRun;
  car.automaticGearbox = savedAutomatic;
  car.throttle = savedThrottle;
  car.brake = savedBrake;
  car.gear = savedGear;
  // The brake was put back directly, not through SetBrake, so the lamps are set to match it here.
  car.lamps_.SetBrakeLamps(car.brake > 0.05f);
  if (engine) engine->RestoreRunStateFrom(*savedEngine);
  car.ResetStatistics();
  return record;
}

PerformanceRecord PlayerCarPerformance::MeasureDistanceTimes(float step) {
  PerformanceRecord record;
  if (!(step >= 0.001f)) return record;
  PlayerCar& car = car_;
  StartMeasuring();

  car.SetBrake(1.0f);
  car.SetThrottle(0.0f);
  for (float elapsed = 0.0f; elapsed < 5.0f; elapsed += 5.0f * step) {
    car.IntegrateSpeed(5.0f * step, car.ForceModel(5.0f * step / 1.2f, true), true);
  }

  // Taken after the settling run, so the distance covered there does not count.
  const float markStart = car.GetTransform().GetPosition().z;
  car.startZ = markStart;
  car.SetBrake(0.0f);
  car.SetThrottle(1.0f);
  const auto& marks = PerformanceRecord::MarksAscending();
  const int lastMark = PerformanceRecord::kMarkCount - 1;
  float total = 0.0f;
  // A car that cannot move would never reach the last mark: the run stops after a day of driving.
  constexpr float kGiveUpSeconds = 86400.0f;
  while (total < kGiveUpSeconds) {
    car.IntegrateSpeed(step, car.ForceModel(step / 1.2f, false), false);
    total += step;
    const float covered = car.GetTransform().GetPosition().z - markStart;
    // Zero marks a time not yet taken, so each mark keeps its first crossing. The last mark is
    // tested first because it ends the run.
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

#pragma once

#include "game/race/common/player_car_interface.hpp"

namespace vex {

class PlayerCar;

// The player car's drag tests: they drive the car's own force model and speed without frames to
// measure its acceleration, braking and top speed, and the times at the distance marks.
class PlayerCarPerformance {
 public:
  explicit PlayerCarPerformance(PlayerCar& car) : car_(car) {}

  PerformanceRecord Measure(float step, float duration);
  // As above, then puts the car's motion and drivetrain back as they were.
  PerformanceRecord MeasureLeavingNoTrace(float step, float duration);
  PerformanceRecord MeasureDistanceTimes(float step);

 private:
  // From a standstill at the run's floor, with the automatic box.
  void StartMeasuring();

  PlayerCar& car_;
};

}  // namespace vex

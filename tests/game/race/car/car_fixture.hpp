#pragma once

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/car/player_drivetrain.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex::testing {

// A car test: the player data and the car's texts registered, a runtime on a simulated clock.
class CarTest : public DataTest {
 protected:
  void SetUp() override { DataTest::SetUp(); }

  // A small rear-driven car: reverse, neutral and five forward gears, a curve in 1000 rpm steps.
  static void FillSampleDrivetrain(PlayerDrivetrain& drivetrain) {
    drivetrain.gearRatios = {-3.2f, 0.0f, 3.4f, 2.1f, 1.5f, 1.15f, 0.92f};
    drivetrain.finalDrive = 3.6f;
    drivetrain.torqueCurve = {60.0f, 110.0f, 150.0f, 175.0f, 185.0f, 180.0f, 165.0f, 140.0f};
    drivetrain.maxRpm = 6800.0f;
    drivetrain.idleRpm = 900.0f;
  }

  Runtime runtime{Runtime::Settings{true, 1.0f / 60.0f}};
};

}  // namespace vex::testing

/*
 * Compares the car's simulated drag test with figures worked out from the force model, and checks
 * what the test leaves behind on the car. The top speed comes from a search for the speed where
 * drive and drag balance, the braking time from a constant deceleration. MeasurePerformance
 * changes the car, whereas MeasurePerformanceLeavingNoTrace must give the same record and restore
 * the state, so the two are run on separate cars of the same catalog position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/race/presentation/wheel_effects.hpp"
#include "tests/game/race/car/player_car_fixture.hpp"

namespace vex {
namespace {

class PlayerCarPerformance : public testing::PlayerCarTest {
 protected:
  // The speed (m/s) at which the drive in the top gear at full throttle equals the drag:
  // T / r = k (v^2 + 18 v), T = 0.9 x curve(rpm) x ratio x final drive x gear factor.
  static float TopSpeedFromForceModel(const PlayerDrivetrain& drivetrain, const CarTuning& tuning) {
    const float ratio =
        drivetrain.gearRatios.back() * drivetrain.finalDrive * drivetrain.GearFactor();
    const auto surplus = [&](float v) {
      // The speed over the wheel's circumference gives turns per second, times 60 per minute,
      // times the ratio at the engine. With a 0.3 m wheel and an overall ratio of 3.312, 50 m/s is
      // about 5274 rpm.
      const float rpm = v / (tuning.wheelRadius * 6.28f) * 60.0f * ratio;
      const float torque = drivetrain.efficiency * drivetrain.Curve(rpm) * ratio;
      return torque / tuning.wheelRadius - tuning.Drag() * (v * v + 18.0f * v);
    };
    float low = 20.0f;
    float high = 150.0f;
    // The search needs a surplus at 20 m/s and a deficit at 150 m/s. Each pass halves the
    // interval, and 60 passes narrow 130 m/s down to the precision of a float.
    for (int i = 0; i < 60; ++i) {
      const float mid = (low + high) / 2.0f;
      (surplus(mid) > 0.0f ? low : high) = mid;
    }
    return low;
  }
};

TEST_F(PlayerCarPerformance, DragTestMatchesTheForceModelForCatalogCars) {
  for (int position : {0, 10, 22}) {
    PlayerCar& player = SpawnCar(position);
    const auto* drivetrain = player.GetGameObject().GetComponent<PlayerDrivetrain>();
    const CarTuning& tuning = player.GetTuning();
    const PerformanceRecord record = player.MeasurePerformance(0.01f, 150.0f);

    const float topKmh = TopSpeedFromForceModel(*drivetrain, tuning) * 3.6f;
    EXPECT_NEAR(record.topSpeed, topKmh, topKmh * 0.01f) << position;
    // Braking is B / 10 / 1.2 m/s2 (no drive while the brake is above half), from 150 to
    // 50 km/h, and the test divides that time by 1.2.
    const float braking = (100.0f / 3.6f) / (tuning.Braking() / 12.0f) / 1.2f;
    // For a braking value of 100 the deceleration is 8.33 m/s2, so losing 27.78 m/s takes 3.33 s,
    // and the division by 1.2 leaves 2.78 s.
    EXPECT_NEAR(record.brakingTime150to50, braking, 0.01f) << position;
    // The span from 152 to 48 contains the one from 150 to 50, so it must take longer, in braking
    // as in accelerating.
    EXPECT_GT(record.brakingTime152to48, record.brakingTime150to50);
    EXPECT_GT(record.accelerationTime50to150, 0.5f);
    EXPECT_LT(record.accelerationTime50to150, 30.0f);
    EXPECT_GT(record.accelerationTime48to152, record.accelerationTime50to150);
    // The braking ends at 45 km/h, and the car keeps its automatic box.
    EXPECT_LE(player.GetSpeedKmh(), 45.0f);
    EXPECT_TRUE(player.IsAutomaticGearbox());
    Object::DestroyImmediate(&player.GetGameObject());
  }
}

TEST_F(PlayerCarPerformance, TheRunsDragTestMeasuresTheSameAndLeavesTheCarAsItWas) {
  PlayerCar& tested = SpawnCar(10);
  const PerformanceRecord expected = tested.MeasurePerformance(0.01f, 150.0f);
  // The first car is removed before the second is spawned, so the two do not share the scene.
  Object::DestroyImmediate(&tested.GetGameObject());

  PlayerCar& player = SpawnCar(10);
  const auto* drivetrain = player.GetGameObject().GetComponent<PlayerDrivetrain>();
  const float speed = player.GetSpeed();
  const int gear = drivetrain->Gear();
  const float blend = drivetrain->shiftBlendTime;
  const bool lifting = drivetrain->IsLiftWindowOpen();
  const PerformanceRecord record = player.MeasurePerformanceLeavingNoTrace(0.01f, 150.0f);
  // The comparison is exact: the same car, step and speed limit must lead through the same
  // arithmetic.
  EXPECT_EQ(record.topSpeed, expected.topSpeed);
  EXPECT_EQ(record.accelerationTime50to150, expected.accelerationTime50to150);
  EXPECT_EQ(record.brakingTime150to50, expected.brakingTime150to50);
  EXPECT_EQ(player.GetSpeed(), speed);
  // The plain test leaves the car with an automatic box, so a manual one here shows that the
  // setting was put back.
  EXPECT_FALSE(player.IsAutomaticGearbox());
  EXPECT_EQ(player.GetTopSpeedKmh(), 0.0f);
  EXPECT_EQ(drivetrain->Gear(), gear);
  EXPECT_EQ(drivetrain->shiftBlendTime, blend) << "the test's short shift blend is not kept";
  EXPECT_EQ(drivetrain->clock, 0.0);
  EXPECT_EQ(drivetrain->IsLiftWindowOpen(), lifting);
}

TEST_F(PlayerCarPerformance, FasterCarsOfTheCatalogAreFaster) {
  float previousTop = 0.0f;
  // Every fourth car is tested, and the check relies on the catalog being ordered by speed.
  // Starting from 0 lets the first car pass with any positive top speed.
  for (int position = 0; position < CarPrefabs::kCarCount; position += 4) {
    PlayerCar& player = SpawnCar(position);
    const float top = player.MeasurePerformance(0.01f, 150.0f).topSpeed;
    EXPECT_GT(top, previousTop) << position;
    previousTop = top;
    Object::DestroyImmediate(&player.GetGameObject());
  }
}

TEST_F(PlayerCarPerformance, ATooSmallStepAnswersAnEmptyRecordAndLeavesTheCarAlone) {
  PlayerCar& player = SpawnCar();
  const float speed = player.GetSpeed();
  // A step of 0.0005 s is refused before the car is touched: the record stays at zero, and the
  // speed and the manual gearbox are as they were.
  const PerformanceRecord record = player.MeasurePerformance(0.0005f, 150.0f);
  EXPECT_EQ(record.topSpeed, 0.0f);
  EXPECT_EQ(record.accelerationTime50to150, 0.0f);
  EXPECT_EQ(player.GetSpeed(), speed);
  EXPECT_FALSE(player.IsAutomaticGearbox());
  EXPECT_EQ(player.MeasureDistanceTimes(0.0f).TimeAtMark(0), 0.0f);
}

TEST_F(PlayerCarPerformance, DistanceTimesGrowWithTheMarksAndMoveTheCar) {
  PlayerCar& player = SpawnCar(22);
  const float startZ = player.GetTransform().GetPosition().z;
  const PerformanceRecord record = player.MeasureDistanceTimes(0.05f);
  float previous = 0.0f;
  for (int i = 0; i < PerformanceRecord::kMarkCount; ++i) {
    // Starting from 0 also demands a positive time at the first mark, so a mark that was not
    // reached and kept its zero would fail.
    EXPECT_GT(record.TimeAtMark(i), previous) << PerformanceRecord::MarksAscending()[i];
    previous = record.TimeAtMark(i);
  }
  // The run moves the car itself, by more than 20 km, and does not put it back.
  EXPECT_GT(player.GetTransform().GetPosition().z - startZ, 20000.0f);
}

}  // namespace
}  // namespace vex

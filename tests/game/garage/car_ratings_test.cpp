#include "game/garage/car_ratings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/garage/performance_rating.hpp"
#include "tests/game/garage/workshop_fixture.hpp"

namespace vex {
namespace {

// The ratings the garage quotes are the workshop's own measurement of each car.
class CarRatingsTest : public testing::WorkshopTest {
 protected:
  // The car's rating as the workshop measures it, with its upgrades and tuning as they are.
  static int Measure(PlayerCar& car) {
    const PerformanceRecord record =
        car.MeasurePerformance(CarWorkShopUi::kMeasureStep, CarWorkShopUi::kMeasureSeconds);
    return PerformanceRating::Of(record, car.GetTuning().Grip(), false).rating;
  }

  // Every upgrade at its last level, the lowest ride height and the camber and gear setting
  // that give the best rating.
  static int MeasureBest(PlayerCar& car) {
    CarTuning& tuning = car.GetTuning();
    tuning.SetEngineLevel(tuning.engineUpgradeCount * tuning.engineUpgradeStep);
    tuning.SetBrakeLevel(tuning.brakeUpgradeCount * tuning.brakeUpgradeStep);
    tuning.SetGripLevel(static_cast<float>(tuning.gripUpgradeCount) * tuning.gripUpgradeStep);
    tuning.SetRideHeight(CarWorkShopUi::kMinRideHeight);
    int best = 0;
    for (float front : {0.f, 0.5f, 4.f}) {
      for (float rear : {2.5f, 6.f}) {
        tuning.SetFrontCamber(front);
        tuning.SetRearCamber(rear);
        for (int gear = CarWorkShopUi::kMinGearRatio; gear <= CarWorkShopUi::kMaxGearRatio;
             ++gear) {
          tuning.SetGearSetting(gear);
          best = std::max(best, Measure(car));
        }
      }
    }
    return best;
  }
};

// Every car's factory rating, and the highest rating of the lightest, a middle and the
// fastest car (the search over the tuning takes a while per car).
TEST_F(CarRatingsTest, TheQuotedRatingsAreTheMeasuredOnes) {
  for (int i = 0; i < CarRatings::kCars; ++i) {
    PlayerCar& car = Show(i);
    EXPECT_EQ(CarRatings::Base(i), Measure(car)) << "roster index " << i;
    if (i == 0 || i == CarRatings::kCars / 2 || i == CarRatings::kCars - 1) {
      EXPECT_EQ(CarRatings::Max(i), MeasureBest(car)) << "roster index " << i;
    }
    Object::DestroyImmediate(&car.GetGameObject());
  }
  EXPECT_EQ(CarRatings::Max(-1), 0);
  EXPECT_EQ(CarRatings::Base(CarRatings::kCars), 0);
}

}  // namespace
}  // namespace vex

/*
 * Checks the rating computed from a car's measured times and top speed, first with figures that
 * can be followed by hand, then with zero, negative, NaN, infinite and tiny input.
 * PerformanceRating::Of takes the record, the handling and the unit choice, and returns the rating
 * together with the shown figures and bar fills.
 */
#include "game/garage/performance_rating.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vex {
namespace {

// The wider bands get times 10 percent longer, so a result tells which band it was read from:
// imperial acceleration shows 5.5 x 1.2, metric 5 x 1.2.
PerformanceRecord Measured(float acceleration, float braking, float topSpeed) {
  PerformanceRecord record;
  record.accelerationTime50to150 = acceleration;
  record.accelerationTime48to152 = acceleration * 1.1f;
  record.brakingTime150to50 = braking;
  record.brakingTime152to48 = braking * 1.1f;
  record.topSpeed = topSpeed;
  return record;
}

// 42 / 2 + 500 / 5 + (200 - 100) x 1.14 + 1 x 11 = 246.
TEST(PerformanceRatingTest, RatingAndShownFiguresOfAMeasuredCar) {
  const PerformanceRating metric = PerformanceRating::Of(Measured(5.f, 2.f, 200.f), 1.f, false);
  EXPECT_EQ(metric.rating, 246);
  // Shown figures are scaled by 1.2: 246 gives 295.2, shown as 295.
  EXPECT_EQ(metric.shownRating, 295);
  EXPECT_EQ(metric.shownTopSpeed, 240);
  EXPECT_FLOAT_EQ(metric.shownAcceleration, 6.f);
  EXPECT_NEAR(metric.topSpeedFill, 240.f / 415.8f, 1e-6f);
  EXPECT_NEAR(metric.accelerationFill, 3.06f / 5.f * 1.2f, 1e-6f);
  const PerformanceRating imperial = PerformanceRating::Of(Measured(5.f, 2.f, 200.f), 1.f, true);
  EXPECT_EQ(imperial.rating, metric.rating) << "the units never change the rating";
  EXPECT_EQ(imperial.shownTopSpeed, 150);  // 200 x 1.2 / 1.6
  EXPECT_FLOAT_EQ(imperial.shownAcceleration, 5.5f * 1.2f);
}

// A car that never crossed a speed band has no time for it: that term and its bar count as 0,
// and nothing of the result is ever infinite or NaN.
TEST(PerformanceRatingTest, UnmeasuredTimesCountAsZeroAndTheRatingStaysInRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    PerformanceRecord record;
    float handling;
    int rating;
  };
  // The sum is clamped: the empty record's -105.2 becomes 0, and 500 / 1e-30 stops at kMaxRating.
  // An infinite top speed counts as 0, giving 21 + 100 - 114 + 11 = 18.
  const Case cases[] = {
      {Measured(0.f, 0.f, 200.f), 1.f, 125},  // 114 + 11
      {Measured(-3.f, nan, 200.f), 1.f, 125},
      {PerformanceRecord{}, 0.8f, 0},     // an empty record: (0 - 100) x 1.14 + 8.8
      {Measured(5.f, 2.f, nan), nan, 7},  // 21 + 100 - 114
      {Measured(1e-30f, 2.f, 200.f), 1.f, PerformanceRating::kMaxRating},
      {Measured(5.f, 2.f, inf), 1.f, 18},
  };
  for (const Case& c : cases) {
    const PerformanceRating r = PerformanceRating::Of(c.record, c.handling, false);
    EXPECT_EQ(r.rating, c.rating);
    for (float value : {r.shownAcceleration, r.shownBraking, r.shownHandling, r.topSpeedFill,
                        r.accelerationFill, r.brakingFill, r.handlingFill}) {
      EXPECT_TRUE(std::isfinite(value));
    }
    // Written as a negation so that NaN would enter the branch too, which a plain <= 0 would not
    // allow.
    if (!(c.record.accelerationTime50to150 > 0.f)) {
      EXPECT_EQ(r.accelerationFill, 0.f);
    }
  }
}

}  // namespace
}  // namespace vex

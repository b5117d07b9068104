/*
 * Feeds finished runs to LifetimeStats and checks how they add up. Each test starts from the same
 * sample run and changes just the fields it is about. Sums and counts grow with a run, records
 * rise only when beaten, and the average speed is worked out from distance and time. Limits are
 * covered as well: zero duration, a mode that is not counted, and totals at the top of the int
 * range.
 */
#include "game/data/progress/lifetime_stats.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using LifetimeStatsTest = testing::DataTest;

// Distance is in metres and time in seconds, while the totals are kept in kilometres: 4000 becomes
// 4.
FinishedRun ARun() {
  FinishedRun run;
  run.mode = GameMode::EndlessMode;
  run.bestCombo = 4;
  run.topSpeedKmh = 180;
  run.usedNitro = true;
  run.durationSeconds = 120;
  run.distanceMeters = 4000;
  run.coins = 300;
  run.gold = 1;
  run.overtakes = 12;
  run.crashes = 1;
  run.reverseDirSeconds = 5;
  run.highSpeedSeconds = 30;
  return run;
}

TEST_F(LifetimeStatsTest, FirstRunSetsTheTotalsAndTheAverage) {
  LifetimeStats& stats = LifetimeStats::Instance();
  stats.AddRun(ARun());
  EXPECT_FLOAT_EQ(stats.GetTotalDistanceKm(), 4.f);
  // Kilometres per second times 3600: 4 / 120 * 3600 = 120 km/h.
  EXPECT_FLOAT_EQ(stats.GetAverageSpeed(), 4.f / 120.f * 3600.f);
  EXPECT_EQ(stats.GetRunsPlayed(), 1);
  EXPECT_EQ(stats.GetNitroRuns(), 1);
  EXPECT_EQ(stats.GetBestCombo(), 4);
  EXPECT_EQ(stats.GetTotalCoinsEarned(), 300);
  EXPECT_EQ(stats.GetTotalGoldEarned(), 1);
  EXPECT_EQ(stats.GetTotalOvertakes(), 12);
  EXPECT_EQ(stats.GetTotalCrashes(), 1);
  EXPECT_FLOAT_EQ(stats.GetTotalReverseDirTime(), 5.f);
  EXPECT_FLOAT_EQ(stats.GetTotalHighSpeedTime(), 30.f);
}

TEST_F(LifetimeStatsTest, RecordsRiseOnlyWhenBeaten) {
  LifetimeStats& stats = LifetimeStats::Instance();
  stats.AddRun(ARun());
  FinishedRun slower = ARun();
  slower.bestCombo = 4;
  slower.topSpeedKmh = 120;
  slower.usedNitro = false;
  // The slower run still raises the run count to 2, but the top speed stays 180 and the nitro
  // count stays 1, since it counts runs that used nitro.
  stats.AddRun(slower);
  EXPECT_EQ(stats.GetBestCombo(), 4);
  EXPECT_FLOAT_EQ(stats.GetTopSpeed(), 180.f);
  EXPECT_EQ(stats.GetNitroRuns(), 1);
  EXPECT_EQ(stats.GetRunsPlayed(), 2);
}

TEST_F(LifetimeStatsTest, RunWithoutDriveTimeLeavesTheAverageFinite) {
  LifetimeStats& stats = LifetimeStats::Instance();
  FinishedRun instant = ARun();
  // Dividing the distance by zero seconds would give infinity, which would then be stored. The
  // average stays 0 instead, and the run is still counted.
  instant.durationSeconds = 0;
  stats.AddRun(instant);
  EXPECT_EQ(stats.GetAverageSpeed(), 0.f);
  EXPECT_EQ(stats.GetRunsPlayed(), 1);
}

TEST_F(LifetimeStatsTest, FreeWorldRunCountsForNothing) {
  FinishedRun free = ARun();
  // The mode alone rules the run out; its distance, coins and other results are all filled in.
  free.mode = GameMode::FREEWorld;
  LifetimeStats::Instance().AddRun(free);
  EXPECT_EQ(LifetimeStats::Instance().GetRunsPlayed(), 0);
  EXPECT_EQ(LifetimeStats::Instance().GetTotalDistanceKm(), 0.f);
}

// Totals at the storable limit stay there instead of wrapping negative.
TEST_F(LifetimeStatsTest, TotalsStopAtTheLargestStorableNumber) {
  LifetimeStats& stats = LifetimeStats::Instance();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Each total starts close enough to the limit for one run to pass it: kMax - 10 plus 300 coins,
  // or kMax plus 1 gold. A plain int addition would overflow, which is undefined in C++, so the
  // sum has to be capped before it is formed.
  stats.SetTotalCoinsEarned(kMax - 10);
  stats.SetTotalGoldEarned(kMax);
  stats.SetTotalOvertakes(kMax - 1);
  stats.SetTotalCrashes(kMax);
  stats.SetRunsPlayed(kMax);
  stats.AddRun(ARun());
  EXPECT_EQ(stats.GetTotalCoinsEarned(), kMax);
  EXPECT_EQ(stats.GetTotalGoldEarned(), kMax);
  EXPECT_EQ(stats.GetTotalOvertakes(), kMax);
  EXPECT_EQ(stats.GetTotalCrashes(), kMax);
  EXPECT_EQ(stats.GetRunsPlayed(), kMax);
}

}  // namespace
}  // namespace vex

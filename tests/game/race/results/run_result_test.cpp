/*
 * Checks how a run's figures become driver points and coins. ComputeDriverPoints only calculates
 * and returns its parts and their sum. RunResult::Compute also stores the outcome as the current
 * result and credits the coins to the player's balance, so its tests compare both the stored parts
 * and the change in balance, including rounding and the upper limit of int.
 */
#include "game/race/common/run_result.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "game/data/progress/player_progress.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

TEST(DriverPointsTest, EachTotalCountsByItsOwnRule) {
  // A distance of 0.2 still counts as a full point.
  const DriverPointComponents small = ComputeDriverPoints(0.2f, 0, 0, 0.f, 0, 0, 0);
  EXPECT_EQ(small.TotalDistance, 1);
  EXPECT_EQ(small.Total, 1);
  const DriverPointComponents p = ComputeDriverPoints(12.f, 30, 4, 150.f, 2501, 3, 5);
  EXPECT_EQ(p.TotalDistance, 12);
  EXPECT_EQ(p.TotalOvertake, 30);
  EXPECT_EQ(p.MaxCombo, 400);
  EXPECT_EQ(p.ReverseDirTime, 2);
  EXPECT_EQ(p.MoneyEarned, 26);
  EXPECT_EQ(p.GoldEarned, 150);
  EXPECT_EQ(p.CarrierLevel, 1000);
  // The sum of the seven parts: 12 + 30 + 400 + 2 + 26 + 150 + 1000.
  EXPECT_EQ(p.Total, 1620);
  // Money counts one point for each hundred begun, so 100 gives 1, 101 gives 2 and the 2501 above
  // gives 26.
  EXPECT_EQ(ComputeDriverPoints(0, 0, 0, 0, 100, 0, 0).MoneyEarned, 1);
  EXPECT_EQ(ComputeDriverPoints(0, 0, 0, 0, 101, 0, 0).MoneyEarned, 2);
}

class RunRewardsTest : public testing::DataTest {};

TEST_F(RunRewardsTest, CoinPartsTruncateAndTheTimeOfDayBonusRoundsHalvesToEven) {
  RunResult::Compute({.distanceMeters = 999, .highSpeedSeconds = 1.5f, .oppositeLaneSeconds = 2.9f},
                     GameMode::TimedMode, LaneLayout::DualLine, TimeOfDay::Morning, 0);
  const RunResult& r = RunResult::Current();
  // At 15 coins for 200 m, 999 m is worth 74.925, cut to 74.
  EXPECT_EQ(r.distanceCoins, 74);
  EXPECT_EQ(r.highSpeedCoins, 7);
  EXPECT_EQ(r.oppositeLaneCoins, 14);

  struct Case {
    int overtakes;  // 10 coins each
    GameMode mode;
    TimeOfDay time;
    int credited;
  };
  // Evening adds a tenth (10 to 11) and midnight a fifth (30 to 36), but a career run gets no
  // bonus for the same hour.
  for (const Case& c : {Case{0, GameMode::EndlessMode, TimeOfDay::Evening, 0},
                        Case{1, GameMode::EndlessMode, TimeOfDay::Evening, 11},
                        Case{3, GameMode::TimedMode, TimeOfDay::Midnight, 36},
                        Case{3, GameMode::CarrierMode, TimeOfDay::Midnight, 30}}) {
    // The balance carries over between cases, so each one measures its own difference.
    const int before = PlayerProgress::Instance().GetCoins();
    RunResult::Compute({.overtakes = c.overtakes, .oppositeLaneSeconds = 5.f}, c.mode,
                       LaneLayout::SingleLine, c.time, 0);
    EXPECT_EQ(RunResult::Current().oppositeLaneCoins, 0) << "a one-way road pays no opposite lane";
    EXPECT_EQ(RunResult::Current().coinsCredited, c.credited);
    EXPECT_EQ(PlayerProgress::Instance().GetCoins() - before, c.credited);
  }
  // 15 coins in the evening: 16.5 rounds to 16.
  RunResult::Compute({.distanceMeters = 200}, GameMode::EndlessMode, LaneLayout::SingleLine,
                     TimeOfDay::Evening, 0);
  // The total stays without the bonus; only the credited amount includes it. Rounding halves up
  // would give 17 there.
  EXPECT_EQ(RunResult::Current().totalCoins, 15);
  EXPECT_EQ(RunResult::Current().coinsCredited, 16);
}

// Coin parts, their sum and the credited balance stop at the largest storable amount.
TEST_F(RunRewardsTest, HugeRunsAndBalancesSaturateInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  PlayerProgress::Instance().SetCoins(kMax - 5);
  // At 10 coins each, these overtakes alone would come to about twice the largest int.
  RunResult::Compute({.distanceMeters = kMax, .overtakes = kMax / 5}, GameMode::EndlessMode,
                     LaneLayout::SingleLine, TimeOfDay::Morning, kMax);
  const RunResult& r = RunResult::Current();
  EXPECT_EQ(r.overtakeCoins, kMax);
  EXPECT_EQ(r.totalCoins, kMax);
  // The credited figure reports the full capped amount, although the balance had room for only 5
  // more coins.
  EXPECT_EQ(r.coinsCredited, kMax);
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), kMax);
}

}  // namespace
}  // namespace vex

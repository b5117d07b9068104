/*
 * Feeds the lifetime totals and the career level number from the player's progress into
 * ComputeDriverPoints; it keeps no state of its own, so a new call picks up whatever the progress
 * holds then.
 */
#include "game/race/results/driver_points_calculator.hpp"

#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {

DriverPointComponents DriverPointsCalculator::Initialize() const {
  PlayerProgress& progress = PlayerProgress::Instance();
  const LifetimeStats& stats = progress.Stats();
  return ComputeDriverPoints(stats.GetTotalDistanceKm(), stats.GetTotalOvertakes(),
                             stats.GetBestCombo(), stats.GetTotalReverseDirTime(),
                             stats.GetTotalCoinsEarned(), stats.GetTotalGoldEarned(),
                             progress.CareerLevelNumberForPoints());
}

}  // namespace vex

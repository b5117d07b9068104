#include "game/race/results/driver_points_calculator.hpp"

#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {

DriverPointComponents DriverPointsCalculator::Initialize() const {
  PlayerProgress& progress = PlayerProgress::Instance();
  const LifetimeStats& stats = progress.Stats();
  const LevelDefinition* career = LevelDefinition::FindById(progress.GetCareerLevel());
  return ComputeDriverPoints(stats.GetTotalDistanceKm(), stats.GetTotalOvertakes(),
                             stats.GetBestCombo(), stats.GetTotalReverseDirTime(),
                             stats.GetTotalCoinsEarned(), stats.GetTotalGoldEarned(),
                             career ? career->number : 0);
}

}  // namespace vex

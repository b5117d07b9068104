#pragma once

#include <cstdint>
#include <string>

#include "game/data/catalog/catalog_types.hpp"

namespace vex {

// The driver rating made from the player's lifetime totals.
struct DriverPointComponents {
  std::int32_t TotalDistance = 0;
  std::int32_t TotalOvertake = 0;
  std::int32_t MaxCombo = 0;
  std::int32_t ReverseDirTime = 0;
  std::int32_t MoneyEarned = 0;
  std::int32_t GoldEarned = 0;
  std::int32_t CarrierLevel = 0;
  std::int32_t Total = 0;
};

DriverPointComponents ComputeDriverPoints(float totalDistanceKm, int totalOvertakes, int bestCombo,
                                          float totalReverseDirTime, int totalCoinsEarned,
                                          int totalGoldEarned, int careerLevelNumber);

// What the car and the run clock measured for a finished run.
struct RunMeasures {
  int distanceMeters = 0;
  float highSpeedSeconds = 0.f;
  int overtakes = 0;
  float oppositeLaneSeconds = 0.f;
  float elapsedSeconds = 0.f;
};

// The last run's measures and coin parts, read by the end screens. One record per process.
struct RunResult {
  float distanceKm = 0.f;
  float highSpeedSeconds = 0.f;
  int overtakes = 0;
  float oppositeLaneSeconds = 0.f;
  float elapsedSeconds = 0.f;
  int distanceCoins = 0;
  int highSpeedCoins = 0;
  int overtakeCoins = 0;
  int oppositeLaneCoins = 0;
  int missionCoins = 0;
  int totalCoins = 0;
  int coinsCredited = 0;
  int goldCredited = 0;
  std::string resultTitle;
  int levelNumber = 0;
  // The driver points after this run and what the run added to them (kept by the run manager
  // when it records the run into the lifetime totals).
  int driverPoints = 0;
  int driverPointGain = 0;
  // Whether the run was won; the results screen reads this rather than comparing titles.
  bool won = false;

  static RunResult& Current();
  // Every number but the level number to 0, every text empty.
  static void Reset();

  // The reward steps of a finished run: measures, coin parts, the time-of-day bonus outside
  // the career, and the credit to the coin balance. `missionReward` is the level's coin reward
  // when a career level was completed for the first time, else 0.
  static void Compute(const RunMeasures& measures, GameMode mode, LaneLayout layout,
                      TimeOfDay timeOfDay, int missionReward);
};

}  // namespace vex

/*
 * Turns a finished run into coins and a player's lifetime totals into driver points. RunResult
 * keeps one shared record: Compute clears it, copies the measures in, derives the coin parts from
 * them and adds the payout to the stored balance. Call Compute once per run, since each call
 * credits the balance again. Set the title, win flag and driver points after it, because the
 * clearing spares only the level number.
 */
#include "game/race/common/run_result.hpp"

#include <cmath>

#include "engine/core/static_state.hpp"
#include "engine/math/mathf.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {

DriverPointComponents ComputeDriverPoints(float totalDistanceKm, int totalOvertakes, int bestCombo,
                                          float totalReverseDirTime, int totalCoinsEarned,
                                          int totalGoldEarned, int careerLevelNumber) {
  // 32-bit integer arithmetic that wraps, as the rating always has, without overflowing in C++.
  auto times = [](int a, int b) {
    // Unsigned multiplication wraps where signed would be undefined: 30,000,000 * 100 gives
    // -1,294,967,296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
  };
  DriverPointComponents points;
  points.TotalDistance = Mathf::CeilToInt(totalDistanceKm);
  points.TotalOvertake = totalOvertakes;
  points.MaxCombo = times(bestCombo, 100);
  // Rounds up, so a started hundred counts: 250 seconds give 2.5 and then 3 points.
  points.ReverseDirTime = Mathf::CeilToInt(totalReverseDirTime * 0.01f);
  points.MoneyEarned = Mathf::CeilToInt(static_cast<float>(totalCoinsEarned) * 0.01f);
  points.GoldEarned = times(totalGoldEarned, 50);
  points.CarrierLevel = times(careerLevelNumber, 200);
  std::uint32_t sum = 0;
  for (std::int32_t part :
       {points.TotalDistance, points.TotalOvertake, points.MaxCombo, points.ReverseDirTime,
        points.MoneyEarned, points.GoldEarned, points.CarrierLevel}) {
    // A negative part converts modulo 2^32, so adding it still subtracts.
    sum += static_cast<std::uint32_t>(part);
  }
  points.Total = static_cast<std::int32_t>(sum);
  return points;
}

RunResult& RunResult::Current() {
  static RunResult result;
  return result;
}

namespace {

const bool kResetRegistered = [] {
  // Clears the level number too, unlike Reset.
  StaticState::RegisterReset([] { RunResult::Current() = RunResult{}; });
  return true;
}();

}  // namespace

void RunResult::Reset() {
  RunResult& result = Current();
  // Copied first, because `result` refers to the record overwritten next.
  const int level = result.levelNumber;
  result = RunResult{};
  result.levelNumber = level;
}

void RunResult::Compute(const RunMeasures& measures, GameMode mode, LaneLayout layout,
                        TimeOfDay timeOfDay, int missionReward) {
  Reset();
  RunResult& r = Current();
  r.distanceKm = static_cast<float>(measures.distanceMeters) / 1000.f;
  r.highSpeedSeconds = measures.highSpeedSeconds;
  r.overtakes = measures.overtakes;
  r.elapsedSeconds = measures.elapsedSeconds;
  // Zeroed here, before the coins are derived, so other layouts show no time and pay nothing for
  // it.
  r.oppositeLaneSeconds = layout == LaneLayout::DualLine ? measures.oppositeLaneSeconds : 0.f;
  r.distanceCoins = Mathf::SaturatingToInt(r.distanceKm * 75.f);
  r.highSpeedCoins = Mathf::SaturatingToInt(r.highSpeedSeconds * 5.f);
  r.overtakeCoins = Mathf::SaturatingMultiply(r.overtakes, 10);
  r.oppositeLaneCoins = Mathf::SaturatingToInt(r.oppositeLaneSeconds * 5.f);
  r.missionCoins = missionReward;
  r.totalCoins = 0;
  for (const int part :
       {r.distanceCoins, r.highSpeedCoins, r.overtakeCoins, r.oppositeLaneCoins, r.missionCoins}) {
    // Saturates at each step, so a huge part cannot turn the total negative.
    r.totalCoins = Mathf::SaturatingAdd(r.totalCoins, part);
  }
  int credited = r.totalCoins;
  if (r.totalCoins >= 1 && mode != GameMode::CarrierMode) {
    // A factor of 0 means no bonus, leaving the plain total. A total of 1000 credits 1100 in the
    // evening and 1200 at midnight, while totalCoins stays 1000.
    float factor = 0.f;
    if (timeOfDay == TimeOfDay::Evening) factor = 1.1f;
    if (timeOfDay == TimeOfDay::Midnight) factor = 1.2f;
    if (factor > 0.f) credited = Mathf::RoundProductToInt(static_cast<float>(r.totalCoins), factor);
  }
  PlayerProgress& progress = PlayerProgress::Instance();
  progress.SetCoins(Mathf::SaturatingAdd(progress.GetCoins(), credited));
  r.coinsCredited = credited;
}

}  // namespace vex

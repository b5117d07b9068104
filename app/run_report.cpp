/*
 * Gathers a finished run's figures from the level catalog, the current RunResult and the
 * CoreManager, and fills them into one line of text.
 */
#include "app/run_report.hpp"

#include <fmt/format.h>

#include "engine/core/text_table.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

const char* ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::CarrierMode:
      return "CarrierMode";
    case GameMode::EndlessMode:
      return "EndlessMode";
    case GameMode::TimedMode:
      return "TimedMode";
    case GameMode::FREEWorld:
      return "FREEWorld";
    default:
      return "None";
  }
}

}  // namespace

std::string DescribeFinishedRun(const CoreManager& run, bool won) {
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  const RunResult& result = RunResult::Current();
  // Only CarrierMode with a level set reports a number; otherwise it is 0.
  const int level = mode == GameMode::CarrierMode && run.Level() ? run.Level()->number : 0;
  const IPlayerCar* car = run.Car();
  // The format comes from the text table at run time, so the compiler can't check it: its
  // placeholders must suit the order and types of these arguments, or fmt throws.
  return fmt::format(fmt::runtime(Texts::Get(RaceTexts::kRunLine)), ModeName(mode), level,
                     car ? car->GetDistance() : 0, car ? car->GetTopSpeedKmh() : 0.f,
                     result.coinsCredited, run.Points(), result.overtakes, run.BestCombo(),
                     run.CrashCount(), won ? "won" : "lost");
}

}  // namespace vex

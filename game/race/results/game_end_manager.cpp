#include "game/race/results/game_end_manager.hpp"

#include <fmt/format.h>

#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/results/completion_marks.hpp"
#include "game/race/results/run_result.hpp"
#include "game/race/run/world_bend_animator.hpp"

namespace vex {
namespace {

Ref<GameEndManager>& Latest() {
  static Ref<GameEndManager> latest;
  return latest;
}

}  // namespace

GameEndManager* GameEndManager::Current() {
  return Latest().Get();
}

bool& GameEndManager::WinCelebrated() {
  static bool celebrated = false;
  return celebrated;
}

void GameEndManager::Awake() {
  Latest() = this;
}

void GameEndManager::Start() {
  WinCelebrated() = false;
}

void GameEndManager::Update() {
  elapsedSceneSeconds_ += Time::DeltaTime();
}

int GameEndManager::TimeBonus(float t) {
  if (t > 0.f && t < 60.f) return 100;
  if (t > 60.f && t < 300.f) return 250;
  if (t > 300.f && t < 1200.f) return 500;
  if (t > 1200.f) return 700;
  return 0;
}

void GameEndManager::ShowResults(int /*first*/, float /*ignoredA*/, float /*ignoredB*/,
                                 int /*flagA*/, int /*flagB*/, std::function<void()> /*onDone*/) {
  RunResult& result = RunResult::Current();
  shown_ = true;
  doubled_ = false;
  if (result.won) {
    WorldBendAnimator::RunHalted() = true;
    wonShown_ = true;
  }
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (mode == GameMode::EndlessMode || mode == GameMode::TimedMode) {
    WorldBendAnimator::RunHalted() = true;
  }
  // A career level counts once among the completed ones, whether this run won it or not.
  if (mode == GameMode::CarrierMode) {
    const std::string label = fmt::format("L{}", result.levelNumber);
    if (!CompletionMarks::IsMarked(label)) CompletionMarks::MarkCompleted(label);
  }
  timeBonus_ = 0;
  if (mode != GameMode::CarrierMode) {
    timeBonus_ = TimeBonus(elapsedSceneSeconds_);
    PlayerProgress& progress = PlayerProgress::Instance();
    progress.SetCoins(progress.GetCoins() + timeBonus_);
    result.totalCoins += timeBonus_;
  }
}

bool GameEndManager::DoubleRewards() {
  // The offer disappears once taken; a second reward callback must not pay again.
  if (!shown_ || doubled_) return false;
  doubled_ = true;
  RunResult& result = RunResult::Current();
  PlayerProgress& progress = PlayerProgress::Instance();
  progress.SetCoins(progress.GetCoins() + result.totalCoins);
  result.totalCoins *= 2;
  return true;
}

void GameEndManager::ShowGoldBonusText(const std::string& text, float /*ignored*/,
                                       float /*delaySeconds*/) {
  goldBonusText_ = text;
}

}  // namespace vex

/*
 * Takes a run from its last moment to its results. A crash or a time-up leads to OfferRevive,
 * whose offer continues in Respawn or EndRun; when no offer is made the run ends, and a reached
 * objective goes straight to EndRun. EndRun starts EndSequence, which computes the results, plays
 * the celebration for a won run and then calls GameOver for statistics, gold and the end screen.
 * The outcome travels in RunResult::Current(), so ComputeResults has to come before GameOver.
 */
#include "game/race/run/run_ending.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/anim/tweens.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/services/device.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/data/texts/english_texts.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/pusher.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/run/core_manager.hpp"
#include "game/race/run/objective_tracker.hpp"
#include "game/race/run/run_parts.hpp"
#include "game/race/run/run_points.hpp"
#include "game/race/run/world_bend_animator.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}
const std::string& Key(std::string_view key) {
  return Texts::Get(key);
}
GameMode Mode() {
  return LevelCatalog::Instance().CurrentMode();
}

}  // namespace

RunEnding::RunEnding(CoreManager& run, RunParts& parts, RunPoints& points)
    : run_(run), parts_(parts), points_(points) {}

void RunEnding::BeginRun() {
  runEnded_ = false;
  crashCount_ = 0;
}

// Callers put the rest of the ending into `then`, so it has to run even when the camera or the car
// is absent. It may be empty.
void RunEnding::FlyAway(float duration, std::function<void()> then) {
  IPlayerCar* car = parts_.car.Get();
  if (parts_.camera && car) {
    parts_.camera->GameOver(car->GetSpeed(), duration, std::move(then));
  } else if (then) {
    // Without a camera rig there is nothing to fly: the run goes on at once.
    then();
  }
}

void RunEnding::OnCarCollision(Vector3 /*impact*/, const std::vector<ProbeHit>& /*contacts*/,
                               bool crashed) {
  // Contacts that are not crashes change nothing about the run.
  if (!crashed) return;
  AdAndAnalyticsManager::AppOpenAllowed = false;
  // This flag also halts ObjectiveTracker, so the objective cannot be reached while the crash
  // plays.
  WorldBendAnimator::RunHalted() = true;
  if (!VibrationSetting::IsOff()) Device::Vibrate();
  run_.state_ = RunState::None;
  ++crashCount_;
  parts_.Hud().PlayCrashEffect(nullptr);
  // While this is set OnObjectiveTimeUp returns early, so a timer running out during the crash
  // does not bring up an offer of its own.
  crashSequence_ = true;
  FlyAway(4.f, nullptr);
  // The two delays add up to 1 second before the offer, and the second is started from the
  // callback of the first on the same DelayedAction.
  crashDelay_.Run(run_, 0.8f, [this] {
    crashDelay_.Run(run_, 0.2f, [this] {
      parts_.Hud().ClearCrashEffect(0.f, 0.f, nullptr);
      OfferRevive(true);
      // Cleared only after OfferRevive has called StopClocks, so a time-up raised in the meantime
      // is still ignored.
      crashSequence_ = false;
    });
  });
}

void RunEnding::OnObjectiveTimeUp() {
  if (crashSequence_) return;
  run_.state_ = RunState::None;
  OfferRevive(false);
}

// Stops the clocks and the controls, then either offers to continue or ends the run. TimedMode and
// CarrierMode freeze the run and show the offer at once; the other modes do both in the callback
// of the camera's flight.
void RunEnding::OfferRevive(bool crashed) {
  WorldBendAnimator::RunHalted() = true;
  run_.StopClocks();
  IPlayerCar* car = parts_.car.Get();
  if (car && car->GetBodyCollider()) car->GetBodyCollider()->SetEnabled(true);
  parts_.Hud().HideObjectiveNotices(0, nullptr);
  if (parts_.controls) parts_.controls->SetControlsEnabled(false);
  const int price = 2 * reviveCounter_ - 1;
  const int gold = PlayerProgress::Instance().GetGold();
  const bool timedPlay = Mode() == GameMode::TimedMode || Mode() == GameMode::CarrierMode;
  // While the counter is below 2 the offer appears whatever the player's gold. With the counter at
  // 1 the price is 1, so a player with 0 gold still gets the offer, with notEnoughGold set.
  if (reviveCounter_ < 4 && (gold >= price || reviveCounter_ < 2)) {
    const bool notEnoughGold = gold < price;
    auto decline = [this] { parts_.Hud().CloseContinueOffer([this] { EndRun(); }, 0, 0); };
    if (timedPlay) {
      run_.FreezeRun();
      auto free = [this, crashed] {
        if (!run_.ObjectiveTimer().IsRunning()) {
          // Only a run with no time left gets 30 new seconds; one that crashed with 12 seconds
          // remaining skips this step.
          if (run_.ObjectiveTimer().Remaining() <= 0.f) run_.ObjectiveTimer().SetDuration(30.f);
          run_.ObjectiveTimer().Begin(run_);
        }
        if (!run_.RunClock().IsRunning()) run_.RunClock().Begin(run_);
        Respawn(crashed);
        parts_.Hud().ShowMainObjective(1, nullptr);
      };
      parts_.Hud().ShowContinueOffer(run_.ObjectiveTimer().Remaining() <= 0.f, price, notEnoughGold,
                                     nullptr, decline, free);
    } else {
      // The locals are captured by value because the callback can run after this method has
      // returned.
      FlyAway(0.f, [this, price, notEnoughGold, decline] {
        run_.FreezeRun();
        parts_.Hud().ClearCrashEffect(0.f, 0.f, nullptr);
        parts_.Hud().ShowContinueOffer(run_.ObjectiveTimer().Remaining() <= 0.f, price,
                                       notEnoughGold, nullptr, decline, [this] { Respawn(true); });
      });
    }
    return;
  }
  if (timedPlay) {
    EndRun();
  } else {
    FlyAway(1.2f, [this] {
      run_.FreezeRun();
      parts_.Hud().ClearCrashEffect(0.f, 0.f, nullptr);
      EndRun();
    });
  }
}

// Puts the car back on the road once the traffic around it is cleared. After a crash it is moved
// to a fixed x and races on at once; after a time-up it keeps its place and goes through the
// countdown. A run that has already ended is not revived.
void RunEnding::Respawn(bool crashed) {
  if (runEnded_ || !parts_.carObject || !parts_.traffic) return;
  Transform& transform = parts_.carObject->GetTransform();
  Vector3 position = transform.GetPosition();
  const bool dualLine = LevelCatalog::Instance().CurrentLaneLayout() == LaneLayout::DualLine;
  if (crashed) {
    static constexpr std::array<int, 2> kSingle{2, 3};
    static constexpr std::array<int, 3> kDual{1, 2, 3};
    if (dualLine) {
      // The clearing uses the place of the crash, because position.x is overwritten only
      // afterwards.
      parts_.traffic->ClearAround(position.x, position.y, position.z, kDual, 25, 15);
    } else {
      parts_.traffic->ClearAround(position.x, position.y, position.z, kSingle, 25, 15);
    }
    position.x = 1.67f;
    transform.SetPosition(position);
    parts_.car->ResetMotionWithFade(true);
  } else {
    const float x = position.x;
    std::array<int, 3> lanes{};
    std::size_t count = 0;
    auto use = [&](std::initializer_list<int> set) {
      for (int lane : set) lanes[count++] = lane;
    };
    // The outer limits are tested first, since an x of 3 is also above 1.17. An x of 3 clears
    // lanes 2 and 3, 1.5 clears 1 to 3, 0 clears 1 and 2, and -1.5 clears 0 to 2.
    if (x > 2.17f) {
      use({2, 3});
    } else if (x < -2.17f) {
      use({0, 1});
    } else if (x > 1.17f) {
      use({1, 2, 3});
    } else if (x < -1.17f) {
      use({0, 1, 2});
    } else {
      use({1, 2});
    }
    // Only the first `count` entries are passed on; with two lanes in use the third entry is still
    // 0 and would be read as lane 0.
    parts_.traffic->ClearAround(position.x, position.y, position.z,
                                std::span<const int>(lanes.data(), count), 100, 15);
  }
  // A combo from before the interruption does not carry on after it.
  points_.BreakCombo();
  parts_.Hud().ClearCrashEffect(0.f, 0.f, nullptr);
  run_.SetCameraView(PlayerProgress::Instance().GetCameraView());
  if (crashed) {
    run_.StartRacing();
  } else {
    run_.BeginCountdownPhase();
  }
}

// The bonus flag is not needed here, as GameOver asks the tracker for it.
void RunEnding::OnObjectiveFinished(bool /*bonus*/) {
  parts_.Hud().HideObjectiveNotices(0, nullptr);
  if (parts_.controls) parts_.controls->SetControlsEnabled(false);
  EndRun();
}

void RunEnding::EndRun() {
  // On an inactive run object no end sequence starts, and so no results follow.
  if (!run_.GetGameObject().IsActiveInHierarchy()) return;
  run_.StartRoutine(EndSequence());
}

std::string RunEnding::ResultTitle() const {
  const EnglishTexts& english = EnglishTexts::GetOrCreate();
  // These modes are answered before the objective timer is looked at, so a timer at 0 cannot turn
  // their title into the time-up one.
  if (Mode() == GameMode::EndlessMode || Mode() == GameMode::FREEWorld) {
    return english.GameOverTitle();
  }
  if (Mode() == GameMode::CarrierMode && parts_.tracker && parts_.tracker->IsReached()) {
    return english.Completed();
  }
  return run_.ObjectiveTimer().Remaining() <= 0.f ? english.TimeUpTitle() : english.GameOverTitle();
}

// All the waits lie in the celebration, so a run that is not won goes from ComputeResults to
// GameOver without a pause. In a won run the order of the steps sets what the player sees: car
// coasting, view change, banner, results.
Routine RunEnding::EndSequence() {
  ComputeResults();
  RunResult& result = RunResult::Current();
  result.resultTitle = ResultTitle();
  result.won = Mode() == GameMode::CarrierMode && parts_.tracker && parts_.tracker->IsReached();
  if (result.won) {
    celebrated_ = true;
    if (parts_.traffic) {
      for (TrafficCar* car : parts_.traffic->ActiveCars()) car->HideBody();
    }
    for (const Ref<GameObject>& hidden :
         {run_.celebrationObjectA, run_.celebrationObjectB, run_.nitroButtonHolder}) {
      if (hidden) hidden->SetActive(false);
    }
    if (GameObject* props = GameObject::Find(Key(RaceTexts::kFinishProps))) {
      // Overtake and point objectives end wherever the car happens to be, so the props are brought
      // to its z. Distance objectives leave them in place.
      if (parts_.level && (parts_.level->objective == ObjectiveType::OvertakeChallenge ||
                           parts_.level->objective == ObjectiveType::PointZone)) {
        props->GetTransform().SetPosition(
            Vector3{0.f, 0.f, parts_.carObject->GetTransform().GetPosition().z});
        // The first two children are hidden for these objectives only, while the third is shown
        // for every won run. The bounds cope with props that have fewer children.
        for (std::size_t i = 0; i < std::min<std::size_t>(2, props->ChildCount()); ++i) {
          props->GetChild(i)->SetActive(false);
        }
      }
      if (props->ChildCount() > 2) props->GetChild(2)->SetActive(true);
    }
    // The exterior view is forced for the celebration; the player's top-camera choice is kept
    // aside once and put back when the celebration is over.
    savedTopCamera_ = Store().GetInt(Key(RaceTexts::kTopCameraKey));
    topCameraSaved_ = true;
    if (RunEndScreens* results = RunEndScreens::Current()) results->CueWin();
    // Started as a routine of its own, so the car slows down while the waits below go on.
    run_.StartRoutine(CoastToStop());
    co_await WaitSeconds{2.f};
    Time::SetTimeScale(1.f);
    if (parts_.carObject) {
      for (Collider* collider : parts_.carObject->GetComponentsInChildren<Collider>(true)) {
        collider->SetEnabled(false);
      }
    }
    if (parts_.camera && PlayerProgress::Instance().GetCameraView() != 2) {
      Store().SetInt(Key(RaceTexts::kTopCameraKey), 0);
      run_.SetCameraView(2);
    }
    // The level-complete banner flies in from the left, holds a second and flies out right.
    SlideCompletePopup(-CoreManager::kCompletePopupOffX, 0.01f);
    // The banner is moved off to the left while still hidden and activated only after that move's
    // time has passed, so it does not flash at its old place.
    co_await WaitSeconds{0.01f};
    if (run_.completePopup) run_.completePopup->SetActive(true);
    SlideCompletePopup(0.f, CoreManager::kCompletePopupSlideSeconds);
    co_await WaitSeconds{CoreManager::kCompletePopupSlideSeconds};
    co_await WaitSeconds{1.f};
    SlideCompletePopup(CoreManager::kCompletePopupOffX, CoreManager::kCompletePopupSlideSeconds);
    co_await WaitSeconds{CoreManager::kCompletePopupSlideSeconds};
    if (run_.completePopup) run_.completePopup->SetActive(false);
    if (topCameraSaved_) Store().SetInt(Key(RaceTexts::kTopCameraKey), savedTopCamera_);
  }
  // Comes after the celebration, so the end screen does not cover it, and before the time scale
  // drops to 0.
  GameOver();
  Time::SetTimeScale(0.f);
  run_.FreezeRun();
}

// A banner with a RectTransform is moved by its anchor, any other by its local x.
void RunEnding::SlideCompletePopup(float x, float seconds) {
  GameObject* popup = run_.completePopup.Get();
  if (!popup) return;
  if (auto* rect = popup->GetComponent<RectTransform>()) {
    Tweens::AnchorPosX(*rect, x, seconds).ReplaceOthers();
  } else {
    Tweens::LocalMoveX(popup->GetTransform(), x, seconds).ReplaceOthers();
  }
}

Routine RunEnding::CoastToStop() {
  auto* pusher = dynamic_cast<IPusher*>(parts_.car.Get());
  // `pusher` is a raw pointer to the car, so the Ref is tested before each use in case the car
  // went away between frames. A speed of 30 falls by 20 a second and reaches 0 after 1.5 seconds;
  // the clamp to 0 ends the loop.
  while (pusher && parts_.car && pusher->GetSpeed() > 0.f) {
    pusher->SetSpeed(std::max(0.f, pusher->GetSpeed() - 20.f * Time::DeltaTime()));
    co_await NextFrame{};
  }
  // A car that is no IPusher skips the slowing and is just disabled.
  if (auto* component = dynamic_cast<Behaviour*>(parts_.car.Get())) component->SetEnabled(false);
}

// Credits the level's gold, or 0 without a level. The sum saturates, so a very large balance stays
// at the limit instead of wrapping to a negative one.
void RunEnding::GoldAward() {
  const int gold = parts_.level ? parts_.level->goldReward : 0;
  PlayerProgress& progress = PlayerProgress::Instance();
  progress.SetGold(Mathf::SaturatingAdd(progress.GetGold(), gold));
  AdAndAnalyticsManager::EarnVirtualCurrency(Key(DataTexts::kCurrencyGold), gold,
                                             Key(RaceTexts::kGoldItemType),
                                             Key(RaceTexts::kLevelItem));
  RunResult::Current().goldCredited = gold;
  parts_.Hud().ShowEndBonus(fmt::format("{}", gold), 0.05f, 2.8f);
}

void RunEnding::ShowResults(int first, int won) {
  // The state becomes Finished only when the end screen calls back, while runFinished is raised
  // right after the request to show it.
  parts_.Hud().ShowEndScreen(first, first, 0, [this] { run_.state_ = RunState::Finished; });
  run_.runFinished.Raise(won != 0);
}

void RunEnding::GameOver() {
  run_.state_ = RunState::None;
  // Rewards and statistics are given once per run: a second call stops here until BeginRun clears
  // the flag.
  if (runEnded_) return;
  runEnded_ = true;
  RunResult& result = RunResult::Current();
  switch (Mode()) {
    case GameMode::TimedMode:
      result.resultTitle = ResultTitle();
      RecordStats();
      GoldAward();
      ShowResults(0, 0);
      break;
    case GameMode::CarrierMode:
      result.levelNumber = parts_.level ? parts_.level->number : 0;
      if (parts_.tracker && parts_.tracker->IsReached() && parts_.level) {
        result.resultTitle = EnglishTexts::GetOrCreate().Completed();
        result.won = true;
        PlayerProgress::Instance().CompleteCareerLevel(*parts_.level);
        // The gold comes before RecordStats, which reads the goldCredited that GoldAward writes.
        if (parts_.tracker->HasBonus()) GoldAward();
        RecordStats();
        ShowResults(1, 1);
      } else {
        result.resultTitle = ResultTitle();
        RecordStats();
        ShowResults(1, 0);
      }
      break;
    default:
      result.resultTitle = EnglishTexts::GetOrCreate().GameOverTitle();
      RecordStats();
      crashDelay_.Run(run_, 0.3f, [this] {
        GoldAward();
        ShowResults(1, 0);
      });
      break;
  }
  RecordBestScore();
}

void RunEnding::ComputeResults() {
  parts_.Hud().ClosePauseThen(nullptr);
  run_.StopClocks();
  IPlayerCar* car = parts_.car.Get();
  // Without a car nothing is computed, and RunResult::Current() keeps its earlier values.
  if (!car) return;
  // From here on collisions no longer reach this listener, which matters because a won car goes on
  // coasting.
  car->Collided().Remove(run_.collisionListener_);
  const LevelCatalog& catalog = LevelCatalog::Instance();
  const bool completed =
      Mode() == GameMode::CarrierMode && parts_.tracker && parts_.tracker->IsReached();
  // IsCompleted is asked before GameOver calls CompleteCareerLevel for this win, so a first win
  // pays coinReward and a repeated one 0.
  const int mission =
      completed && parts_.level && !parts_.level->IsCompleted() ? parts_.level->coinReward : 0;
  RunResult::Compute(RunMeasures{.distanceMeters = car->GetDistance(),
                                 .highSpeedSeconds = car->GetHighSpeedTime(),
                                 .overtakes = car->GetOvertakeCount(),
                                 .oppositeLaneSeconds = car->GetOppositeLaneTime(),
                                 .elapsedSeconds = run_.ElapsedTime()},
                     catalog.CurrentMode(), catalog.CurrentLaneLayout(), catalog.CurrentTimeOfDay(),
                     mission);
  AdAndAnalyticsManager::EarnVirtualCurrency(
      Key(DataTexts::kCurrencyCoin), RunResult::Current().coinsCredited,
      Key(RaceTexts::kCoinItemType),
      Key(completed ? RaceTexts::kLevelCompletedItem : RaceTexts::kRunItem));
}

// Adds the run to the lifetime totals and derives the driver points from them, so AddRun has to
// come first for the points to include this run. FREEWorld runs leave the statistics alone.
void RunEnding::RecordStats() {
  if (Mode() == GameMode::FREEWorld) return;
  IPlayerCar* car = parts_.car.Get();
  if (!car) return;
  RunResult& result = RunResult::Current();
  LifetimeStats& stats = PlayerProgress::Instance().Stats();
  stats.AddRun(FinishedRun{.mode = Mode(),
                           .bestCombo = points_.BestCombo(),
                           .topSpeedKmh = car->GetTopSpeedKmh(),
                           .usedNitro = car->WasNitroUsed(),
                           .durationSeconds = result.elapsedSeconds,
                           .distanceMeters = result.distanceKm * 1000.f,
                           .coins = result.coinsCredited,
                           .gold = result.goldCredited,
                           .overtakes = result.overtakes,
                           .crashes = crashCount_,
                           .reverseDirSeconds = result.oppositeLaneSeconds,
                           .highSpeedSeconds = result.highSpeedSeconds});
  const DriverPointComponents points = ComputeDriverPoints(
      stats.GetTotalDistanceKm(), stats.GetTotalOvertakes(), stats.GetBestCombo(),
      stats.GetTotalReverseDirTime(), stats.GetTotalCoinsEarned(), stats.GetTotalGoldEarned(),
      PlayerProgress::Instance().CareerLevelNumberForPoints());
  result.driverPoints = points.Total;
  // The gain is measured against the stored total, which is replaced only afterwards: 1250 now and
  // 1200 stored give 50.
  result.driverPointGain = Mathf::WrappingSubtract(points.Total, stats.GetLastDriverPoints());
  stats.SetLastDriverPoints(points.Total);
}

// TimedMode and EndlessMode submit the exact score for their mode and lane layout. A career level
// keeps whole points, only when its objective was reached and only when they beat the old result;
// an equal score changes nothing.
void RunEnding::RecordBestScore() {
  const LevelCatalog& catalog = LevelCatalog::Instance();
  const GameMode mode = catalog.CurrentMode();
  if (mode == GameMode::TimedMode || mode == GameMode::EndlessMode) {
    PlayerProgress::Instance().SubmitBestScore(mode, catalog.CurrentLaneLayout(), points_.Exact());
  } else if (mode == GameMode::CarrierMode && parts_.tracker && parts_.tracker->IsReached() &&
             parts_.level) {
    const int p = points_.Points();
    if (p > parts_.level->BestResult()) parts_.level->SetBestResult(p);
  }
}

}  // namespace vex

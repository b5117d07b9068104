// The run manager's second half: crashes, revives, the end of the run and its results.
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
#include "game/race/run/world_bend_animator.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

// Carries a run from a crash or an expired clock to either a respawn or the results screen. A
// crash or time-up leads to OfferRevive, which either shows a continue offer, whose answer goes to
// Respawn or EndRun, or ends the run directly. EndRun starts EndSequence, which computes the
// results first, plays the celebration for a won career level and then calls GameOver to give
// rewards, record statistics and open the end screen. The steps pass data through the shared
// RunResult::Current(), so their order matters: results are computed before statistics read them.
// runEnded_ closes the path: once it is set, GameOver does no more work and Respawn refuses.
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

// The rest of a caller's flow lives in the callback, so it has to run on both branches; an empty
// callback is allowed and simply skipped when there is no rig.
void CoreManager::FlyAway(float duration, std::function<void()> then) {
  IPlayerCar* car = car_.Get();
  if (camera_ && car) {
    camera_->GameOver(car->GetSpeed(), duration, std::move(then));
  } else if (then) {
    // Without a camera rig there is nothing to fly: the run goes on at once.
    then();
  }
}

// Contacts that are not crashes leave the run untouched. A crash takes the state out of racing at
// once, but the revive offer comes only after two chained delays, 0.8 s and then 0.2 s, so the
// effect shows for about a second.
void CoreManager::OnCarCollision(Vector3 /*impact*/, const std::vector<ProbeHit>& /*contacts*/,
                                 bool crashed) {
  if (!crashed) return;
  AdAndAnalyticsManager::AppOpenAllowed = false;
  WorldBendAnimator::RunHalted() = true;
  if (!VibrationSetting::IsOff()) Device::Vibrate();
  state_ = RunState::None;
  ++crashCount_;
  Hud().PlayCrashEffect(nullptr);
  // Stays set until the revive offer has been made, so that a clock running out in that second is
  // ignored by OnObjectiveTimeUp and cannot make a second offer for the same moment.
  crashSequence_ = true;
  FlyAway(4.f, nullptr);
  crashDelay_.Run(*this, 0.8f, [this] {
    crashDelay_.Run(*this, 0.2f, [this] {
      Hud().ClearCrashEffect(0.f, 0.f, nullptr);
      OfferRevive(true);
      crashSequence_ = false;
    });
  });
}

void CoreManager::OnObjectiveTimeUp() {
  if (crashSequence_) return;
  state_ = RunState::None;
  OfferRevive(false);
}

// Stops the clocks and the controls first, then decides between a continue offer and the end of
// the run. The crashed flag matters to the respawn only in the timed and career modes; elsewhere
// the respawn is always the crash kind.
void CoreManager::OfferRevive(bool crashed) {
  WorldBendAnimator::RunHalted() = true;
  StopClocks();
  IPlayerCar* car = car_.Get();
  if (car && car->GetBodyCollider()) car->GetBodyCollider()->SetEnabled(true);
  Hud().HideObjectiveNotices(0, nullptr);
  if (controls_) controls_->SetControlsEnabled(false);
  // The price grows by two with each step of the counter: 1 gives 1 gold, 2 gives 3, 3 gives 5.
  const int price = 2 * reviveCounter_ - 1;
  const int gold = PlayerProgress::Instance().GetGold();
  const bool timedPlay = Mode() == GameMode::TimedMode || Mode() == GameMode::CarrierMode;
  // At a counter below 2 the offer appears even when the player cannot pay, with notEnoughGold
  // telling the HUD so. At 2 and 3 the gold must cover the price: with counter 2 and 2 gold the
  // price is 3, so the run ends. From 4 on there is no offer.
  if (reviveCounter_ < 4 && (gold >= price || reviveCounter_ < 2)) {
    const bool notEnoughGold = gold < price;
    auto decline = [this] { Hud().CloseContinueOffer([this] { EndRun(); }, 0, 0); };
    if (timedPlay) {
      FreezeRun();
      // Clocks have to run again before the car returns. An objective clock with nothing left gets
      // 30 seconds, otherwise the continued run would be out of time at once; a clock with time
      // left keeps it. The IsRunning checks avoid beginning a clock that already runs.
      auto free = [this, crashed] {
        if (!objectiveTimer_.IsRunning()) {
          if (objectiveTimer_.Remaining() <= 0.f) objectiveTimer_.SetDuration(30.f);
          objectiveTimer_.Begin(*this);
        }
        if (!runClock_.IsRunning()) runClock_.Begin(*this);
        Respawn(crashed);
        Hud().ShowMainObjective(1, nullptr);
      };
      Hud().ShowContinueOffer(objectiveTimer_.Remaining() <= 0.f, price, notEnoughGold, nullptr,
                              decline, free);
    } else {
      FlyAway(0.f, [this, price, notEnoughGold, decline] {
        FreezeRun();
        Hud().ClearCrashEffect(0.f, 0.f, nullptr);
        Hud().ShowContinueOffer(objectiveTimer_.Remaining() <= 0.f, price, notEnoughGold, nullptr,
                                decline, [this] { Respawn(true); });
      });
    }
    return;
  }
  if (timedPlay) {
    EndRun();
  } else {
    FlyAway(1.2f, [this] {
      FreezeRun();
      Hud().ClearCrashEffect(0.f, 0.f, nullptr);
      EndRun();
    });
  }
}

// Clears traffic around the car, resets the combo and camera and resumes play. After a crash the
// car is moved to a fixed x and racing starts straight away; after a time-up it stays where it is
// and a countdown comes first. Does nothing once the run has ended, or without a car object or
// traffic.
void CoreManager::Respawn(bool crashed) {
  if (runEnded_ || !carObject_ || !traffic_) return;
  Transform& transform = carObject_->GetTransform();
  Vector3 position = transform.GetPosition();
  const bool dualLine = LevelCatalog::Instance().CurrentLaneLayout() == LaneLayout::DualLine;
  if (crashed) {
    static constexpr std::array<int, 2> kSingle{2, 3};
    static constexpr std::array<int, 3> kDual{1, 2, 3};
    if (dualLine) {
      // The clearing uses the position where the car crashed, because x is changed only
      // afterwards.
      traffic_->ClearAround(position.x, position.y, position.z, kDual, 25, 15);
    } else {
      traffic_->ClearAround(position.x, position.y, position.z, kSingle, 25, 15);
    }
    position.x = 1.67f;
    transform.SetPosition(position);
    car_->ResetMotionWithFade(true);
  } else {
    const float x = position.x;
    std::array<int, 3> lanes{};
    std::size_t count = 0;
    auto use = [&](std::initializer_list<int> set) {
      for (int lane : set) lanes[count++] = lane;
    };
    // The outer limits are tested before the inner ones, since an x of 3 would pass both. Near a
    // lane border the set widens to three lanes: x = 1.5 is above 1.17 but not above 2.17 and
    // gives 1, 2 and 3, while x = 0 gives 1 and 2.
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
    // The span is cut to count because the array is zero-filled: with two lanes chosen, the unused
    // third entry would otherwise name lane 0.
    traffic_->ClearAround(position.x, position.y, position.z,
                          std::span<const int>(lanes.data(), count), 100, 15);
  }
  comboTimer_.Restore();
  comboCount_ = 0;
  Hud().ClearCrashEffect(0.f, 0.f, nullptr);
  SetCameraView(PlayerProgress::Instance().GetCameraView());
  if (crashed) {
    StartRacing();
  } else {
    BeginCountdownPhase();
  }
}

// The bonus flag is not needed here; GameOver asks the tracker itself whether the bonus was
// earned.
void CoreManager::OnObjectiveFinished(bool /*bonus*/) {
  Hud().HideObjectiveNotices(0, nullptr);
  if (controls_) controls_->SetControlsEnabled(false);
  EndRun();
}

// Returns without waiting: the results are produced by the routine. On an inactive object nothing
// is started, so no results open either.
void CoreManager::EndRun() {
  if (!GetGameObject().IsActiveInHierarchy()) return;
  StartRoutine(EndSequence());
}

// The order of the tests decides the title. Endless and free play get the game-over title whatever
// the clock says, and a reached career objective wins over an expired clock. Only the remaining
// cases look at the time left.
std::string CoreManager::ResultTitle() const {
  const EnglishTexts& english = EnglishTexts::GetOrCreate();
  if (Mode() == GameMode::EndlessMode || Mode() == GameMode::FREEWorld) {
    return english.GameOverTitle();
  }
  if (Mode() == GameMode::CarrierMode && tracker_ && tracker_->IsReached()) {
    return english.Completed();
  }
  return objectiveTimer_.Remaining() <= 0.f ? english.TimeUpTitle() : english.GameOverTitle();
}

Routine CoreManager::EndSequence() {
  // Has to come first: it fills the RunResult that the title, the won flag and later the
  // statistics are written to or read from.
  ComputeResults();
  RunResult& result = RunResult::Current();
  result.resultTitle = ResultTitle();
  result.won = Mode() == GameMode::CarrierMode && tracker_ && tracker_->IsReached();
  if (result.won) {
    celebrated_ = true;
    if (traffic_) {
      for (TrafficCar* car : traffic_->ActiveCars()) car->HideBody();
    }
    for (const Ref<GameObject>& hidden :
         {celebrationObjectA, celebrationObjectB, nitroButtonHolder}) {
      if (hidden) hidden->SetActive(false);
    }
    if (GameObject* props = GameObject::Find(Key(RaceTexts::kFinishProps))) {
      // These two objectives bring the finish props to the car's own z, with x and y at zero, and
      // hide their first two children. The third child is shown for every objective, if it exists.
      if (level_ && (level_->objective == ObjectiveType::OvertakeChallenge ||
                     level_->objective == ObjectiveType::PointZone)) {
        props->GetTransform().SetPosition(
            Vector3{0.f, 0.f, carObject_->GetTransform().GetPosition().z});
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
    // Runs as a routine of its own beside this one, so the car slows down while the celebration
    // continues.
    StartRoutine(CoastToStop());
    co_await WaitSeconds{2.f};
    Time::SetTimeScale(1.f);
    if (carObject_) {
      for (Collider* collider : carObject_->GetComponentsInChildren<Collider>(true)) {
        collider->SetEnabled(false);
      }
    }
    if (camera_ && PlayerProgress::Instance().GetCameraView() != 2) {
      Store().SetInt(Key(RaceTexts::kTopCameraKey), 0);
      SetCameraView(2);
    }
    // The level-complete banner flies in from the left, holds a second and flies out right.
    SlideCompletePopup(-kCompletePopupOffX, 0.01f);
    // Lets the very short move to the left edge finish before the popup is activated, so it is not
    // seen at its earlier place.
    co_await WaitSeconds{0.01f};
    if (completePopup) completePopup->SetActive(true);
    SlideCompletePopup(0.f, kCompletePopupSlideSeconds);
    co_await WaitSeconds{kCompletePopupSlideSeconds};
    co_await WaitSeconds{1.f};
    SlideCompletePopup(kCompletePopupOffX, kCompletePopupSlideSeconds);
    co_await WaitSeconds{kCompletePopupSlideSeconds};
    if (completePopup) completePopup->SetActive(false);
    if (topCameraSaved_) Store().SetInt(Key(RaceTexts::kTopCameraKey), savedTopCamera_);
  }
  GameOver();
  Time::SetTimeScale(0.f);
  FreezeRun();
}

void CoreManager::SlideCompletePopup(float x, float seconds) {
  GameObject* popup = completePopup.Get();
  if (!popup) return;
  if (auto* rect = popup->GetComponent<RectTransform>()) {
    Tweens::AnchorPosX(*rect, x, seconds).ReplaceOthers();
  } else {
    Tweens::LocalMoveX(popup->GetTransform(), x, seconds).ReplaceOthers();
  }
}

// Takes 20 off the speed per second, clamped at zero, so a speed of 40 needs about two seconds.
// The car reference is tested again every frame because the car may disappear between frames. A
// car that is not an IPusher skips the loop and is disabled at once.
Routine CoreManager::CoastToStop() {
  auto* pusher = dynamic_cast<IPusher*>(car_.Get());
  while (pusher && car_ && pusher->GetSpeed() > 0.f) {
    pusher->SetSpeed(std::max(0.f, pusher->GetSpeed() - 20.f * Time::DeltaTime()));
    co_await NextFrame{};
  }
  if (auto* component = dynamic_cast<Behaviour*>(car_.Get())) component->SetEnabled(false);
}

// Without a level the reward is 0, yet the result and the HUD are still updated with that amount.
void CoreManager::GoldAward() {
  const int gold = level_ ? level_->goldReward : 0;
  PlayerProgress& progress = PlayerProgress::Instance();
  progress.SetGold(Mathf::SaturatingAdd(progress.GetGold(), gold));
  AdAndAnalyticsManager::EarnVirtualCurrency(Key(DataTexts::kCurrencyGold), gold,
                                             Key(RaceTexts::kGoldItemType),
                                             Key(RaceTexts::kLevelItem));
  RunResult::Current().goldCredited = gold;
  Hud().ShowEndBonus(fmt::format("{}", gold), 0.05f, 2.8f);
}

// The event is raised immediately, while the state becomes Finished only when the HUD calls back.
// Listeners to runFinished must therefore not expect the Finished state yet.
void CoreManager::ShowResults(int first, int won) {
  Hud().ShowEndScreen(first, first, 0, [this] { state_ = RunState::Finished; });
  runFinished.Raise(won != 0);
}

void CoreManager::GameOver() {
  state_ = RunState::None;
  if (runEnded_) return;
  // Set before any reward is given, so a second call cannot pay out or record again. It also
  // blocks a late Respawn.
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
      result.levelNumber = level_ ? level_->number : 0;
      if (tracker_ && tracker_->IsReached() && level_) {
        result.resultTitle = EnglishTexts::GetOrCreate().Completed();
        result.won = true;
        PlayerProgress::Instance().CompleteCareerLevel(*level_);
        // The gold comes before RecordStats, which copies goldCredited into the statistics of this
        // run.
        if (tracker_->HasBonus()) GoldAward();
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
      crashDelay_.Run(*this, 0.3f, [this] {
        GoldAward();
        ShowResults(1, 0);
      });
      break;
  }
  RecordBestScore();
}

void CoreManager::ComputeResults() {
  Hud().ClosePauseThen(nullptr);
  StopClocks();
  IPlayerCar* car = car_.Get();
  if (!car) return;
  // From here on the car's collisions no longer reach the manager, so a contact during the
  // celebration cannot count as a crash.
  car->Collided().Remove(collisionListener_);
  const LevelCatalog& catalog = LevelCatalog::Instance();
  const bool completed = Mode() == GameMode::CarrierMode && tracker_ && tracker_->IsReached();
  // The coin reward is paid only for the first completion. This works because GameOver marks the
  // level as completed later; marking it earlier would make the reward 0.
  const int mission = completed && level_ && !level_->IsCompleted() ? level_->coinReward : 0;
  RunResult::Compute(RunMeasures{.distanceMeters = car->GetDistance(),
                                 .highSpeedSeconds = car->GetHighSpeedTime(),
                                 .overtakes = car->GetOvertakeCount(),
                                 .oppositeLaneSeconds = car->GetOppositeLaneTime(),
                                 .elapsedSeconds = ElapsedTime()},
                     catalog.CurrentMode(), catalog.CurrentLaneLayout(), catalog.CurrentTimeOfDay(),
                     mission);
  AdAndAnalyticsManager::EarnVirtualCurrency(
      Key(DataTexts::kCurrencyCoin), RunResult::Current().coinsCredited,
      Key(RaceTexts::kCoinItemType),
      Key(completed ? RaceTexts::kLevelCompletedItem : RaceTexts::kRunItem));
}

// Adds the run to the lifetime totals and derives the driver points from them. Free play is left
// out, as is a run without a car.
void CoreManager::RecordStats() {
  if (Mode() == GameMode::FREEWorld) return;
  IPlayerCar* car = car_.Get();
  if (!car) return;
  RunResult& result = RunResult::Current();
  LifetimeStats& stats = PlayerProgress::Instance().Stats();
  stats.AddRun(FinishedRun{.mode = Mode(),
                           .bestCombo = bestCombo_,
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
  // Computed after AddRun, so the totals already include this run.
  const DriverPointComponents points = ComputeDriverPoints(
      stats.GetTotalDistanceKm(), stats.GetTotalOvertakes(), stats.GetBestCombo(),
      stats.GetTotalReverseDirTime(), stats.GetTotalCoinsEarned(), stats.GetTotalGoldEarned(),
      PlayerProgress::Instance().CareerLevelNumberForPoints());
  result.driverPoints = points.Total;
  // The gain is measured against the previous total, which must be read before it is overwritten:
  // 120 points after 100 give a gain of 20.
  result.driverPointGain = Mathf::WrappingSubtract(points.Total, stats.GetLastDriverPoints());
  stats.SetLastDriverPoints(points.Total);
}

// Timed and endless scores are submitted per lane layout. A career level keeps its own best,
// replaced only by a strictly higher score and only when the objective was reached; free play
// records nothing.
void CoreManager::RecordBestScore() {
  const LevelCatalog& catalog = LevelCatalog::Instance();
  const GameMode mode = catalog.CurrentMode();
  if (mode == GameMode::TimedMode || mode == GameMode::EndlessMode) {
    PlayerProgress::Instance().SubmitBestScore(mode, catalog.CurrentLaneLayout(), points_);
  } else if (mode == GameMode::CarrierMode && tracker_ && tracker_->IsReached() && level_) {
    const int p = Points();
    if (p > level_->BestResult()) level_->SetBestResult(p);
  }
}

}  // namespace vex

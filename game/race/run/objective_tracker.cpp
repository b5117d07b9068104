/*
 * Follows one level objective from BeginObjective, which stores the parts and resets the progress,
 * to Finish, which raises `finished`. In between, UpdateObjective polls distance, points and time,
 * while overtakes are judged when the car raises its event. BeginObjective leaves `paused` as it
 * is, so nothing is judged until it is cleared from outside, and Finish sets it again.
 */
#include "game/race/run/objective_tracker.hpp"

#include "game/data/catalog/level_definition.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/data/texts/level_description.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/common/run_status.hpp"
#include "game/race/common/run_timer.hpp"
#include "game/race/run/world_bend_animator.hpp"

namespace vex {

void ObjectiveTracker::BeginObjective(ObjectiveDisplay* display, LevelDefinition& level,
                                      RunTimer& objectiveTimer, IPlayerCar& car, RunStatus& run,
                                      int distance) {
  distance_ = distance;
  display_ = display;
  level_ = &level;
  timer_ = &objectiveTimer;
  car_ = &car;
  run_ = &run;
  checkpointIndex_ = 0;
  reached_ = bonus_ = false;
  const std::string description = LevelDescription::Describe(level)[0];
  // A Checkpoint level of 60 seconds starts with 90 on the timer, though the display is told 60.
  timer_->SetDuration(static_cast<float>(level.timeSeconds) +
                      (level.objective == ObjectiveType::Checkpoint ? 30.f : 0.f));
  if (display_) {
    display_->SetUpObjective(false, level.objective, description,
                             LevelCatalog::Instance().selectedCar, distance, level.timeSeconds,
                             level.target);
  }
  if (level.objective == ObjectiveType::OvertakeChallenge) {
    if (display_) display_->UpdateOvertakes(level.target, timer_->Remaining());
    // Removing the old listener first keeps a repeated BeginObjective from handling each overtake
    // twice.
    car.Overtook().Remove(overtakeListener_);
    overtakeListener_ = car.Overtook().Add(this, &ObjectiveTracker::OnOvertakeCounted);
  }
  objective_ = level.objective;
}

bool ObjectiveTracker::Halted() const {
  return paused || WorldBendAnimator::RunHalted() || !level_;
}

void ObjectiveTracker::UpdateObjective() {
  if (Halted()) return;
  const int d = car_->GetDistance();
  const int l = distance_;
  const int t = level_->target;
  const float left = timer_->Remaining();
  switch (objective_) {
    case ObjectiveType::Checkpoint: {
      // With a distance of 500 and a target of 3 the checkpoints lie at 500, 1000 and 1500, and
      // passing the third finishes.
      const int next = l * (checkpointIndex_ + 1);
      if (display_) display_->UpdateCheckpointRace(d, next - d, left);
      if (d > next) {
        if (checkpointIndex_ >= t - 1) {
          Finish();
        } else {
          ++checkpointIndex_;
          // Time left carries over: 12.5 seconds plus a level time of 40 gives 52.5.
          timer_->SetRemaining(timer_->RemainingExact() + level_->timeSeconds);
          if (display_) display_->CheckpointPassed(0.3f, 2.f, level_->timeSeconds);
          checkpointPassed.Raise();
        }
      }
      break;
    }
    case ObjectiveType::TimeLimit:
      if (display_) display_->UpdateTimeLimit(l - d, left);
      if (l - d <= 0) Finish();
      break;
    case ObjectiveType::OvertakeChallenge:
      if (display_) display_->UpdateOvertakes(t - car_->GetOvertakeCount(), left);
      break;
    case ObjectiveType::PointZone: {
      const int remaining = t - run_->Points();
      if (display_) display_->UpdatePoints(remaining, left);
      if (remaining <= 0) Finish();
      break;
    }
  }
}

void ObjectiveTracker::OnOvertakeCounted(bool /*rightSide*/) {
  // The listener stays on the car when a later objective is of another type, so the type is
  // checked here too.
  if (Halted() || objective_ != ObjectiveType::OvertakeChallenge) return;
  if (level_->target - car_->GetOvertakeCount() <= 0) Finish();
}

void ObjectiveTracker::Finish() {
  reached_ = true;
  bonus_ = timer_->Remaining() >= static_cast<float>(level_->bonusSeconds);
  if (bonus_) level_->SetBonus(1);
  // Set before the event is raised, so an update caused by a listener cannot finish the objective
  // twice.
  paused = true;
  finished.Raise(bonus_);
}

}  // namespace vex

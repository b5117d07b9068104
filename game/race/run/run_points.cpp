/*
 * Keeps the score of a run in one float that both speed and overtakes add to, and that Points()
 * turns into a whole number on reading. The combo timer decides whether an overtake continues a
 * combo or starts a new one.
 */
#include "game/race/run/run_points.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_tuning.hpp"

namespace vex {

RunPoints::RunPoints()
    : comboTimer_(RunTuning::comboWindow, Texts::Get(RaceTexts::kComboTimerName), true) {}

void RunPoints::Accumulate(const IPlayerCar& car, const LevelDefinition* level) {
  const float speed = car.GetSpeedKmh();
  const bool opposite = car.GetOppositeLaneStreak() > 0.01f;
  const bool fast = speed > RunTuning::highSpeed;
  const float shown = (opposite ? 2.f : 1.f) * (fast ? 2.f : 1.f);
  if (shown != multiplier_) {
    multiplier_ = shown;
    multiplierListeners_.Raise(static_cast<int>(shown));
  }
  // Differs from the shown multiplier: fast driving in the opposite lane shows 4 but scores 5
  // times the base.
  const float factor = (opposite ? 2.5f : 1.f) * (fast ? 2.f : 1.f);
  const LevelCatalog& catalog = LevelCatalog::Instance();
  if (speed > 70.f) {
    // At 110 km/h the base is 150, which gives 13.5 points a second before the factor, or 8.775 in
    // EndlessMode. At 70 or below nothing is added.
    const float rate = catalog.CurrentMode() == GameMode::EndlessMode ? 2.6e-6f : 4e-6f;
    const float base = speed + 40.f;
    points_ += rate * base * base * base * factor * Time::DeltaTime();
  }
  if (catalog.CurrentMode() == GameMode::CarrierMode && level &&
      level->objective == ObjectiveType::PointZone) {
    points_ = std::clamp(points_, 0.f, static_cast<float>(level->target));
  }
}

// Three overtakes within the combo window add 100, 200 and 300 points; once the timer completes,
// the next one adds 100 again.
int RunPoints::CountOvertake(Behaviour& host) {
  if (comboTimer_.IsRunning()) {
    comboTimer_.Restore();
    ++comboCount_;
  } else {
    comboTimer_.completion = [this] { comboCount_ = 0; };
    comboCount_ = 1;
    comboTimer_.Begin(host);
  }
  bestCombo_ = std::max(bestCombo_, comboCount_);
  const int added = comboCount_ * 100;
  points_ += static_cast<float>(added);
  return added;
}

void RunPoints::BreakCombo() {
  comboTimer_.Restore();
  comboCount_ = 0;
}

int RunPoints::Points() const {
  return Mathf::SaturatingToInt(points_);
}

ListenerId RunPoints::AddMultiplierListener(RunStatus::MultiplierListener listener,
                                            const Object* owner) {
  return multiplierListeners_.Add(owner, std::move(listener));
}

void RunPoints::RemoveMultiplierListener(ListenerId listener) {
  multiplierListeners_.Remove(listener);
}

}  // namespace vex

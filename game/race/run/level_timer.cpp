/*
 * Adds up frame time until a won result shows, and writes it to the HUD text when there is one;
 * the count goes on without a text.
 */
#include "game/race/run/level_timer.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

void LevelTimer::Update() {
  const RunEndScreens* results = RunEndScreens::Current();
  if (results && results->WonShown()) return;
  elapsed_ += Time::DeltaTime();
  if (!timerTxt) return;
  // An elapsed time of 125.7 seconds gives 2 and 5.
  timerTxt->SetText(fmt::format(fmt::runtime(Texts::Get(RaceTexts::kLevelTimerFormat)),
                                Mathf::FloorToInt(elapsed_ / 60.f),
                                Mathf::FloorToInt(std::fmod(elapsed_, 60.f))));
}

}  // namespace vex

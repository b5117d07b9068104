/*
 * Derives the time scale from one process-wide set of named holds: the first Hold saves the
 * running scale, each Hold sets 0, and the Release that empties the set restores the saved scale.
 */
#include "engine/time/pause_reasons.hpp"

#include <set>
#include <string>

#include "engine/time/time.hpp"

namespace vex {
namespace {

struct State {
  // A set, not a counter: holding one reason twice still takes a single Release.
  std::set<std::string, std::less<>> reasons;
  float baseScale = 1.f;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void PauseReasons::Hold(std::string_view reason) {
  State& state = Current();
  // Saved only when nothing is held yet; a second hold would save the first one's 0.
  if (state.reasons.empty()) state.baseScale = Time::TimeScale();
  state.reasons.emplace(reason);
  Time::SetTimeScale(0.f);
}

void PauseReasons::Release(std::string_view reason) {
  State& state = Current();
  const auto found = state.reasons.find(reason);
  if (found == state.reasons.end()) return;
  state.reasons.erase(found);
  if (state.reasons.empty()) Time::SetTimeScale(state.baseScale);
}

bool PauseReasons::IsHeld(std::string_view reason) {
  return Current().reasons.contains(reason);
}

bool PauseReasons::AnyHeld() {
  return !Current().reasons.empty();
}

void PauseReasons::SetBaseScale(float scale) {
  if (AnyHeld()) {
    Current().baseScale = scale;
  } else {
    Time::SetTimeScale(scale);
  }
}

float PauseReasons::BaseScale() {
  return AnyHeld() ? Current().baseScale : Time::TimeScale();
}

}  // namespace vex

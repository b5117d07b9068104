/*
 * Keeps the newest results screen and the blink flag in function-local statics, which are built on
 * first use, so access does not depend on the order of static initialisation; the registered reset
 * empties both.
 */
#include "game/race/run/run_screens.hpp"

#include "engine/core/ref.hpp"
#include "engine/core/static_state.hpp"

namespace vex {
namespace {

Ref<RunEndScreens>& LatestEndScreens() {
  static Ref<RunEndScreens> latest;
  return latest;
}

bool& BlinkPending() {
  static bool pending = false;
  return pending;
}

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    LatestEndScreens() = nullptr;
    BlinkPending() = false;
  });
  return true;
}();

}  // namespace

RunEndScreens* RunEndScreens::Current() {
  return LatestEndScreens().Get();
}

void RunEndScreens::BecomeCurrent() {
  LatestEndScreens() = this;
}

bool& RunEndScreens::ReviveBlinkPending() {
  return BlinkPending();
}

}  // namespace vex

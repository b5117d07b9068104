/*
 * Counts overlapping system screens and tells the application only about the first to come and the
 * last to go. With two up, the first End lowers the count to 1 silently and the second sends the
 * resume.
 */
#include "engine/services/app_interruption.hpp"

#include "engine/core/application.hpp"
#include "engine/core/static_state.hpp"

namespace vex {
namespace {

int& Screens() {
  static int screens = 0;
  return screens;
}

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { Screens() = 0; });
  return true;
}();

}  // namespace

void AppInterruption::Begin() {
  if (++Screens() > 1) return;
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
}

void AppInterruption::End() {
  if (Screens() == 0) return;
  if (--Screens() > 0) return;
  Application::NotifyPause(false);
  Application::NotifyFocus(true);
}

int AppInterruption::Count() {
  return Screens();
}

}  // namespace vex

#include "engine/services/app_interruption.hpp"

#include "engine/core/application.hpp"

namespace vex {

void AppInterruption::Begin() {
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
}

void AppInterruption::End() {
  Application::NotifyPause(false);
  Application::NotifyFocus(true);
}

}  // namespace vex

/*
 * Sets the silenced switch on start; nothing here clears it.
 */
#include "game/menus/log_silencer.hpp"

#include "engine/core/log.hpp"

namespace vex {

void LogSilencer::Start() {
  Log::SetSilenced(true);
}

}  // namespace vex

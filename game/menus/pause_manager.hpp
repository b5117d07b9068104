#pragma once

#include "engine/core/event.hpp"

namespace vex {

// The pause and settings screens' process-wide notifications. Listeners re-read the stored
// values they need; components remove their handlers when they are destroyed.
class PauseManager {
 public:
  static inline Event<> sensitivityChanged;
  static inline Event<> controllerModeChanged;
  static inline Event<> automaticThrottleChanged;
  static inline Event<> gearboxModeChanged;
  // The sound-effect level changed, or sound effects were switched or muted.
  static inline Event<> soundEffectsChanged;
  static inline Event<> mirrorsChanged;
  static inline Event<> unitsChanged;
};

}  // namespace vex

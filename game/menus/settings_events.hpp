#pragma once

#include <string_view>

#include "engine/core/event.hpp"

namespace vex {

// The settings changes that the pause and settings screens announce class-wide. The run, its car,
// its controls and its HUD subscribe and re-read the stored values they need; the screens raise
// them as soon as a new value is stored.
struct SettingsEvents {
  static inline Event<> musicChanged;
  // The sound-effect level changed, or sound effects were switched or muted.
  static inline Event<> soundEffectsChanged;
  static inline Event<> sensitivityChanged;
  static inline Event<> gearboxModeChanged;
  static inline Event<> automaticThrottleChanged;
  static inline Event<> controllerModeChanged;
  static inline Event<> unitsChanged;
  static inline Event<> mirrorsChanged;
  static inline Event<> floatingDashboardChanged;
};

// The vibration switch's stored flag, which the run reads before it shakes the phone: 1 once the
// player turned vibration off; any other value leaves it on.
struct VibrationSetting {
  // The key (in the table of texts) of the stored flag.
  static constexpr std::string_view kOffKey = "key.vibrationOff";
  static bool IsOff();
};

}  // namespace vex

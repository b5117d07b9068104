#pragma once

#include <functional>

#include "engine/core/event.hpp"

namespace vex {

// The stored settings, in the order the settings screen takes them.
struct SettingsValues {
  float musicLevel = 1;
  float soundEffectLevel = 1;
  float sensitivity = 0.5f;
  int language = 0;
  bool automaticGear = true;
  bool automaticThrottle = false;
  int controllerMode = 2;
  int units = 0;
  bool showBlood = false;
  bool showFPS = false;
  bool leftSideTraffic = false;
  bool mirrorsEnabled = false;
  bool floatingDashboard = false;
};

// The seven on/off settings of the settings screen.
enum class SettingsToggle {
  AutomaticGear,
  AutomaticThrottle,
  ShowBlood,
  ShowFPS,
  LeftSideTraffic,
  MirrorsEnabled,
  FloatingDashboard,
};

// The settings screen as the menu connector drives it: it shows the stored settings and tells
// when the player changes one.
class ISettingsView {
 public:
  virtual ~ISettingsView() = default;

  virtual void Initialize(const SettingsValues& values) = 0;
  // Shows the controller mode packed in the stored value with the throttle flag.
  virtual void RefreshControllerMode(int storedControllerMode, bool automaticThrottle) = 0;

  virtual ListenerId AddMusicLevelChanged(std::function<void(float)> handler) = 0;
  virtual ListenerId AddEffectsLevelChanged(std::function<void(float)> handler) = 0;
  virtual ListenerId AddSensitivityChanged(std::function<void(float)> handler) = 0;
  virtual ListenerId AddToggleClicked(SettingsToggle toggle, std::function<void()> handler) = 0;
  virtual ListenerId AddLanguageChosen(std::function<void(int)> handler) = 0;
  virtual ListenerId AddControllerModeChosen(std::function<void(int)> handler) = 0;
  virtual ListenerId AddUnitsChosen(std::function<void(int)> handler) = 0;
  // Removes any handler added above.
  virtual void RemoveHandler(ListenerId id) = 0;
};

}  // namespace vex

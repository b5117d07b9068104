#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/control_layouts.hpp"
#include "game/menus/setting_switch.hpp"
#include "game/menus/settings_events.hpp"

namespace vex {

class SoundEffectsPlayer;

// The settings block of the pause panel: music, effects, steering sensitivity, controller
// choice, automatic throttle, units, blood effect, mirrors, floating dashboard and inverted
// controls. Every change is stored at once and announced through the class-wide settings events
// (SettingsEvents), to which the run's components subscribe.
class PauseManager : public Behaviour {
 public:
  // 0 tilt, 1 left/right buttons, 2 on-screen wheel.
  static inline int controllerMode = 1;

  // Scene fields.
  Ref<Slider> sensitivitySlider;
  Ref<Text> sensitivityText;
  Color onSensitivityColor{1.f, 1.f, 1.f, 1.f};
  Color offSensitivityColor{0.5f, 0.5f, 0.5f, 1.f};
  Ref<GameObject> selectControllerGoButton;
  std::vector<SettingSwitch> throttleToggle = std::vector<SettingSwitch>(2);
  SettingSwitch unitToggle = UnitToggle();
  SettingSwitch bloodToggle;
  SettingSwitch mirrorToggle;
  SettingSwitch dashboardToggle;
  Ref<GameObject> onInvertControls;
  Ref<GameObject> offInvertControls;
  std::vector<Ref<InvertControls>> invertControlsUI;  // by controller mode
  Ref<SoundEffectsPlayer> soundPlayer;

  void Initialize();
  void OnMusicLevelChanged();
  void MusicOff();
  void OnSoundFXLevelChanged();
  void EffectsOff();
  void OnSensitivityLevelChanged();
  void OnControllerModeChanged(int mode);
  void ReapplyControllerMode() { OnControllerModeChanged(controllerMode); }
  void OnAutomaticGearChanged();
  void OnAutomaticThrottleClicked();
  void RefreshAutomaticThrottle();
  void InvertControlsOnClick();
  void RefreshInvert();
  void OnShowBloodClicked();
  void RefreshBlood();
  void OnMirrorsEnabledClicked();
  // Opens the privacy policy in the system's browser.
  void PrivacyPolicy();
  void OnMirrorsChanged() { SettingsEvents::mirrorsChanged.Raise(); }
  void OnFloatingDashboardChaned();
  void OnUnitsChanged();
  void OnUnitsNotChanged();

  // Registers the handlers above by name for the scene builders' buttons.
  static void RegisterHandlers();

 protected:
  void Start() override;

 private:
  void RefreshSensitivityText();
  void ShowControllerMode(int mode);
  void ShowGoButton();
  static SettingSwitch UnitToggle() {
    SettingSwitch toggle;
    toggle.type = SettingSwitch::Type::Unit;
    return toggle;
  }
};

}  // namespace vex

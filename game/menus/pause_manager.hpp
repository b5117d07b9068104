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
#include "game/menus/settings_events.hpp"

namespace vex {

class SoundEffectsPlayer;

// One on/off setting of a settings panel. Only the units toggle changes what it shows: its
// highlight images follow the value.
struct Toggle {
  // A unit toggle and a switch show their on or off images; the others only keep their value.
  enum class Type { None, Unit, Quality, Switch };

  Type type = Type::None;
  bool isTrue = false;
  std::vector<Ref<GameObject>> onImages;
  std::vector<Ref<GameObject>> offImages;

  void Refresh() const {
    if (type != Type::Unit && type != Type::Switch) return;
    for (const Ref<GameObject>& image : onImages) {
      if (GameObject* object = image.Get()) object->SetActive(isTrue);
    }
    for (const Ref<GameObject>& image : offImages) {
      if (GameObject* object = image.Get()) object->SetActive(!isTrue);
    }
  }
};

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
  std::vector<Toggle> throttleToggle = std::vector<Toggle>(2);
  Toggle unitToggle = UnitToggle();
  Toggle bloodToggle;
  Toggle mirrorToggle;
  Toggle dashboardToggle;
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
  static Toggle UnitToggle() {
    Toggle toggle;
    toggle.type = Toggle::Type::Unit;
    return toggle;
  }
};

}  // namespace vex

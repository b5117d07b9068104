#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/data/menu/settings_view.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/setting_switch.hpp"

namespace vex {

// The home menu's settings screen. Its owner (the menu connector) fills it and applies what it
// reports; the inverted-controls switch, shared with the pause panel, it stores itself. After each
// change has been applied the matching settings notification goes out, so a run started next reads
// the new values.
class SettingsControl : public Behaviour, public ISettingsView {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr int kLanguages = 8;
  static constexpr int kControllerModes = 3;

  // Set in the scene.
  Ref<Slider> soundFxLevelSlider;
  Ref<Text> soundFxLevelText;
  Ref<Slider> musicLevelSlider;
  Ref<Text> musicLevelText;
  Ref<Slider> sensitivitySlider;
  Ref<Text> sensitivityText;
  Color onSensitivityColor{1, 1, 1, 1};
  Color offSensitivityColor{0.5f, 0.5f, 0.5f, 1};
  // The switches as the pause panel shows them; the units one shows its value.
  SettingSwitch gearToggle;
  SettingSwitch throttleToggle;
  SettingSwitch unitToggle = UnitToggle();
  SettingSwitch bloodToggle;
  SettingSwitch mirrorToggle;
  SettingSwitch dashboardToggle;
  std::array<Ref<GameObject>, kControllerModes> controllerCards;
  Ref<GameObject> onInvertControls;
  Ref<GameObject> offInvertControls;
  Ref<SoundEffectsPlayer> soundPlayer;

  // Handlers (bound by name in the scene).
  void OnMusicLevelChanged() { Raise(MusicLevel, 1); }
  void MusicOff() { Raise(MusicLevel, 0); }
  void OnSoundFXLevelChanged() { Raise(EffectsLevel, 1); }
  void EffectsOff() { Raise(EffectsLevel, 0); }
  void OnSensitivityChanged();
  void OnControllerTypeChanged(int mode);
  void OnAutomaticGearClicked() {}  // the gearbox is always automatic
  void OnAutomaticThrottleClicked();
  void InvertControlsOnClick();
  void OnShowBloodClicked();
  void OnMirrorsEnabledClicked();
  // Opens the privacy policy in the system's browser.
  void PrivacyPolicy();
  void OnFloatingDahsboardClicked();
  void OnUnitTypeChangedOn() { ChooseUnits(0); }
  void OnUnitTypeChangedOFF() { ChooseUnits(1); }
  void NextLanguage();

  // The controller mode packed in a stored control value (mode × 2 + throttle).
  void SetControllerMode(int storedControllerMode, bool automaticThrottle);
  int ControllerMode() const { return controllerMode_; }
  int Language() const { return language_; }
  static bool InvertedControls();

  // ISettingsView.
  void Initialize(const SettingsValues& values) override;
  void RefreshControllerMode(int storedControllerMode, bool automaticThrottle) override;
  ListenerId AddMusicLevelChanged(std::function<void(float)> handler) override;
  ListenerId AddEffectsLevelChanged(std::function<void(float)> handler) override;
  ListenerId AddSensitivityChanged(std::function<void(float)> handler) override;
  ListenerId AddToggleClicked(SettingsToggle toggle, std::function<void()> handler) override;
  ListenerId AddLanguageChosen(std::function<void(int)> handler) override;
  ListenerId AddControllerModeChosen(std::function<void(int)> handler) override;
  ListenerId AddUnitsChosen(std::function<void(int)> handler) override;
  void RemoveHandler(ListenerId id) override;

 protected:
  void Start() override;

 private:
  enum LevelEvent { MusicLevel, EffectsLevel };
  void Raise(LevelEvent event, float level);
  static SettingSwitch UnitToggle() {
    SettingSwitch toggle;
    toggle.type = SettingSwitch::Type::Unit;
    return toggle;
  }
  void ClickToggle(SettingSwitch& toggle, SettingsToggle which);
  void SetToggle(SettingSwitch& toggle, bool on);
  void ChooseUnits(int units);
  void HighlightController(int mode);
  void RefreshInvertControls();
  void Click();
  // Each event counts its own handler ids: the screen hands out ids of its own for removal.
  template <class... Args, class Handler>
  ListenerId Keep(Event<Args...>& event, Handler handler);

  Event<float> musicLevel_;
  Event<float> effectsLevel_;
  Event<float> sensitivity_;
  std::map<SettingsToggle, Event<>> toggles_;
  Event<int> languageChosen_;
  Event<int> controllerChosen_;
  Event<int> unitsChosen_;
  int controllerMode_ = 0;
  int units_ = 0;
  int language_ = 0;
  std::uint64_t lastHandlerId_ = 0;
  std::map<std::uint64_t, std::function<void()>> removals_;
};

}  // namespace vex

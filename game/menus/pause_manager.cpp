#include "game/menus/pause_manager.hpp"

#include <fmt/format.h>

#include "engine/core/handler_registry.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/pause_texts.hpp"

namespace vex {

namespace {

// The settings events' listeners go with the world they listened in.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    SettingsEvents::musicChanged.Clear();
    SettingsEvents::soundEffectsChanged.Clear();
    SettingsEvents::sensitivityChanged.Clear();
    SettingsEvents::gearboxModeChanged.Clear();
    SettingsEvents::automaticThrottleChanged.Clear();
    SettingsEvents::controllerModeChanged.Clear();
    SettingsEvents::unitsChanged.Clear();
    SettingsEvents::mirrorsChanged.Clear();
    SettingsEvents::floatingDashboardChanged.Clear();
  });
  return true;
}();

}  // namespace
namespace {

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}
int StoredSwitch(std::string_view key) {
  return Store().GetInt(Texts::Get(key), 0);
}
// A toggled stored switch stores 0 when its old value was non-zero and 1 otherwise.
void FlipSwitch(std::string_view key) {
  Store().SetInt(Texts::Get(key), StoredSwitch(key) != 0 ? 0 : 1);
}

}  // namespace

void PauseManager::Start() {
  Initialize();
  RefreshAutomaticThrottle();
  RefreshBlood();
  RefreshInvert();
}

void PauseManager::Initialize() {
  PlayerProgress& progress = PlayerProgress::Instance();
  if (Slider* slider = sensitivitySlider.Get()) {
    slider->SetValueWithoutNotify(DrivingSettings::Sensitivity());
  }
  RefreshSensitivityText();
  const bool throttle = progress.GetAutomaticThrottle();
  for (SettingSwitch& toggle : throttleToggle) {
    toggle.isTrue = throttle;
    toggle.Refresh();
  }
  unitToggle.isTrue = !DrivingSettings::ImperialUnits();
  bloodToggle.isTrue = progress.GetShowBlood();
  mirrorToggle.isTrue = progress.GetMirrorsEnabled();
  dashboardToggle.isTrue = progress.GetFloatingDashboard();
  for (const SettingSwitch* toggle : {&unitToggle, &bloodToggle, &mirrorToggle, &dashboardToggle}) {
    toggle->Refresh();
  }
  const int t = throttleToggle.empty() ? 0 : (throttleToggle[0].isTrue ? 1 : 0);
  controllerMode = (DrivingSettings::ControlValue() - t) / 2;
  ShowControllerMode(controllerMode);
}

void PauseManager::RefreshSensitivityText() {
  Text* text = sensitivityText.Get();
  if (!text) return;
  const float value =
      sensitivitySlider ? sensitivitySlider->Value() : DrivingSettings::Sensitivity();
  text->SetText(
      fmt::format("{}{}", static_cast<int>(value * 100.f), Texts::Get(PauseTexts::kPercentSuffix)));
  text->SetColor(value != 0.f ? onSensitivityColor : offSensitivityColor);
}

void PauseManager::ShowControllerMode(int mode) {
  if (mode < 0 || mode >= static_cast<int>(invertControlsUI.size())) return;
  if (InvertControls* invert = invertControlsUI[mode].Get()) invert->Apply();
}

void PauseManager::ShowGoButton() {
  if (GameObject* button = selectControllerGoButton.Get()) button->SetActive(true);
}

void PauseManager::OnMusicLevelChanged() {
  if (SoundEffectsPlayer* player = soundPlayer.Get()) player->SetMusicVolume(1.f);
  SettingsEvents::musicChanged.Raise();
}

void PauseManager::MusicOff() {
  if (SoundEffectsPlayer* player = soundPlayer.Get()) player->SetMusicVolume(0.f);
  SettingsEvents::musicChanged.Raise();
}

void PauseManager::OnSoundFXLevelChanged() {
  if (SoundEffectsPlayer* player = soundPlayer.Get()) player->SetEffectsVolume(1.f);
  SettingsEvents::soundEffectsChanged.Raise();
}

void PauseManager::EffectsOff() {
  if (SoundEffectsPlayer* player = soundPlayer.Get()) player->SetEffectsVolume(0.f);
  SettingsEvents::soundEffectsChanged.Raise();
}

void PauseManager::OnSensitivityLevelChanged() {
  if (Slider* slider = sensitivitySlider.Get()) {
    PlayerProgress::Instance().SetSensitivity(slider->Value());
  }
  SettingsEvents::sensitivityChanged.Raise();
  RefreshSensitivityText();
}

void PauseManager::OnControllerModeChanged(int mode) {
  controllerMode = mode;
  const bool throttle = PlayerProgress::Instance().GetAutomaticThrottle();
  PlayerProgress::Instance().SetControllerMode(mode * 2 + (throttle ? 1 : 0));
  ShowControllerMode(mode);
  SettingsEvents::controllerModeChanged.Raise();
  ShowGoButton();
}

void PauseManager::OnAutomaticGearChanged() {
  ShowGoButton();
}

void PauseManager::RefreshAutomaticThrottle() {
  const bool on = StoredSwitch(PauseTexts::kAutomaticThrottleKey) != 0;
  PlayerProgress::Instance().SetAutomaticThrottle(on);
  for (SettingSwitch& toggle : throttleToggle) {
    toggle.isTrue = on;
    toggle.Refresh();
  }
  ReapplyControllerMode();
  SettingsEvents::automaticThrottleChanged.Raise();
  ShowGoButton();
}

void PauseManager::OnAutomaticThrottleClicked() {
  if (StoredSwitch(PauseTexts::kAutomaticThrottleKey) != 0) {
    Store().SetInt(Texts::Get(PauseTexts::kAutomaticThrottleKey), 0);
  } else {
    PlayerProgress::Instance().SetAutomaticThrottle(false);
    Store().SetInt(Texts::Get(PauseTexts::kAutomaticThrottleKey), 1);
    ReapplyControllerMode();
    SettingsEvents::automaticThrottleChanged.Raise();
    ShowGoButton();
  }
  RefreshAutomaticThrottle();
}

void PauseManager::InvertControlsOnClick() {
  FlipSwitch(DrivingUiTexts::kInvertControlsKey);
  RefreshInvert();
  ReapplyControllerMode();
}

void PauseManager::RefreshInvert() {
  const bool inverted = StoredSwitch(DrivingUiTexts::kInvertControlsKey) != 0;
  if (GameObject* on = onInvertControls.Get()) on->SetActive(inverted);
  if (GameObject* off = offInvertControls.Get()) off->SetActive(!inverted);
}

void PauseManager::OnShowBloodClicked() {
  bloodToggle.isTrue = !bloodToggle.isTrue;
  FlipSwitch(PauseTexts::kBloodKey);
  RefreshBlood();
}

void PauseManager::RefreshBlood() {
  PlayerProgress::Instance().SetShowBlood(bloodToggle.isTrue);
  bloodToggle.Refresh();
}

void PauseManager::PrivacyPolicy() {
  UrlOpener::Open(AdAndAnalyticsManager::PrivacyPolicyAddress());
}

void PauseManager::OnMirrorsEnabledClicked() {
  mirrorToggle.isTrue = !mirrorToggle.isTrue;
  mirrorToggle.Refresh();
  FlipSwitch(PauseTexts::kMirrorsKey);
  PlayerProgress::Instance().SetMirrorsEnabled(mirrorToggle.isTrue);
  SettingsEvents::mirrorsChanged.Raise();
}

void PauseManager::OnFloatingDashboardChaned() {
  dashboardToggle.isTrue = !dashboardToggle.isTrue;
  dashboardToggle.Refresh();
  PlayerProgress::Instance().SetFloatingDashboard(dashboardToggle.isTrue);
  SettingsEvents::floatingDashboardChanged.Raise();
}

void PauseManager::OnUnitsChanged() {
  unitToggle.isTrue = true;
  unitToggle.Refresh();
  PlayerProgress::Instance().SetUnits(0);
  SettingsEvents::unitsChanged.Raise();
}

void PauseManager::OnUnitsNotChanged() {
  unitToggle.isTrue = false;
  PlayerProgress::Instance().SetUnits(1);
  SettingsEvents::unitsChanged.Raise();
  unitToggle.Refresh();
}

void PauseManager::RegisterHandlers() {
  using P = PauseManager;
  static constexpr std::pair<const char*, void (P::*)()> kHandlers[] = {
      {"OnMusicLevelChanged", &P::OnMusicLevelChanged},
      {"MusicOff", &P::MusicOff},
      {"OnSoundFXLevelChanged", &P::OnSoundFXLevelChanged},
      {"EffectsOff", &P::EffectsOff},
      {"OnSensitivityLevelChanged", &P::OnSensitivityLevelChanged},
      {"ReapplyControllerMode", &P::ReapplyControllerMode},
      {"OnAutomaticGearChanged", &P::OnAutomaticGearChanged},
      {"OnAutomaticThrottleClicked", &P::OnAutomaticThrottleClicked},
      {"InvertControlsOnClick", &P::InvertControlsOnClick},
      {"OnShowBloodClicked", &P::OnShowBloodClicked},
      {"OnMirrorsEnabledClicked", &P::OnMirrorsEnabledClicked},
      {"PrivacyPolicy", &P::PrivacyPolicy},
      {"OnMirrorsChanged", &P::OnMirrorsChanged},
      {"OnFloatingDashboardChaned", &P::OnFloatingDashboardChaned},
      {"OnUnitsChanged", &P::OnUnitsChanged},
      {"OnUnitsNotChanged", &P::OnUnitsNotChanged},
  };
  for (const auto& [name, handler] : kHandlers) {
    HandlerRegistry::Register<P>("PauseManager", name, handler);
  }
  // The controller cards pass their mode as the bound text argument.
  HandlerRegistry::Register("PauseManager", "OnControllerModeChanged",
                            [](Component& target, std::string_view argument) {
                              const int mode = argument.empty() ? 0 : argument.front() - '0';
                              if (mode >= 0 && mode <= 2) {
                                static_cast<PauseManager&>(target).OnControllerModeChanged(mode);
                              }
                            });
}

}  // namespace vex

/*
 * Shows the settings values it is given and turns clicks and slider moves into events. Initialize
 * fills the controls without raising anything. A handler for a user's change typically updates the
 * screen, raises the member event through which the owner stores the value, and then, for some
 * settings, raises the class-wide notification. That order matters, because listeners to the
 * notification may read the stored value. The inverted-controls switch bypasses the events and
 * lives in the key-value store alone. Listeners are added through Keep, which records how to
 * remove each one again.
 */
#include "game/menus/settings_control.hpp"

#include <string>

#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/settings_events.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

std::string Percent(int value) {
  // Callers cast to int first, which cuts off the fraction: a level of 0.756 becomes 75, not 76.
  return std::to_string(value) + Texts::Get(MenuTexts::kPercentSuffix);
}

void SetText(const Ref<Text>& text, std::string value) {
  if (Text* shown = text.Get()) shown->SetText(std::move(value));
}

void SetSlider(const Ref<Slider>& slider, float value) {
  // Moving the slider without its change notification keeps a value set by code from being
  // reported back as a user's change.
  if (Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

bool SettingsControl::InvertedControls() {
  return KeyValueStore::Instance().GetInt(Texts::Get(DrivingUiTexts::kInvertControlsKey)) != 0;
}

void SettingsControl::Start() {
  // Initialize does not cover this switch, so its images are set from the store here.
  RefreshInvertControls();
}

void SettingsControl::Click() {
  if (SoundEffectsPlayer* sounds = soundPlayer.Get()) sounds->PlayButtonSound();
}

void SettingsControl::Initialize(const SettingsValues& values) {
  SetSlider(soundFxLevelSlider, values.soundEffectLevel);
  SetText(soundFxLevelText, Percent(static_cast<int>(values.soundEffectLevel * 100)));
  SetSlider(musicLevelSlider, values.musicLevel);
  SetText(musicLevelText, Percent(static_cast<int>(values.musicLevel * 100)));
  SetSlider(sensitivitySlider, values.sensitivity);
  SetText(sensitivityText, Percent(static_cast<int>(values.sensitivity * 100)));
  SetToggle(gearToggle, true);
  SetToggle(throttleToggle, values.automaticThrottle);
  // Units 0 is the toggle's on state and any other value its off state, matching ChooseUnits.
  SetToggle(unitToggle, values.units == 0);
  SetToggle(bloodToggle, values.showBlood);
  SetToggle(mirrorToggle, values.mirrorsEnabled);
  SetToggle(dashboardToggle, values.floatingDashboard);
  units_ = values.units;
  language_ = values.language;
  // The stored mode also carries the throttle bit, so both values must come from the same state to
  // unpack correctly.
  SetControllerMode(values.controllerMode, values.automaticThrottle);
  HighlightController(controllerMode_);
}

void SettingsControl::SetControllerMode(int storedControllerMode, bool automaticThrottle) {
  // Undoes mode × 2 + throttle: a stored 5 with automatic throttle gives (5 - 1) / 2 = 2, and a
  // stored 2 without it gives 1. If the flag is on but the stored value is 0, -1 / 2 truncates to
  // 0, so the mode stays valid.
  controllerMode_ = (storedControllerMode - (automaticThrottle ? 1 : 0)) / 2;
}

void SettingsControl::RefreshControllerMode(int storedControllerMode, bool automaticThrottle) {
  SetControllerMode(storedControllerMode, automaticThrottle);
  HighlightController(controllerMode_);
}

void SettingsControl::HighlightController(int mode) {
  // An unpacked value can be out of range, for example a stored 6 without throttle gives 3; the
  // cards then stay as they were instead of all going dark.
  if (mode < 0 || mode >= kControllerModes) return;
  for (int i = 0; i < kControllerModes; ++i) {
    Show(controllerCards[static_cast<std::size_t>(i)], i == mode);
  }
}

void SettingsControl::Raise(LevelEvent event, float level) {
  // The owner stores the new level; the screen shows it as it does the stored one.
  const bool music = event == MusicLevel;
  // The control is set here because the level comes from an on or off handler, 1 or 0, and not
  // from the slider's position.
  SetSlider(music ? musicLevelSlider : soundFxLevelSlider, level);
  SetText(music ? musicLevelText : soundFxLevelText, Percent(static_cast<int>(level * 100)));
  (music ? musicLevel_ : effectsLevel_).Raise(level);
  // Only the effects level has a class-wide notification here; a music change reaches just the
  // handlers of musicLevel_.
  if (event == EffectsLevel) SettingsEvents::soundEffectsChanged.Raise();
}

void SettingsControl::OnSensitivityChanged() {
  const Slider* slider = sensitivitySlider.Get();
  if (!slider) return;
  const float value = slider->Value();
  // The owner's handlers get the value before the class-wide notification, which carries none, so
  // its listeners have to find the new value elsewhere.
  sensitivity_.Raise(value);
  SettingsEvents::sensitivityChanged.Raise();
  if (Text* text = sensitivityText.Get()) {
    text->SetText(Percent(static_cast<int>(value * 100)));
    // Only exactly 0 gets the off colour; 0.004 is shown as 0 but keeps the on colour.
    text->SetColor(value != 0 ? onSensitivityColor : offSensitivityColor);
  }
}

void SettingsControl::OnControllerTypeChanged(int mode) {
  // The click sounds even when the mode is then rejected; a rejected mode changes nothing and
  // raises no event.
  Click();
  if (mode < 0 || mode >= kControllerModes) return;
  controllerMode_ = mode;
  controllerChosen_.Raise(mode);
  SettingsEvents::controllerModeChanged.Raise();
  HighlightController(mode);
}

void SettingsControl::SetToggle(SettingSwitch& toggle, bool on) {
  // Refresh reads isTrue, so the value has to be set first. For toggles of type None or Quality it
  // changes no images and only the value is kept.
  toggle.isTrue = on;
  toggle.Refresh();
}

void SettingsControl::ClickToggle(SettingSwitch& toggle, SettingsToggle which) {
  SetToggle(toggle, !toggle.isTrue);
  Click();
  // The event carries no value, only that this toggle was clicked, so a handler must work out the
  // new state itself. Indexing the map creates an empty event on first use, so a toggle without
  // handlers can be raised too.
  toggles_[which].Raise();
}

void SettingsControl::OnAutomaticThrottleClicked() {
  ClickToggle(throttleToggle, SettingsToggle::AutomaticThrottle);
  SettingsEvents::automaticThrottleChanged.Raise();
}

void SettingsControl::InvertControlsOnClick() {
  Click();
  // The new value is worked out from the store and not from the images, so a change made on
  // another screen is flipped correctly. Any nonzero value counts as inverted and becomes 0.
  KeyValueStore::Instance().SetInt(Texts::Get(DrivingUiTexts::kInvertControlsKey),
                                   InvertedControls() ? 0 : 1);
  RefreshInvertControls();
}

void SettingsControl::RefreshInvertControls() {
  const bool inverted = InvertedControls();
  Show(onInvertControls, inverted);
  Show(offInvertControls, !inverted);
}

void SettingsControl::OnShowBloodClicked() {
  ClickToggle(bloodToggle, SettingsToggle::ShowBlood);
}

void SettingsControl::PrivacyPolicy() {
  SoundManager::PlayButtonSound();
  UrlOpener::Open(AdAndAnalyticsManager::PrivacyPolicyAddress());
}

void SettingsControl::OnMirrorsEnabledClicked() {
  ClickToggle(mirrorToggle, SettingsToggle::MirrorsEnabled);
  // Raised after ClickToggle, so the owner's handlers have been called before listeners are told
  // that the mirrors changed.
  SettingsEvents::mirrorsChanged.Raise();
}

void SettingsControl::OnFloatingDahsboardClicked() {
  ClickToggle(dashboardToggle, SettingsToggle::FloatingDashboard);
}

void SettingsControl::ChooseUnits(int units) {
  units_ = units;
  // The toggle is set from the chosen unit, not flipped, so choosing the current unit again leaves
  // it unchanged but still raises unitsChosen_.
  SetToggle(unitToggle, units == 0);
  Click();
  unitsChosen_.Raise(units);
}

void SettingsControl::NextLanguage() {
  // Wraps around after the last of the eight languages: 6 goes to 7, and 7 goes to 0.
  language_ = (language_ + 1) % kLanguages;
  languageChosen_.Raise(language_);
  Click();
}

template <class... Args, class Handler>
ListenerId SettingsControl::Keep(Event<Args...>& event, Handler handler) {
  const ListenerId inner = event.Add(std::move(handler));
  // Counting starts at 1, so 0 is never handed out as an id.
  const ListenerId outer{++lastHandlerId_};
  // The closure holds a reference to the event, so the event must not move while the entry exists.
  // Members of this object stay put, and std::map keeps references to its elements valid when
  // others are inserted, which the events in toggles_ rely on.
  removals_[outer.value] = [&event, inner] { event.Remove(inner); };
  return outer;
}

ListenerId SettingsControl::AddMusicLevelChanged(std::function<void(float)> handler) {
  return Keep(musicLevel_, std::move(handler));
}
ListenerId SettingsControl::AddEffectsLevelChanged(std::function<void(float)> handler) {
  return Keep(effectsLevel_, std::move(handler));
}
ListenerId SettingsControl::AddSensitivityChanged(std::function<void(float)> handler) {
  return Keep(sensitivity_, std::move(handler));
}
ListenerId SettingsControl::AddToggleClicked(SettingsToggle toggle, std::function<void()> handler) {
  return Keep(toggles_[toggle], std::move(handler));
}
ListenerId SettingsControl::AddLanguageChosen(std::function<void(int)> handler) {
  return Keep(languageChosen_, std::move(handler));
}
ListenerId SettingsControl::AddControllerModeChosen(std::function<void(int)> handler) {
  return Keep(controllerChosen_, std::move(handler));
}
ListenerId SettingsControl::AddUnitsChosen(std::function<void(int)> handler) {
  return Keep(unitsChosen_, std::move(handler));
}

void SettingsControl::RemoveHandler(ListenerId id) {
  const auto found = removals_.find(id.value);
  // An unknown or already removed id is ignored, so removing the same handler twice does no harm.
  if (found == removals_.end()) return;
  found->second();
  removals_.erase(found);
}

void SettingsControl::RegisterHandlers() {
  using S = SettingsControl;
  // Scene controls bind by these strings, so each must match the scene's spelling exactly,
  // including OnFloatingDahsboardClicked; renaming only the C++ method leaves the binding intact.
  const char* kSettings = "SettingsControl";
  HandlerRegistry::Register<S>(kSettings, "OnMusicLevelChanged", &S::OnMusicLevelChanged);
  HandlerRegistry::Register<S>(kSettings, "MusicOff", &S::MusicOff);
  HandlerRegistry::Register<S>(kSettings, "OnSoundFXLevelChanged", &S::OnSoundFXLevelChanged);
  HandlerRegistry::Register<S>(kSettings, "EffectsOff", &S::EffectsOff);
  HandlerRegistry::Register<S>(kSettings, "OnSensitivityChanged", &S::OnSensitivityChanged);
  HandlerRegistry::Register<S>(kSettings, "OnControllerTypeChanged", &S::OnControllerTypeChanged);
  HandlerRegistry::Register<S>(kSettings, "OnAutomaticGearClicked", &S::OnAutomaticGearClicked);
  HandlerRegistry::Register<S>(kSettings, "OnAutomaticThrottleClicked",
                               &S::OnAutomaticThrottleClicked);
  HandlerRegistry::Register<S>(kSettings, "InvertControlsOnClick", &S::InvertControlsOnClick);
  HandlerRegistry::Register<S>(kSettings, "OnShowBloodClicked", &S::OnShowBloodClicked);
  HandlerRegistry::Register<S>(kSettings, "OnMirrorsEnabledClicked", &S::OnMirrorsEnabledClicked);
  HandlerRegistry::Register<S>(kSettings, "PrivacyPolicy", &S::PrivacyPolicy);
  HandlerRegistry::Register<S>(kSettings, "OnFloatingDahsboardClicked",
                               &S::OnFloatingDahsboardClicked);
  HandlerRegistry::Register<S>(kSettings, "OnUnitTypeChangedOn", &S::OnUnitTypeChangedOn);
  HandlerRegistry::Register<S>(kSettings, "OnUnitTypeChangedOFF", &S::OnUnitTypeChangedOFF);
  HandlerRegistry::Register<S>(kSettings, "NextLanguage", &S::NextLanguage);
}

}  // namespace vex

/*
 * Keeps unit labels in step with the metric or imperial setting and switches off objects shown for
 * a limited time. UIKMButton rewrites its text on each unitsChanged event, and on enabling only if
 * refreshWhenEnabled is set. AutoHide starts a real-time wait whenever its object is enabled, then
 * deactivates it.
 */
#include "game/driving_ui/ui_km_button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/menus/settings_events.hpp"

namespace vex {

void UIKMButton::Start() {
  unitsChanged_ = SettingsEvents::unitsChanged.Add(this, &UIKMButton::Refresh);
}

void UIKMButton::OnEnable() {
  if (refreshWhenEnabled) Refresh();
}

void UIKMButton::OnDestroy() {
  SettingsEvents::unitsChanged.Remove(unitsChanged_);
}

void UIKMButton::Refresh() {
  Text* text = unitText.Get();
  if (!text) return;
  using namespace DrivingUiTexts;
  const bool miles = DrivingSettings::ImperialUnits();
  // variant selects speed units; without it the label shows distance units.
  const std::string_view key = variant ? (miles ? kImperialSpeedUnit : kMetricSpeedUnit)
                                       : (miles ? kImperialDistanceUnit : kMetricDistanceUnit);
  text->SetText(Texts::Get(key));
}

void AutoHide::OnEnable() {
  StartRoutine(HideLater());
}

Routine AutoHide::HideLater() {
  co_await WaitRealSeconds{kShownSeconds};
  GetGameObject().SetActive(false);
}

}  // namespace vex

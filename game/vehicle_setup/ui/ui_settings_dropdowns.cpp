/*
 * Four dropdowns mirror one setting each: OnEnable copies the stored value into the control, and
 * OnValueChanged carries the picked option back. The controller and behaviour choices are written
 * through TORV_PackageAPI, while the audio pause and the quality level are read from and written
 * to the engine directly.
 */
#include "game/vehicle_setup/ui/ui_settings_dropdowns.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/ui/dropdown.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

constexpr int kMobileControllerModes = 4;

// Fills an empty slot from the component's own object and keeps it for later calls; a slot that is
// already set wins. The result is null when neither gives a dropdown.
Dropdown* Own(const Component& component, Ref<Dropdown>& slot) {
  if (!slot) slot = component.GetGameObject().GetComponent<Dropdown>();
  return slot.Get();
}

}  // namespace

void TORV_UI_MobileControllerDropdown::OnEnable() {
  Dropdown* dropdown = GetGameObject().GetComponent<Dropdown>();
  const int mode = static_cast<int>(Settings().mobileController);
  // A stored mode outside 0 to 3 leaves the dropdown as it was, since no option stands for it.
  if (dropdown && mode >= 0 && mode < kMobileControllerModes) dropdown->SetValueWithoutNotify(mode);
}

void TORV_UI_MobileControllerDropdown::OnValueChanged(int option) {
  if (option < 0 || option >= kMobileControllerModes) return;
  TORV_PackageAPI::SelectMobileController(static_cast<MobileControllerType>(option));
}

void TORV_UI_BehaviorDropdown::OnEnable() {
  if (Dropdown* dropdown = GetGameObject().GetComponent<Dropdown>()) {
    const TORV_Settings& settings = Settings();
    // With overrideBehavior off, a stored index of 3 still shows option 0.
    dropdown->SetValueWithoutNotify(settings.overrideBehavior ? settings.behaviorSelectedIndex : 0);
  }
}

void TORV_UI_BehaviorDropdown::OnValueChanged(int index) {
  TORV_PackageAPI::SelectBehavior(index);
}

void TORV_UI_AudioPauseDropdown::OnEnable() {
  if (Dropdown* own = Own(*this, dropdown))
    own->SetValueWithoutNotify(AudioListener::Paused() ? 1 : 0);
}

void TORV_UI_AudioPauseDropdown::OnValueChanged(Dropdown& changed) {
  AudioListener::SetPaused(changed.Value() == 1);
}

void TORV_UI_QualityDropdown::OnEnable() {
  if (Dropdown* own = Own(*this, dropdown)) {
    own->SetValueWithoutNotify(QualitySettings::GetQualityLevel());
  }
}

void TORV_UI_QualityDropdown::OnValueChanged(Dropdown& changed) {
  QualitySettings::SetQualityLevel(changed.Value(), true);
}

}  // namespace vex

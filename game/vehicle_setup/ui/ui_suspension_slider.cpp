/*
 * Ties one slider to one suspension or camber value of the current customizer's vehicle. A table
 * indexed by the setting pairs the stored field, read in OnEnable, with the manager's setter,
 * called in ApplySliderValue. Both paths end in ShowValue, which formats the slider's own value,
 * so the label follows the control and not the record.
 */
#include "game/vehicle_setup/ui/ui_suspension_slider.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/customization/customization_data_manager.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/ui/customization_target.hpp"

namespace vex {
namespace {

using Setting = TORV_UI_SuspensionSlider::SuspensionSetting;
using Data = TORV_CustomizationData;
using Manager = TORV_CustomizationDataManager;

// The record's field that a setting shows, and the setter it drives.
struct SettingRow {
  // Pointers to members let one slider class serve ten settings without a switch.
  float Data::*field;
  void (Manager::*setter)(float);
};

// The rows must stay in the order of SuspensionSetting, because the enumerator is the index:
// SuspensionDistances_Front is 4 and so picks the fifth row. A new setting needs its row at the
// same position.
constexpr SettingRow kRows[] = {
    {&Data::cambersFront, &Manager::SetCamberFront},
    {&Data::cambersRear, &Manager::SetCamberRear},
    {&Data::suspensionSpringForceFront, &Manager::SetSuspensionSpringFront},
    {&Data::suspensionSpringForceRear, &Manager::SetSuspensionSpringRear},
    {&Data::suspensionDistanceFront, &Manager::SetSuspensionDistanceFront},
    {&Data::suspensionDistanceRear, &Manager::SetSuspensionDistanceRear},
    {&Data::suspensionDamperFront, &Manager::SetSuspensionDamperFront},
    {&Data::suspensionDamperRear, &Manager::SetSuspensionDamperRear},
    {&Data::suspensionTargetFront, &Manager::SetSuspensionTargetFront},
    {&Data::suspensionTargetRear, &Manager::SetSuspensionTargetRear},
};

// The index is not range-checked, so the setting must be one of the enumerators.
const SettingRow& RowOf(Setting setting) {
  return kRows[static_cast<std::size_t>(setting)];
}

}  // namespace

void TORV_UI_SuspensionSlider::RegisterHandlers() {
  HandlerRegistry::Register<TORV_UI_SuspensionSlider>(
      "TORV_UI_SuspensionSlider", "ApplySliderValue", &TORV_UI_SuspensionSlider::ApplySliderValue);
}

void TORV_UI_SuspensionSlider::Awake() {
  // Replaces whatever the field held before with the slider on this object.
  slider = GetGameObject().GetComponent<Slider>();
}

void TORV_UI_SuspensionSlider::OnEnable() {
  TORV_Customizer* customizer = TORV_CurrentCustomizer();
  if (!customizer || !slider) return;
  const Data* data = customizer->GetLoadout().customizationData.get();
  // With no stored record the slider and its label stay as they are.
  if (!data) return;
  // Set without notifying, so that showing a stored value does not come back through
  // ApplySliderValue as if the player had moved the slider.
  slider->SetValueWithoutNotify(data->*RowOf(suspensionSetting).field);
  ShowValue();
}

void TORV_UI_SuspensionSlider::ApplySliderValue() {
  TORV_Customizer* customizer = TORV_CurrentCustomizer();
  Manager* manager = customizer ? customizer->GetCustomizationDataManager() : nullptr;
  if (!manager || !slider) return;
  (manager->*RowOf(suspensionSetting).setter)(slider->Value());
  ShowValue();
}

void TORV_UI_SuspensionSlider::ShowValue() {
  // The label is optional, but the slider is not: both callers check it before they come here.
  if (Text* text = valueText.Get()) {
    RegisterCustomizationTexts();
    text->SetText(fmt::format(fmt::runtime(Texts::Get(CustomizationTexts::kSliderValueFormat)),
                              slider->Value()));
  }
}

}  // namespace vex

/*
 * Lets sliders choose one colour of the current vehicle. Enabling loads the stored colour into the
 * sliders and records it as the last one applied; each update compares the sliders with that
 * record and passes a difference to the customization data manager.
 */
#include "game/vehicle_setup/ui/ui_color_picker.hpp"

#include "game/vehicle_setup/customization/customization_data_manager.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/ui/customization_target.hpp"

namespace vex {
namespace {

// A missing slider counts as 0: with only a red slider, at 0.5, SliderColor gives {0.5, 0, 0, 1}.
float ValueOf(const Ref<Slider>& slider) {
  return slider ? slider->Value() : 0.f;
}

}  // namespace

Color TORV_UI_ColorPicker::SliderColor() const {
  return {ValueOf(redSlider), ValueOf(greenSlider), ValueOf(blueSlider), 1.f};
}

void TORV_UI_ColorPicker::ShowOnSliders(const Color& shown) {
  if (redSlider) redSlider->SetValueWithoutNotify(shown.r);
  if (greenSlider) greenSlider->SetValueWithoutNotify(shown.g);
  if (blueSlider) blueSlider->SetValueWithoutNotify(shown.b);
}

void TORV_UI_ColorPicker::OnEnable() {
  // Without a vehicle the sliders keep what they show; with one they show its colour. Either
  // way nothing is applied until the player moves a slider.
  color = SliderColor();
  if (TORV_Customizer* customizer = TORV_CurrentCustomizer()) {
    const TORV_CustomizationLoadout& loadout = customizer->GetLoadout();
    if (const TORV_CustomizationData* data = loadout.customizationData.get()) {
      const Color& stored =
          colorTarget == ColorTarget::WheelSmoke ? data->wheelSmokeColor : data->headlightColor;
      // Alpha is forced to 1 because SliderColor reports 1; a stored alpha of 0.5 would otherwise
      // look like a change in the first Update.
      color = {stored.r, stored.g, stored.b, 1.f};
    }
  }
  lastColor = color;
  ShowOnSliders(color);
}

void TORV_UI_ColorPicker::Update() {
  color = SliderColor();
  if (color == lastColor) return;
  TORV_Customizer* customizer = TORV_CurrentCustomizer();
  if (!customizer) return;
  TORV_CustomizationDataManager* data = customizer->GetCustomizationDataManager();
  if (!data) return;
  if (colorTarget == ColorTarget::WheelSmoke) {
    data->SetWheelSmokeColor(color);
  } else {
    data->SetHeadlightColor(color);
  }
  // Recorded only after the colour is handed over, so the early returns above leave the change
  // pending for the next update.
  lastColor = color;
}

}  // namespace vex

#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

// A slider for one suspension or camber value of the current player vehicle.
class TORV_UI_SuspensionSlider : public TORV_UIComponent {
 public:
  enum class SuspensionSetting {
    Cambers_Front,
    Cambers_Rear,
    SuspensionSprings_Front,
    SuspensionSprings_Rear,
    SuspensionDistances_Front,
    SuspensionDistances_Rear,
    SuspensionDampers_Front,
    SuspensionDampers_Rear,
    SuspensionTargets_Front,
    SuspensionTargets_Rear
  };

  // Binds ApplySliderValue by name, for the sliders' change events.
  static void RegisterHandlers();

  // Hands the slider's value to the vehicle's setter and shows it.
  void ApplySliderValue();

  SuspensionSetting suspensionSetting = SuspensionSetting::Cambers_Front;
  Ref<Slider> slider;
  Ref<Text> valueText;

 protected:
  void Awake() override;
  // Shows the vehicle's stored value.
  void OnEnable() override;

 private:
  void ShowValue();
};

}  // namespace vex

#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/slider.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

// Three sliders that colour the current player vehicle's wheel smoke or headlights. It acts
// when the colour changes; a change made while no vehicle can take it waits for one.
class TORV_UI_ColorPicker : public TORV_UIComponent {
 public:
  enum class ColorTarget { WheelSmoke, Headlights };

  ColorTarget colorTarget = ColorTarget::WheelSmoke;
  Color color{0.f, 0.f, 0.f, 0.f};
  Color lastColor{0.f, 0.f, 0.f, 0.f};
  Ref<Slider> redSlider;
  Ref<Slider> greenSlider;
  Ref<Slider> blueSlider;

 protected:
  // Starts from the vehicle's stored colour, so that enabling the picker changes nothing.
  void OnEnable() override;
  void Update() override;

 private:
  Color SliderColor() const;
  void ShowOnSliders(const Color& shown);
};

}  // namespace vex

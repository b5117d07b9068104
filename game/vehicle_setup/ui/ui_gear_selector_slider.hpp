#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class Slider;

// The D/N/R/P lever: crossing to another whole number of its slider selects the automatic
// gear at that position (0 D, 1 N, 2 R, 3 P); moving within one whole number does nothing.
class TORV_UI_GearSelectorSlider : public TORV_UIComponent {
 public:
  void Apply();

  Ref<Slider> slider;  // its own slider when empty
  int position = 0;
  int lastPosition = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int SliderPosition();
};

}  // namespace vex

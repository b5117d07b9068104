#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class Slider;
class Text;

// A label that shows its slider's value every frame; the slider is found among the parents and
// the text among the children when not set.
class TORV_UI_SliderValueText : public TORV_UIComponent {
 public:
  Ref<Slider> slider;
  Ref<Text> text;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::string line_;
};

}  // namespace vex

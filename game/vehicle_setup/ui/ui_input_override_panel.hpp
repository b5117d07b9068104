#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"
#include "game/vehicle_setup/input/inputs.hpp"

namespace vex {

class Slider;
class Text;
class TORV_CarController;

// Drives a vehicle from five sliders: every frame the sliders' values go into the panel's own
// input record, which is handed to the vehicle's input component while the override is on.
// Turning the override off stops handing the record over; the vehicle keeps reading it until
// its own override ends.
class TORV_UI_InputOverridePanel : public TORV_UIComponent {
 public:
  Ref<TORV_CarController> vehicle;
  bool followPlayerVehicle = true;
  std::shared_ptr<TORV_Inputs> inputs = std::make_shared<TORV_Inputs>();
  bool overrideEnabled = false;
  Ref<Text> statusText;
  Ref<Slider> throttleSlider, brakeSlider, steerSlider, handbrakeSlider, nosSlider;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowStatus();
  std::string line_;
};

}  // namespace vex

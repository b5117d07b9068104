/*
 * Feeds slider values to a vehicle as its input. Each update fills the record, picks the vehicle,
 * hands the record over if the override is on, and writes the status last, so that the text
 * reflects this frame's handover.
 */
#include "game/vehicle_setup/ui/ui_input_override_panel.hpp"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/text_table.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"

namespace vex {
namespace {

// Without a slider the record keeps its value, so that input can be set elsewhere.
void Take(const Ref<Slider>& slider, float& into) {
  if (const Slider* source = slider.Get()) into = source->Value();
}

}  // namespace

void TORV_UI_InputOverridePanel::Awake() {
  RegisterPackageTexts();
}

void TORV_UI_InputOverridePanel::Update() {
  Take(throttleSlider, inputs->throttleInput);
  Take(brakeSlider, inputs->brakeInput);
  Take(steerSlider, inputs->steerInput);
  Take(handbrakeSlider, inputs->handbrakeInput);
  Take(nosSlider, inputs->nosInput);
  // Replaces a vehicle assigned by hand, and leaves none when there is no player vehicle.
  if (followPlayerVehicle) vehicle = TORV_SceneManager::Instance().currentVehicle;
  TORV_CarController* car = vehicle.Get();
  if (car && overrideEnabled) {
    if (TORV_VehicleInput* input = car->VehicleInput()) input->OverrideInputs(inputs);
  }
  ShowStatus();
}

void TORV_UI_InputOverridePanel::ShowStatus() {
  Text* status = statusText.Get();
  if (!status) return;
  TORV_CarController* car = vehicle.Get();
  const TORV_VehicleInput* input = car ? car->VehicleInput() : nullptr;
  if (!input) {
    status->AssignText(Texts::Get(PanelTexts::kOverrideNoVehicle));
    return;
  }
  // Reusing the member string typically spares an allocation per frame.
  line_.clear();
  fmt::format_to(std::back_inserter(line_), fmt::runtime(Texts::Get(PanelTexts::kOverrideStatus)),
                 Texts::Get(input->IsOverridingInputs() ? PanelTexts::kYes : PanelTexts::kNo));
  status->AssignText(line_);
}

}  // namespace vex

/*
 * Polls a slider and turns a change of its whole-number position into an automatic gear command.
 * Awake records the starting position, so starting up sends no command.
 */
#include "game/vehicle_setup/ui/ui_gear_selector_slider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"

namespace vex {

int TORV_UI_GearSelectorSlider::SliderPosition() {
  if (!slider) slider = GetGameObject().GetComponent<Slider>();
  const Slider* found = slider.Get();
  // The cast drops the fraction, so 1.9 reads as 1. Without a slider the current position is
  // returned, and Update sees no change.
  return found ? static_cast<int>(found->Value()) : position;
}

void TORV_UI_GearSelectorSlider::Awake() {
  position = lastPosition = SliderPosition();
}

void TORV_UI_GearSelectorSlider::Update() {
  position = SliderPosition();
  if (position != lastPosition) Apply();
  lastPosition = position;
}

void TORV_UI_GearSelectorSlider::Apply() {
  if (!slider) slider = GetGameObject().GetComponent<Slider>();
  constexpr GearSelector kPositions[] = {GearSelector::D, GearSelector::N, GearSelector::R,
                                         GearSelector::P};
  // Positions outside 0 to 3 select nothing.
  if (position >= 0 && position < 4) TORV_InputManager::AutomaticGear(kPositions[position]);
}

}  // namespace vex

/*
 * Formats the slider's value through a text-table format each frame and assigns it to the label,
 * doing nothing while either is missing.
 */
#include "game/vehicle_setup/ui/ui_slider_value_text.hpp"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"

namespace vex {

void TORV_UI_SliderValueText::Awake() {
  // Registered before Update first looks up the format.
  RegisterPackageTexts();
  if (!slider) slider = GetGameObject().GetComponentInParent<Slider>();
  if (!text) text = GetGameObject().GetComponentInChildren<Text>();
}

void TORV_UI_SliderValueText::Update() {
  const Slider* source = slider.Get();
  Text* shown = text.Get();
  if (!source || !shown) return;
  // Clearing the member buffer rather than building a new string lets its storage serve again next
  // frame.
  line_.clear();
  fmt::format_to(std::back_inserter(line_), fmt::runtime(Texts::Get(PanelTexts::kSliderValue)),
                 source->Value());
  shown->AssignText(line_);
}

}  // namespace vex

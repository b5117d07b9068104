/*
 * Turns the device's memory size into a fixed row of six flags and, at start, switches each
 * assigned button to match.
 */
#include "game/menus/quality_button_filter.hpp"

#include "engine/services/device.hpp"

namespace vex {

std::array<bool, QualityButtonFilter::kButtons> QualityButtonFilter::ShownButtons(
    int memoryMegabytes) {
  // At the limits, 4000 MB shows B2, B4 and B5, 6100 MB shows B1, B4 and B6, and 6101 MB shows B1,
  // B3 and B5.
  if (memoryMegabytes <= kLowMemoryUpTo) return {false, true, false, true, true, false};
  if (memoryMegabytes < kHighMemoryFrom) return {true, false, false, true, false, true};
  return {true, false, true, false, true, false};
}

void QualityButtonFilter::Start() {
  if (GameObject* panel = extraPanel.Get()) panel->SetActive(false);
  const std::array<bool, kButtons> shown = ShownButtons(Device::SystemMemorySize());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (GameObject* button = buttons[i].Get()) button->SetActive(shown[i]);
  }
}

}  // namespace vex

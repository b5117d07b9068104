/*
 * Joins a prefix from the text table to the application version at start; a missing label skips
 * both lookups.
 */
#include "game/garage/version_label.hpp"

#include "engine/core/text_table.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/garage_browser_texts.hpp"

namespace vex {

void VersionLabel::Start() {
  if (Text* text = label.Get()) {
    text->SetText(Texts::Get(GarageBrowserTexts::kVersionPrefix) + Device::ApplicationVersion());
  }
}

}  // namespace vex

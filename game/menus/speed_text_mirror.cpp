/*
 * Mirrors the speedometer's whole-number speed into a text mesh, rewriting the text only when the
 * number changes.
 */
#include "game/menus/speed_text_mirror.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "game/driving_ui/speed_display.hpp"

namespace vex {

void SpeedTextMirror::Start() {
  text_ = GetGameObject().GetComponent<TextMesh>();
}

void SpeedTextMirror::Update() {
  const SpeedDisplay* speedometer = SpeedDisplay::Instance();
  TextMesh* text = text_.Get();
  if (!speedometer || !text) return;
  const int speed = speedometer->ShownSpeed();
  if (speed == shown_) return;  // a whole number changes only now and then
  // shown_ starts at -1, so a first speed of 0 is still written.
  shown_ = speed;
  text->SetText(std::to_string(speed));
}

}  // namespace vex

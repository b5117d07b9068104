/*
 * Scripted changes, clicks and a newly assigned check graphic all reach ShowState, which keeps the
 * graphic in step with the switch.
 */
#include "engine/ui/toggle.hpp"

#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace vex {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Comes last, so listeners see the new state and check graphic.
  onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  check_ = graphic;
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* check = check_.Get()) check->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace vex

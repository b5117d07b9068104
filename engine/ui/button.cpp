/*
 * Left clicks and calls from code both go through Press, which checks interactability before
 * invoking listeners.
 */
#include "engine/ui/button.hpp"

#include "engine/ui/pointer_event_data.hpp"

namespace vex {

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace vex

/*
 * Records presses and hovers as raw flags whether or not the control is interactable; the header's
 * queries combine them with IsInteractable at the moment they are asked.
 */
#include "engine/ui/selectable.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace vex {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button == PointerButton::Left) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button == PointerButton::Left) pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
}

// Flags left set could make the control read as pressed once enabled again.
void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
}

}  // namespace vex

#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace vex {

// A control that does something when tapped or clicked with the left button.
class Button final : public Selectable, public PointerClickHandler {
 public:
  UiEvent<>& OnClick() { return onClick_; }
  void OnPointerClick(PointerEventData& data) override;
  // Clicks it from code, as a tap would (nothing while it is not interactable).
  void Press();

 private:
  UiEvent<> onClick_;
};

}  // namespace vex

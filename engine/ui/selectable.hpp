#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace vex {

// Base of the controls the player operates (buttons, toggles, sliders, dropdowns). A control
// reacts only while it is interactable itself, every canvas group above it allows interaction,
// and it is active and enabled. It tracks whether a pointer is over it and pressing it.
class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool IsInteractable() const;

  // The graphic that shows the control's state (usually its image).
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

  bool IsPressed() const { return pressed_ && IsInteractable(); }
  bool IsHighlighted() const { return hovered_ && IsInteractable(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace vex

#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// The scene's switch for UI input: while an event system is active and enabled, pointer input
// (touches, or the mouse when nothing touches the screen) becomes UI events once per frame,
// after the late updates. A scene without one gets no UI events.
class EventSystem final : public Behaviour {
 public:
  // The event system in charge (the one enabled last), or nullptr.
  static EventSystem* Current();

  // How far (in pixels) a pointer must move from its press before a drag begins.
  int PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  // Whether the pointer is over a UI element that takes hits right now: the touch of that
  // finger id, or the mouse for -1, -2 and -3.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // The selected control (a text field being typed into), or nullptr. Selecting another
  // object first tells the old one it is deselected, then the new one it is selected.
  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int dragThreshold_ = 10;
  Ref<GameObject> selected_;
  bool selecting_ = false;  // a select or deselect handler is running
};

}  // namespace vex

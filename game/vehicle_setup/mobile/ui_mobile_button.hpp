#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class Button;

// A touch pedal: its value rises while a finger is on it and falls back when it is lifted, at
// `pressRate` and `releaseRate` per second. A button that is not interactable reads 0.
class TORV_UI_MobileButton : public TORV_UIComponent,
                             public PointerDownHandler,
                             public PointerUpHandler {
 public:
  Ref<Button> button;
  float buttonInput = 0.f;
  float pressRate = 5.f;
  float releaseRate = 5.f;
  bool held = false;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace vex

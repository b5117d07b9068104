#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

// A text that fades toward its hover colour while the pointer is over it, and back to its own
// colour when the pointer leaves; entering also replays its animator's first state.
class TORV_UI_HoverText : public TORV_UIComponent,
                          public PointerEnterHandler,
                          public PointerExitHandler {
 public:
  Ref<Text> text;
  Ref<Animator> animator;
  Color normalColor{1.f, 1.f, 1.f, 1.f};
  Color hoverColor{0.f, 0.f, 0.f, 1.f};
  bool hovered = false;
  float fadeSpeed = 10.f;

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Rest();
};

}  // namespace vex

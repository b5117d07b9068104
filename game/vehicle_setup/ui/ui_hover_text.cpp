/*
 * Fades a text between two colours. Pointer events only set a flag and start the animator; Update
 * does the fading, and Rest snaps back to the normal colour.
 */
#include "game/vehicle_setup/ui/ui_hover_text.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"

namespace vex {

void TORV_UI_HoverText::Awake() {
  text = GetGameObject().GetComponentInChildren<Text>();
  animator = GetGameObject().GetComponentInChildren<Animator>();
  if (const Text* shown = text.Get()) normalColor = shown->GetColor();
}

void TORV_UI_HoverText::OnPointerEnter(PointerEventData& /*data*/) {
  hovered = true;
  if (Animator* played = animator.Get()) played->Play(0);
}

void TORV_UI_HoverText::OnPointerExit(PointerEventData& /*data*/) {
  hovered = false;
}

void TORV_UI_HoverText::OnEnable() {
  Rest();
}

void TORV_UI_HoverText::OnDisable() {
  Rest();
}

void TORV_UI_HoverText::Rest() {
  // Without this, a text hidden while hovered would fade to the hover colour when shown again.
  hovered = false;
  if (Text* shown = text.Get()) shown->SetColor(normalColor);
}

void TORV_UI_HoverText::Update() {
  Text* shown = text.Get();
  if (!shown) return;
  const Color current = shown->GetColor();
  const Color target = hovered ? hoverColor : normalColor;
  // Each step covers a share of the remaining distance: 0.02 s at speed 10 gives 0.2, so a channel
  // going from 1 to 0 reads 0.8, then 0.64. The clamp keeps a long frame from overshooting.
  shown->SetColor(current + (target - current) * Mathf::Clamp01(Time::DeltaTime() * fadeSpeed));
}

}  // namespace vex

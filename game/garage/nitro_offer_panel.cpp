/*
 * Closes the nitro offer after the player accepts: the reward icon plays, a delay passes, then the
 * image slides away and the panel is switched off.
 */
#include "game/garage/nitro_offer_panel.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {

void UIButtonsd::OnAcceptButtonClicked() {
  Button* button = buyNitroButton.Get();
  // The first press disables the button, so a second one during the delay is ignored.
  if (button && !button->IsInteractable()) return;
  if (button) button->SetInteractable(false);
  if (CoreManager* core = CoreManager::Find()) core->PlayNitroRewardIcon();
  // The panel may be destroyed during the delay, so the callback checks a Ref instead of using
  // this.
  const Ref<UIButtonsd> self(this);
  close_.Run(*this, kCloseDelay, [self] {
    if (UIButtonsd* panel = self.Get()) panel->StartRoutine(panel->SlideAway());
  });
}

Routine UIButtonsd::SlideAway() {
  Log::Info("nitro offer panel closes");
  if (RectTransform* image = buyNitroImage.Get()) {
    Tweens::AnchorPosY(*image, kHiddenY, kSlideTime).SetRealtime();
  }
  // Waits in real time like the tween, so both end together even when game time is paused.
  co_await WaitRealSeconds{kSlideTime};
  if (GameObject* panel = buyNitroPanel.Get()) panel->SetActive(false);
}

void UIButtonsd::RegisterHandlers() {
  HandlerRegistry::Register<UIButtonsd>("UIButtonsd", "OnAcceptButtonClicked",
                                        &UIButtonsd::OnAcceptButtonClicked);
}

}  // namespace vex

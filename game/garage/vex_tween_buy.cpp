/*
 * Runs the purchase celebration from one call: OnEnable goes straight on to EndAnimation, whose
 * routine waits, starts the flash and then has the workshop hide this object. The tween has to be
 * started before that hiding.
 */
#include "game/garage/vex_tween_buy.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/garage/workshop_texts.hpp"

namespace vex {

void VEXTweenBuy::OnEnable() {
  if (Behaviour* a = animator.Get()) a->SetEnabled(true);
  if (SoundEffectsPlayer* sound = soundEffects.Get()) sound->PlayBuyTweenSound();
  EndAnimation();
}

void VEXTweenBuy::EndAnimation() {
  Log::Info("{}", Texts::Get(WorkshopTexts::kBuyAnimationLog));
  if (Behaviour* a = animator.Get()) a->SetEnabled(false);
  // A routine ends when its object is hidden, so a call on an inactive object only logs and stops
  // the animator.
  if (IsActiveAndEnabled()) StartRoutine(Flash());
}

Routine VEXTweenBuy::Flash() {
  co_await WaitSeconds{kFlashDelaySeconds};
  if (Image* flash = fadeImage.Get()) {
    flash->GetGameObject().SetActive(true);
    Color colour = flash->GetColor();
    colour.a = 1.f;
    flash->SetColor(colour);
    // The callback holds a Ref, not the pointer, because the image may be gone when the fade
    // completes.
    Ref<Image> ref = fadeImage;
    Tweens::Fade(*flash, 0.f, kFadeSeconds).SetEase(Ease::Linear).OnComplete([ref] {
      if (Image* image = ref.Get()) image->GetGameObject().SetActive(false);
    });
  }
  // Hides this object too, which ends this routine.
  if (CarWorkShopUi* garage = uiGarage.Get()) garage->HideBuyAnimation();
  co_await WaitSeconds{kFadeSeconds};
}

}  // namespace vex

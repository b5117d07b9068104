#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/sound_effects_player.hpp"

namespace vex {

// The short celebration after a car is bought or granted, on the workshop's buy-animation
// object: each time that object is shown it plays the buy sound, and two seconds later a
// full-screen flash fades out while the workshop ends the buy animation.
class VEXTweenBuy : public Behaviour {
 public:
  static constexpr float kFlashDelaySeconds = 2.f;
  static constexpr float kFadeSeconds = 0.5f;

  Ref<CarWorkShopUi> uiGarage;
  Ref<Behaviour> animator;
  Ref<Image> fadeImage;  // kept outside the buy-animation object, so that the flash outlives it
  Ref<SoundEffectsPlayer> soundEffects;

  // Ends the celebration: the flash two seconds later. Public for animation events.
  void EndAnimation();

 protected:
  void OnEnable() override;

 private:
  Routine Flash();
};

}  // namespace vex

#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/driving_ui/run_buttons.hpp"

namespace vex {

class Button;
class GameObject;
class Image;
class NitroManager;
class RewardTag;

// The nitro button with the car's nitro gauge. A press while the gauge holds nitro spends one
// charge and boosts until the gauge is empty; an empty gauge with charges left is refilled.
// With no charge left the button offers a rewarded ad for one more and pauses the run while it
// plays; offline, or with rewarded ads switched off, the press spends nothing, the buttons are
// restored and a message says why.
class NitroFill : public Behaviour, public PointerUpHandler {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr float kReadyDelay = 0.5f;

  Ref<RewardTag> setAdRewardType;
  Ref<GameObject> pausePanel;
  Ref<RunButtons> forwarder;
  Ref<NitroManager> nitroManager;
  Ref<GameObject> nitroOnIcon;
  Ref<GameObject> nitroOffIcon;
  Ref<Image> fillImage;
  Ref<Button> nitroButton;
  Ref<Button> PausenitroButton;
  Ref<GameObject> HornButton;

  void ShowLevel(float level);
  void OnNitroButtonClick();
  void OnAdRewarded();
  void OnAdClosed();
  void OnPointerUp(PointerEventData& data) override;

  float Fill() const { return fill_; }
  bool IsBoosting() const { return boosting_; }
  // Whether an empty gauge may offer the rewarded ad again.
  bool IsReady() const { return ready_; }

 private:
  Routine Boost();
  Routine MarkReadyLater();
  void SetPauseButton(bool interactable);
  void OfferRewardedAd();

  float fill_ = 0.f;
  bool emptyLatched_ = false;
  bool ready_ = true;
  bool boosting_ = false;
};

}  // namespace vex

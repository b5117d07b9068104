#pragma once

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/rewarded_ads_manager.hpp"

namespace vex {

class Routine;

// The continue offer after a fatal crash or a time-up: a revive countdown of five real seconds,
// a revive for coins or after a watched ad, and a decline when the player refuses or the
// countdown runs out.
class GameEnd : public Behaviour, public AdReviveScreen {
 public:
  using Action = std::function<void()>;

  float countdownSeconds = 5.f;
  // The no-thanks button comes in this long after the offer opens.
  static constexpr float kRetryRevealSeconds = 2.f;
  // The time-up and time-added banners wait this far off screen, left and right.
  static constexpr float kBannerOffX = 2000.f;
  static constexpr float kBannerSlideSeconds = 0.4f;
  // How long the time-up banner holds still in the middle, and the time-added banner after it.
  static constexpr float kTimeUpHoldSeconds = 1.f;
  static constexpr float kTimeAddedHoldSeconds = 2.2f;
  // An offer after a time-up or an endless crash opens this long after its cue.
  static constexpr float kOfferDelaySeconds = 0.3f;

  // Scene fields of the continue panel; a missing one is left alone.
  Ref<GameObject> gameOverContinuePanel;
  // Two texts that always show the same title.
  Ref<Text> titleText;
  Ref<Text> titleText1;
  Ref<Text> timerText;
  Ref<Image> timerFillImage;
  Ref<Text> RevievAmount;
  Ref<GameObject> reviveAdIcon;
  Ref<GameObject> ReviveCoinButton;
  Ref<GameObject> ReviveAdButton;
  Ref<GameObject> retryButton;
  Ref<Button> pauseButton;
  // The banner that flies across when the time is up, and the one that announces the time a
  // revive after it added.
  Ref<RectTransform> timeUpPopUp;
  Ref<CanvasGroup> timeAdded;
  // The in-run button hub's decline, which a countdown that runs out goes through as a refusal
  // does; without one the offer declines by itself.
  Action declineHandler;

  static bool& ReviveCountdownShown();
  static Event<>& Revived();

  void OfferContinue(bool timeUp, int goldPrice, bool notEnoughGold, Action onGoldRevive,
                     Action onDecline, Action onRevived);
  void CloseContinuePanel(Action onClosed, int ignored);
  void ReviveGame() override;
  // Answers whether the coins sufficed.
  bool ReviveCash();
  void OnRejectButtonClicked();
  // Registers the coin revive by name for the continue panel's button.
  static void RegisterHandlers();

  bool IsOfferOpen() const { return offerOpen_; }
  float CountdownLeft() const { return remaining_; }

 protected:
  void Start() override;

 private:
  Routine ShowOffer(bool timeUp);
  Routine FlyTimeUpBanner();
  Routine DelayedOffer(bool timeUp);
  Routine TimeAddedBanner();
  Routine ReviveCountdown();
  // After a revive the car blinks for a moment and no contact counts as a crash.
  Routine ReviveBlink();
  // A delayed offer keeps the revive buttons as they are.
  void OpenOffer(bool timeUp, bool configureButtons);
  void ConfigureReviveButtons();
  void ShowTitle(bool timeUp);
  void HidePanel();
  Routine RevealRetryButton();
  void Fail();
  void ShowFailTransitionAd();
  bool ShowsTimeUpTitle() const;

  Action onGoldRevive_;
  Action onDecline_;
  Action onRevived_;
  bool offerOpen_ = false;
  float remaining_ = 0.f;
  RoutineHandle countdown_;
};

}  // namespace vex

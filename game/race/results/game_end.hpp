#pragma once

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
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
  Routine ReviveCountdown();
  // After a revive the car blinks for a moment and no contact counts as a crash.
  Routine ReviveBlink();
  void OpenOffer(bool timeUp);
  void ConfigureReviveButtons();
  void ShowTitle(bool timeUp);
  void HidePanel();
  Routine RevealRetryButton();
  void Fail();

  Action onGoldRevive_;
  Action onDecline_;
  Action onRevived_;
  bool offerOpen_ = false;
  float remaining_ = 0.f;
  RoutineHandle countdown_;
};

}  // namespace vex

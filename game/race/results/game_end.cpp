/*
 * Runs the continue offer from a failed run until it is revived or declined. OfferContinue stores
 * the caller's callbacks and starts ShowOffer, which, by cause and game mode, revives at once,
 * declines at once or opens the panel with its countdown. The ways out of the panel meet in
 * offerOpen_: whichever settles the offer clears it, and the countdown and the late retry button
 * test it before they act. RewardShowed and ReviveBlinkPending are static flags shared with the ad
 * and run code.
 */
#include "game/race/results/game_end.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/data/texts/english_texts.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_neighbours.hpp"
#include "game/race/run/core_manager.hpp"
#include "game/race/run/run_screens.hpp"
#include "game/race/run/world_bend_animator.hpp"

namespace vex {

using AdManagers::AdNetworkManager;

// True from the first countdown until a revive or the next Start. A decline leaves it set, and the
// results screen reads it to leave out the confetti and banners of a win.
bool& GameEnd::ReviveCountdownShown() {
  static bool shown = false;
  return shown;
}

Event<>& GameEnd::Revived() {
  static Event<> revived;
  return revived;
}

namespace {

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    GameEnd::ReviveCountdownShown() = false;
    GameEnd::Revived().Clear();
  });
  return true;
}();

}  // namespace

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* held = object.Get()) held->SetActive(shown);
}

}  // namespace

// A coin price of zero or less means there is no paid revive: the amount and the icon are hidden
// here, and ReviveCash refuses.
void GameEnd::Start() {
  onGoldRevive_ = onDecline_ = onRevived_ = nullptr;
  ReviveCountdownShown() = false;
  const int price = AdAndAnalyticsManager::reviveCoinPrice;
  if (Text* amount = RevievAmount.Get()) {
    amount->GetGameObject().SetActive(price > 0);
    if (price > 0) amount->SetText(std::to_string(price));
  }
  Show(reviveAdIcon, price > 0);
}

void GameEnd::OfferContinue(bool timeUp, int /*goldPrice*/, bool /*notEnoughGold*/,
                            Action onGoldRevive, Action onDecline, Action onRevived) {
  // Stored before the routine starts, because ShowOffer can reach ReviveGame or Fail without any
  // wait, and both endings take the callbacks from these members.
  onGoldRevive_ = std::move(onGoldRevive);
  onDecline_ = std::move(onDecline);
  onRevived_ = std::move(onRevived);
  StartRoutine(ShowOffer(timeUp));
}

Routine GameEnd::ShowOffer(bool timeUp) {
  const GameMode mode = LevelCatalog::Instance().CurrentMode();
  if (timeUp) {
    co_await FlyTimeUpBanner();
    co_await DelayedOffer(true);
    co_return;
  }
  if (mode == GameMode::EndlessMode) {
    co_await DelayedOffer(false);
    co_return;
  }
  // The first crashes of an early career level revive at once, without an offer. The check
  // counts a use whenever it allows one, in the modes without career revives too.
  if (AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance;
      ads && ads->IsFreeReviveDue() && mode == GameMode::CarrierMode) {
    ReviveGame();
    co_return;
  }
  if (AdAndAnalyticsManager::reviveOfferMode == 0) {
    Fail();
    co_return;
  }
  OpenOffer(false, true);
}

// Flies in from the left, holds a second in the middle and flies out to the right, on real
// time: the run stands still meanwhile.
Routine GameEnd::FlyTimeUpBanner() {
  const auto slide = [this](float x, float seconds) {
    if (RectTransform* popup = timeUpPopUp.Get()) {
      Tweens::Kill(*popup, true);
      Tweens::AnchorPosX(*popup, x, seconds).SetRealtime();
    }
  };
  const auto show = [this](bool shown) {
    if (RectTransform* popup = timeUpPopUp.Get()) popup->GetGameObject().SetActive(shown);
  };
  // A very short slide puts the banner at its starting place before it is switched on; otherwise
  // it could appear for a moment where the last flight or the scene left it.
  slide(-kBannerOffX, 0.01f);
  co_await WaitRealSeconds{0.01f};
  show(true);
  slide(0.f, kBannerSlideSeconds);
  co_await WaitRealSeconds{kBannerSlideSeconds + kTimeUpHoldSeconds};
  slide(kBannerOffX, kBannerSlideSeconds);
  co_await WaitRealSeconds{kBannerSlideSeconds};
  show(false);
}

Routine GameEnd::DelayedOffer(bool timeUp) {
  co_await WaitRealSeconds{kOfferDelaySeconds};
  if (AdAndAnalyticsManager::reviveOfferMode == 0) {
    Fail();
  } else {
    OpenOffer(timeUp, false);
  }
}

void GameEnd::OpenOffer(bool timeUp, bool configureButtons) {
  // The countdown stands still while this flag is set, so a value left from an earlier ad would
  // freeze the new offer.
  AdNetworkManager::RewardShowed = false;
  offerOpen_ = true;
  Show(gameOverContinuePanel, true);
  Show(retryButton, false);
  if (configureButtons) ConfigureReviveButtons();
  ShowTitle(timeUp);
  if (Button* pause = pauseButton.Get()) pause->SetInteractable(false);
  countdown_ = StartRoutine(ReviveCountdown());
  StartRoutine(RevealRetryButton());
}

// Mode 1 shows just the coin button, mode 2 just the ad button, and other values show both. Mode 0
// doesn't come this far, since ShowOffer fails the run first.
void GameEnd::ConfigureReviveButtons() {
  const int mode = AdAndAnalyticsManager::reviveOfferMode;
  Show(ReviveCoinButton, mode != 2);
  Show(ReviveAdButton, mode != 1);
}

// A time-up outside the endless mode is told apart from a crash.
void GameEnd::ShowTitle(bool timeUp) {
  const EnglishTexts& english = EnglishTexts::GetOrCreate();
  const bool timeOut = timeUp && LevelCatalog::Instance().CurrentMode() != GameMode::EndlessMode;
  // The title also serves as state: ShowsTimeUpTitle compares it later to decide whether the
  // time-added banner flies.
  const std::string title = timeOut ? english.TimeUpTitle() : english.GameOverTitle();
  for (const Ref<Text>& text : {titleText, titleText1}) {
    if (Text* held = text.Get()) held->SetText(title);
  }
}

void GameEnd::HidePanel() {
  Show(gameOverContinuePanel, false);
  if (Button* pause = pauseButton.Get()) pause->SetInteractable(true);
}

Routine GameEnd::RevealRetryButton() {
  co_await WaitRealSeconds{kRetryRevealSeconds};
  if (offerOpen_) Show(retryButton, true);
}

Routine GameEnd::ReviveCountdown() {
  remaining_ = countdownSeconds;
  ReviveCountdownShown() = true;
  const auto showLeft = [this] {
    // With 5 s in all and 3.8 s left, the fill is 0.76 and the text says 4. Rounding up keeps the
    // text above 0 until the time is gone, and the clamp keeps a long last frame from showing a
    // negative number.
    if (Image* fill = timerFillImage.Get()) fill->SetFillAmount(remaining_ / countdownSeconds);
    if (Text* text = timerText.Get()) {
      text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(remaining_, 0.f)))));
    }
  };
  showLeft();
  // The countdown stands still while a rewarded ad (or a paid revive) is under way, or while an
  // app-open ad may be on screen; an ad that ends without a reward lets it go on.
  while (remaining_ > 0.f && offerOpen_) {
    co_await NextFrame{};
    if (AdNetworkManager::RewardShowed || AdNetworkManager::DummycanShowAppOpenAd) continue;
    remaining_ -= Time::UnscaledDeltaTime();
    showLeft();
  }
  if (offerOpen_) Fail();
}

// Ends an offer that ran out of time, or one that offer mode 0 rules out. The stored 1 stays until
// CloseContinuePanel writes 0 over it.
void GameEnd::Fail() {
  offerOpen_ = false;
  HidePanel();
  SoundManager::PlayButtonSound();
  KeyValueStore::Instance().SetInt(Texts::Get(RaceTexts::kDeclinedReviveKey), 1);
  ShowFailTransitionAd();
  if (declineHandler) {
    declineHandler();
  } else {
    OnRejectButtonClicked();
  }
}

// Each mode has its own transition from a failed run to its results.
void GameEnd::ShowFailTransitionAd() {
  AdAndAnalyticsManager* ads = AdAndAnalyticsManager::Instance;
  if (!ads) return;
  switch (LevelCatalog::Instance().CurrentMode()) {
    case GameMode::EndlessMode:
      ads->ShowInterstitial(AdTransition::GameplayToEndless);
      break;
    case GameMode::TimedMode:
      ads->ShowInterstitial(AdTransition::GameplayToTimeAttact);
      break;
    default:
      ads->ShowInterstitial(AdTransition::Play2Fail_Levels);
      break;
  }
}

void GameEnd::OnRejectButtonClicked() {
  // A refusal ends the countdown too, so it cannot decline a second time.
  StopRoutine(countdown_);
  offerOpen_ = false;
  HidePanel();
  onGoldRevive_ = nullptr;
  onRevived_ = nullptr;
  // Moved out of the member before the call, so a callback that closes the panel or opens a new
  // offer can't overwrite the function while it runs, and a second refusal finds nothing to call.
  if (Action decline = std::exchange(onDecline_, nullptr)) decline();
}

void GameEnd::RegisterHandlers() {
  HandlerRegistry::Register("GameEnd", "ReviveCash", [](Component& target, std::string_view) {
    static_cast<GameEnd&>(target).ReviveCash();
  });
}

// The checks come before any change: with a price of 100 and 80 coins the player gets a message
// and the offer runs on; with 250 coins, 150 remain and the run revives.
bool GameEnd::ReviveCash() {
  const int price = AdAndAnalyticsManager::reviveCoinPrice;
  PlayerProgress& progress = PlayerProgress::Instance();
  if (price <= 0 || AdAndAnalyticsManager::reviveOfferMode == 2) return false;
  SoundManager::PlayButtonSound();
  if (progress.GetCoins() < price) {
    if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
      hub->ShowMessage(Texts::Get(RaceTexts::kNotEnoughCoinsMessage));
    }
    return false;
  }
  // Holds the countdown while the payment goes through; ReviveBlink clears it when the blink ends.
  AdNetworkManager::RewardShowed = true;
  progress.SetCoins(progress.GetCoins() - price);
  AdAndAnalyticsManager::SpendVirtualCurrency(Texts::Get(DataTexts::kCurrencyCoin), price,
                                              Texts::Get(RaceTexts::kReviveItemType),
                                              Texts::Get(RaceTexts::kReviveItem));
  ReviveGame();
  return true;
}

// The free and the paid revive both end here. The blink flag must be set before
// CloseContinuePanel, which starts the blink by it, and onRevived_ must be taken before that call
// too, because it clears the callbacks. Revived is raised last, with the panel already closed.
void GameEnd::ReviveGame() {
  WorldBendAnimator::RunHalted() = false;
  ReviveCountdownShown() = false;
  RunEndScreens::ReviveBlinkPending() = true;
  StopRoutine(countdown_);
  offerOpen_ = false;
  onGoldRevive_ = nullptr;
  onDecline_ = nullptr;
  if (Action revived = std::exchange(onRevived_, nullptr)) revived();
  // The driving screen's lights button switches the lights with the revive, when there is one.
  if (RunPanels* panels = RunPanels::Hub()) panels->ToggleLights();
  CloseContinuePanel(nullptr, 0);
  Revived().Raise();
}

// Drops the offer's callbacks without calling them: closing by itself is neither a revive nor a
// refusal. Clearing offerOpen_ also ends a countdown that is still running, at its next check.
void GameEnd::CloseContinuePanel(Action onClosed, int /*ignored*/) {
  onGoldRevive_ = onDecline_ = onRevived_ = nullptr;
  offerOpen_ = false;
  HidePanel();
  if (onClosed) onClosed();
  KeyValueStore::Instance().SetInt(Texts::Get(RaceTexts::kDeclinedReviveKey), 0);
  // After a time-up the added time is announced, also when the player declined.
  if (ShowsTimeUpTitle()) StartRoutine(TimeAddedBanner());
  if (RunEndScreens::ReviveBlinkPending()) StartRoutine(ReviveBlink());
}

bool GameEnd::ShowsTimeUpTitle() const {
  const Text* title = titleText.Get();
  return title && title->GetText() == EnglishTexts::GetOrCreate().TimeUpTitle();
}

// Slides in from the left while it fades in, holds, and slides out to the right fading out; on
// scaled time, so that it holds still while the run is paused.
Routine GameEnd::TimeAddedBanner() {
  const auto move = [this](float x, float alpha, float seconds) {
    CanvasGroup* group = timeAdded.Get();
    if (!group) return;
    Tweens::Kill(*group, true);
    Tweens::Fade(*group, alpha, seconds).SetEase(Ease::Linear);
    if (RectTransform* rect = RectTransform::Of(group->GetGameObject())) {
      Tweens::Kill(*rect, true);
      Tweens::AnchorPosX(*rect, x, seconds).SetEase(Ease::Linear);
    }
  };
  const auto show = [this](bool shown) {
    if (CanvasGroup* group = timeAdded.Get()) group->GetGameObject().SetActive(shown);
  };
  // Moves the banner off screen and makes it transparent before it is switched on: the 0.005 s
  // tween fits into the 0.01 s wait.
  move(-kBannerOffX, 0.f, 0.005f);
  co_await WaitSeconds{0.01f};
  show(true);
  move(0.f, 1.f, kBannerSlideSeconds);
  co_await WaitSeconds{kTimeAddedHoldSeconds};
  move(kBannerOffX, 0.f, kBannerSlideSeconds);
  co_await WaitSeconds{kBannerSlideSeconds};
  show(false);
}

// Switches off the parent of the body collider and lifts the crash threshold out of reach, then
// puts both back after the blink. A part that can't be found is skipped, and the rest still runs.
Routine GameEnd::ReviveBlink() {
  CoreManager* run = CoreManager::Find();
  auto* car = run ? dynamic_cast<PlayerCar*>(run->Car()) : nullptr;
  GameObject* carObject = run ? run->CarObject() : nullptr;
  BoxCollider* body = car ? car->GetBodyCollider() : nullptr;
  GameObject* bodyHolder =
      body && body->GetGameObject().GetParent() ? body->GetGameObject().GetParent() : nullptr;
  if (bodyHolder) bodyHolder->SetActive(false);
  if (car) car->crashThreshold = 100000.f;
  GameObject* shown = carObject && carObject->ChildCount() > 1 ? carObject->GetChild(1) : nullptr;
  // Five steps of 0.25 s make 1.25 s of scaled time. The list ends on hidden, so the model has to
  // be switched on again after the loop.
  for (bool visible : {false, true, false, true, false}) {
    if (shown) shown->SetActive(visible);
    co_await WaitSeconds{0.25f};
  }
  if (shown) shown->SetActive(true);
  RunEndScreens::ReviveBlinkPending() = false;
  if (run) run->ResumeCountdown();
  if (car) car->crashThreshold = 120.f;
  if (bodyHolder) bodyHolder->SetActive(true);
  AdNetworkManager::RewardShowed = false;
}

}  // namespace vex

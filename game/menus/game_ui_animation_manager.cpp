/*
 * Runs each panel sequence as a routine: a method sets the starting look at once, then the routine
 * waits and starts the tweens. While enabled, the object stands in the RunPanels hub, through
 * which other code reaches it. Light switching and leaving the pause go through the button
 * forwarder. The end sequence also depends on the revive-countdown flag held by GameEnd, which it
 * reads and then clears.
 */
#include "game/menus/game_ui_animation_manager.hpp"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/garage/car_availability.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"

namespace vex {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* held = object.Get()) held->SetActive(shown);
}

void StoreFlag(std::string_view key, int value) {
  KeyValueStore::Instance().SetInt(Texts::Get(key), value);
}

void Fade(const Ref<CanvasGroup>& group, float alpha, float duration) {
  if (CanvasGroup* held = group.Get()) Tweens::Fade(*held, alpha, duration).SetRealtime();
}

bool InCareer() {
  return LevelCatalog::Instance().CurrentMode() == GameMode::CarrierMode;
}

}  // namespace

void GameUIAnimationManager::OnEnable() {
  RunPanels::Hub() = this;
}

void GameUIAnimationManager::OnDisable() {
  // Another instance may have taken the hub since; only the current holder clears it.
  if (RunPanels::Hub() == this) RunPanels::Hub() = nullptr;
}

void GameUIAnimationManager::PlayNitroHint() {
  // StartRoutine runs the routine up to its first wait at once, and that part hides the nitro
  // button. It is shown again on the next line; in the other order it would stay hidden.
  StartRoutine(NitroHintRoutine());
  if (GameObject* button = nitroButton.Get()) button->SetActive(true);
}

void GameUIAnimationManager::Start() {
  const TimeOfDay time = LevelCatalog::Instance().CurrentTimeOfDay();
  // Uses the button's own path, so the icon's colour is set along with the lights.
  if (time == TimeOfDay::Evening || time == TimeOfDay::Midnight) OnLightButtonClicked();
  if (GameObject* button = nitroButton.Get()) nitroRect_ = &RectTransform::Require(*button);
}

void GameUIAnimationManager::ShowLevelComplete() {
  // Both endings stay hidden until LevelComplete has waited and picked one of them.
  Show(standardResult, false);
  Show(offerFollowUp, false);
  if (Text* reward = RewardSlottext.Get()) {
    reward->SetText(fmt::format("{}{}", AdSettings::Current().RewardCash,
                                Texts::Get(PauseTexts::kRewardSuffix)));
  }
  StartRoutine(LevelComplete());
}

// Prepares the panel with its groups transparent, waits, then fades them in and picks the ending.
// The wait is kFirstWait plus one kSlotWait per level slot: ten slots give 1 + 10 x 0.1 = 2
// seconds.
Routine GameUIAnimationManager::LevelComplete() {
  if (auto* car = FindObjectOfType<PlayerCar>()) car->StopEngineSound();
  Show(emptyPanel, true);
  if (Image* fade = fadeImage.Get()) {
    fade->GetGameObject().SetActive(true);
    fade->SetAlpha(0.f);
  }
  StoreFlag(PauseTexts::kWinResultShownKey, 1);
  Show(levelCompletePanel, true);
  SoundEffectsPlayer* sounds = soundPlayer.Get();
  if (sounds) sounds->SetLoopSound(false, 0.f);
  // Both groups start at alpha 0, so the fades after the wait have something to raise.
  if (CanvasGroup* group = resultGroup.Get()) group->SetAlpha(0.f);
  if (CanvasGroup* group = restartButton.Get()) group->SetAlpha(0.f);
  if (GameEndManager* results = GameEndManager::Current()) results->CueResults();
  co_await WaitRealSeconds{kFirstWait};
  for (std::size_t i = 0; i < levelSlots.size(); ++i) co_await WaitRealSeconds{kSlotWait};

  Show(emptyPanel, false);
  if (Image* fade = fadeImage.Get()) fade->GetGameObject().SetActive(false);
  Fade(resultGroup, 1.f, kFadeTime);
  if (Text* text = carrierText.Get()) {
    text->SetText(
        Texts::Get(InCareer() ? PauseTexts::kCareerResult : PauseTexts::kOtherModesResult));
  }
  // No car offer is made while a rate-us request is due.
  if (InCareer() && !AdAndAnalyticsManager::RateUsDue) AskForCarOffer();
  Fade(restartButton, 1.f, kFadeTime);
  // The ending and the buttons' interactable state are set only after the fades have had their
  // time.
  co_await WaitRealSeconds{kFadeTime};

  if (GameEnd::ReviveCountdownShown()) {
    // A career run that was offered a continue ends on the follow-up of that offer.
    if (InCareer()) StoreFlag(PauseTexts::kFailureResultShownKey, 1);
    Show(offerFollowUp, InCareer());
    Show(standardResult, !InCareer());
    // Cleared once used, so that a later call does not take this branch for the same countdown.
    GameEnd::ReviveCountdownShown() = false;
  } else {
    Show(standardResult, true);
  }
  if (Button* button = restartBtn.Get()) button->SetInteractable(true);
  if (Button* button = continueBtn.Get()) button->SetInteractable(true);
}

void GameUIAnimationManager::AskForCarOffer() {
  // The reference is to a plain Component, so the cast finds out whether it offers the car
  // operations. A null reference or another kind of component means no offer.
  auto* offers = dynamic_cast<CarAvailability*>(carAvailableManager.Get());
  if (!offers) return;
  if (RunResult::Current().won) {
    offers->CheckNewCarAvailable();
  } else {
    offers->CheckUpgradeSuggestion();
  }
}

// Switches every tab off and then one on, and replays the entrance of that tab's rows.
void GameUIAnimationManager::OnTabButtonClick(int tab) {
  currentTab_ = tab;
  // The four lists are filled separately and may differ in length, so each is checked against its
  // own size. The open tab's button is made non-interactable, so it cannot be pressed again until
  // another tab is chosen.
  const auto mark = [this](std::size_t i, bool on) {
    if (i < tabButtons.size()) {
      if (Button* button = tabButtons[i].Get()) button->SetInteractable(!on);
    }
    if (i < tabButtonImages.size()) {
      if (Image* image = tabButtonImages[i].Get())
        image->SetSprite(on ? tabOnSprite : tabOffSprite);
    }
    if (i < tabSlots.size()) Show(tabSlots[i], on);
    if (i < tabTitleTexts.size()) {
      if (Text* title = tabTitleTexts[i].Get()) {
        title->SetColor(on ? tabTitleTextOnColor : tabTitleTextOffColor);
      }
    }
  };
  for (std::size_t i = 0; i < tabButtons.size(); ++i) mark(i, false);
  // A negative number ends here, with all the tabs switched off.
  if (tab < 0) return;
  mark(static_cast<std::size_t>(tab), true);
  const std::vector<Ref<CanvasGroup>>* slots = tab == 0   ? &pauseGeneralSlots
                                               : tab == 1 ? &pauseControlSlots
                                               : tab == 2 ? &pauseAdvanceSlots
                                                          : nullptr;
  // A tab above 2 can be marked but has no rows to bring in.
  if (!slots) return;
  for (const Ref<CanvasGroup>& slot : *slots) {
    if (CanvasGroup* group = slot.Get()) {
      // Set before the routine starts, so no row shows at its final look first; each then shrinks
      // from 1.2 to 1 while it fades in.
      group->SetAlpha(0.f);
      group->GetGameObject().GetTransform().SetLocalScale(Vector3::One() * kSlotStartScale);
    }
  }
  // The routine takes its own copy of the list, which therefore stays valid across its waits.
  StartRoutine(RevealSlots(*slots));
}

// The tab's rows come in one after another.
Routine GameUIAnimationManager::RevealSlots(std::vector<Ref<CanvasGroup>> slots) {
  // Rows overlap, as each starts 0.05 seconds after the one before and takes 0.4: the fifth starts
  // at 0.2 and is done at 0.6.
  for (const Ref<CanvasGroup>& slot : slots) {
    if (CanvasGroup* group = slot.Get()) {
      Tweens::Fade(*group, 1.f, kFadeTime).SetRealtime();
      Tweens::Scale(group->GetGameObject().GetTransform(), 1.f, kFadeTime).SetRealtime();
    }
    co_await WaitRealSeconds{kSlotStagger};
  }
}

void GameUIAnimationManager::OnSettingPanelClose() {
  Show(emptyPanel, true);
  if (RectTransform* panel = pausePanel.Get()) {
    Tweens::AnchorPosX(*panel, kPanelAwayX, kSlideTime).SetRealtime();
  }
  // The routine waits as long as the slide lasts and only then hides the panel.
  StartRoutine(ClosePausePanel());
}

Routine GameUIAnimationManager::ClosePausePanel() {
  co_await WaitRealSeconds{kSlideTime};
  if (RectTransform* panel = pausePanel.Get()) {
    panel->GetGameObject().SetActive(false);
    Tweens::Kill(*panel);              // the slide may still have its last frame to go
    panel->SetAnchoredPositionX(0.f);  // where the next pause shows it
  }
  Show(emptyPanel, false);
  // A pause closed is a pause left: the run goes on as from the continue button, rather than
  // staying frozen with nothing on the screen to go on from.
  if (ButtonUIClick* buttons = forwarder.Get()) buttons->PauseToContinue();
}

Routine GameUIAnimationManager::NitroHintRoutine() {
  Show(nitroButton, false);
  if (RectTransform* toaster = nitroToster.Get()) Tweens::AnchorPosX(*toaster, 0.f, kSlideTime);
  // The slides and this wait run on game time, unlike the panels' tweens, so a pause holds the
  // hint as well.
  co_await WaitSeconds{kHintShownSeconds};
  if (RectTransform* toaster = nitroToster.Get()) {
    Tweens::AnchorPosX(*toaster, kHintAwayX, kSlideTime);
  }
}

void GameUIAnimationManager::OnLightButtonClicked() {
  if (ButtonUIClick* buttons = forwarder.Get()) buttons->OnLightButtonClicked();
  // Read after the forwarder has handled the press, so the icon shows the new state.
  if (Image* image = lightButtonImage.Get()) {
    image->SetColor(InputManager::LightsOn ? lightsOnColor : lightsOffColor);
  }
}

void GameUIAnimationManager::RegisterHandlers() {
  using G = GameUIAnimationManager;
  HandlerRegistry::Register<G>("GameUIAnimationManager", "OnLightButtonClicked",
                               &G::OnLightButtonClicked);
  HandlerRegistry::Register<G>("GameUIAnimationManager", "OnSettingPanelClose",
                               &G::OnSettingPanelClose);
  HandlerRegistry::Register("GameUIAnimationManager", "OnTabButtonClick",
                            [](Component& target, std::string_view argument) {
                              // A text that is no tab number marks no tab.
                              int tab = -1;
                              // from_chars writes nothing when it fails: "2" gives 2, "x" keeps
                              // -1, and "2x" also gives 2, as the rest of the text is not checked.
                              std::from_chars(argument.data(), argument.data() + argument.size(),
                                              tab);
                              static_cast<G&>(target).OnTabButtonClick(tab);
                            });
}

}  // namespace vex

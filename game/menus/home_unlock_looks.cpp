/*
 * Dresses the mode and time-of-day buttons by career progress, working on the lists, colours and
 * glows that home_ holds. A refresh walks the buttons, gives each its locked or open look, and
 * only then takes the new-badge off where the stored state says so, because the steady open look
 * lights it. A mode that reaches its unlock count for the first time gets a timed routine in place
 * of the steady look, and a stored flag keeps that to one showing. Null object references are
 * skipped throughout.
 */
#include "game/menus/home_unlock_looks.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/home_menu_values.hpp"
#include "game/menus/menu_texts.hpp"

namespace vex {
namespace {

using namespace home_menu;

void ShowRect(const Ref<RectTransform>& rect, bool shown) {
  if (RectTransform* r = rect.Get()) r->GetGameObject().SetActive(shown);
}

void Tint(const Ref<Image>& image, const Color& color) {
  if (Image* i = image.Get()) i->SetColor(color);
}

void EnableShine(const Ref<ShineEffect>& shine, bool enabled) {
  if (ShineEffect* s = shine.Get()) s->SetEnabled(enabled);
}

// A choice still locked: greyed, behind its backdrop and padlock, with the plate that says
// which level opens it and without its new-badge.
void ShowLocked(const LockableChoice& choice, const Color& frame, const Color& title) {
  if (Button* button = choice.button.Get()) button->SetInteractable(false);
  Tint(choice.frame, frame);
  Tint(choice.stripe, frame);
  if (Text* text = choice.title.Get()) text->SetColor(title);
  if (Image* backdrop = choice.lockBackdrop.Get()) {
    // The unlock animation drains the fill to 0, so it is set full again before the backdrop
    // shows.
    backdrop->SetFillAmount(1);
    backdrop->GetGameObject().SetActive(true);
  }
  ShowRect(choice.padlock, true);
  ShowRect(choice.plate, true);
  EnableShine(choice.shine, true);
  Show(choice.badge, false);
}

// A choice that is open: it takes taps, in its open colours.
void ShowOpen(const LockableChoice& choice, const Color& frame, const Color& title) {
  // The lock parts are left as they stand, so the caller has to finish the look:
  // ShowUnlockedSteady hides them at once, while PlayModeUnlockAnimation needs them still in place
  // to move them.
  if (Button* button = choice.button.Get()) button->SetInteractable(true);
  Tint(choice.frame, frame);
  Tint(choice.stripe, frame);
  if (Text* text = choice.title.Get()) text->SetColor(title);
}

// An open choice after its unlock has been seen: no lock left, the new-badge on.
void ShowUnlockedSteady(const LockableChoice& choice) {
  EnableShine(choice.shine, false);
  if (Image* backdrop = choice.lockBackdrop.Get()) backdrop->GetGameObject().SetActive(false);
  ShowRect(choice.padlock, false);
  ShowRect(choice.plate, false);
  Show(choice.badge, true);
}

}  // namespace

void HomeUnlockLooks::RefreshModeButtons() {
  const int completed = home_.CompletedCareerLevels();
  const std::string_view shownKeys[] = {MenuTexts::kEndlessUnlockShownKey,
                                        MenuTexts::kTimedUnlockShownKey};
  const int unlockCounts[] = {HomeManager::kEndlessUnlockAt, HomeManager::kTimedUnlockAt};
  // The two lists may differ in length and the shorter one sets the limit: three levels with two
  // buttons handle indices 0 and 1.
  const std::size_t count = std::min(home_.modeUnlockedLevel.size(), home_.modeButtons.size());
  for (std::size_t i = 0; i < count; ++i) {
    LockableChoice& choice = home_.modeButtons[i];
    // The level index decides between locked and open, while the animation below goes by the count
    // of completed levels. With an unlock level of 5, index 4 is locked and index 5 is open.
    if (HomeManager::CurrentLevelIndex() < home_.modeUnlockedLevel[i]) {
      ShowLocked(choice, home_.lockedBorderColor, home_.lockedBorderColor);
      continue;
    }
    const bool endless = i == 0;
    ShowOpen(choice, endless ? home_.endlessBorderColor : home_.unlockedBorderColor,
             home_.unlockedTitleColor);
    if (endless) {
      for (const Ref<Image>& image : home_.endlessImage) Tint(image, home_.unlockedBorderColor);
    }
    // The steady look has no glow; the unlock animation lights the next glow for a moment.
    GameObject* steadyGlow = i < home_.glowPartical.size() ? home_.glowPartical[i].Get() : nullptr;
    // The animation's glow sits one place after the steady one: with two glows, button 1 has glow
    // 1 as its steady glow and none to light, which Show accepts as null.
    GameObject* unlockGlow =
        i + 1 < home_.glowPartical.size() ? home_.glowPartical[i + 1].Get() : nullptr;
    // The bound of 2 matches the two-entry tables above. The count has to match exactly, so one
    // already past the unlock value goes straight to the steady look; a stored flag outside 0 to 1
    // reads as 0 and counts as not shown yet.
    if (i < 2 && completed == unlockCounts[i] && StoredInt(shownKeys[i], 0, 1) == 0) {
      // Written before the routine starts, so a refresh while it is still running takes the steady
      // branch and does not start a second one.
      Store().SetInt(T(shownKeys[i]), 1);
      EnableShine(choice.shine, false);
      home_.StartRoutine(PlayModeUnlockAnimation(choice, Ref<GameObject>(unlockGlow)));
    } else {
      if (steadyGlow) steadyGlow->SetActive(false);
      ShowUnlockedSteady(choice);
    }
  }
  // Needs the confirmed state, 2; a mode merely chosen, 1, keeps its badge. This has to follow the
  // loop, which lights the badge again.
  if (StoredInt(MenuTexts::kEndlessChosenKey, 0, kConfirmed) == kConfirmed) {
    if (!home_.modeButtons.empty()) Show(home_.modeButtons[0].badge, false);
    ShowBestResult(0, home_.infiniteHighScore, home_.infiniteDistanceText,
                   home_.infinitePointsText);
  }
  if (StoredInt(MenuTexts::kTimedChosenKey, 0, kConfirmed) == kConfirmed) {
    if (home_.modeButtons.size() > 1) Show(home_.modeButtons[1].badge, false);
    ShowBestResult(1, home_.timeTrialHighScore, home_.timeTrialDistanceText,
                   home_.timeTrialPointsText);
  }
}

void HomeUnlockLooks::ShowBestResult(int mode, const Ref<GameObject>& panel,
                                     const Ref<Text>& distance, const Ref<Text>& points) {
  const PlayerProgress& progress = PlayerProgress::Instance();
  // The best points of a mode are its best of either lane layout, its distance that of the run.
  const int best =
      mode == 0 ? std::max(progress.GetBestEndlessSingleLine(), progress.GetBestEndlessDualLine())
                : std::max(progress.GetBestTimedSingleLine(), progress.GetBestTimedDualLine());
  if (best <= 0) {
    Show(panel, false);
    return;
  }
  if (Text* text = distance.Get()) {
    // One value feeds both texts: a best of 12500 reads 12.50 here and 12500 in the points.
    text->SetText(T(MenuTexts::kDistancePrefix) + fmt::format("{:.2f}", best / 1000.0) +
                  T(MenuTexts::kDistanceSuffix));
  }
  if (Text* text = points.Get()) text->SetText(T(MenuTexts::kPointsPrefix) + std::to_string(best));
  Show(panel, true);
}

// The padlock drops away, the backdrop empties, the plate follows with a glow; the new-badge
// comes a while after.
Routine HomeUnlockLooks::PlayModeUnlockAnimation(LockableChoice choice, Ref<GameObject> glow) {
  // The choice and the glow arrive by value, so the coroutine keeps its own copies across the
  // waits, however the button list changes meanwhile.
  co_await WaitSeconds{HomeManager::kUnlockDelaySeconds};
  if (SoundEffectsPlayer* sounds = home_.Sounds()) sounds->PlayMenuSound();
  Sequence unlock = Tweens::NewSequence();
  if (RectTransform* padlock = choice.padlock.Get()) {
    unlock.Insert(
        0, Tweens::AnchorPos(*padlock, HomeManager::kPadlockDropTo, HomeManager::kDropSeconds)
               .SetEase(Ease::InBack));
  }
  if (Image* backdrop = choice.lockBackdrop.Get()) {
    unlock.Insert(HomeManager::kBackdropAtSeconds,
                  Tweens::Fill(*backdrop, 0, HomeManager::kBackdropSeconds));
  }
  if (RectTransform* plate = choice.plate.Get()) {
    unlock.Insert(HomeManager::kPlateAtSeconds,
                  Tweens::AnchorPos(*plate, HomeManager::kPlateDropTo, HomeManager::kDropSeconds)
                      .SetEase(Ease::InBack));
  }
  unlock.InsertCallback(HomeManager::kPlateAtSeconds, [glow] { Show(glow, true); });
  // Counted from the building of the sequence, not from the lighting of the glow, so
  // kGlowForSeconds has to exceed kPlateAtSeconds for the glow to be seen.
  co_await WaitSeconds{HomeManager::kGlowForSeconds};
  Show(glow, false);
  ShowRect(choice.padlock, false);
  co_await WaitSeconds{HomeManager::kBadgeAfterSeconds};
  Show(choice.badge, true);
}

void HomeUnlockLooks::RefreshTimeOfDayButtons() {
  const std::size_t count =
      std::min(home_.dayNightModeUnlockedLevel.size(), home_.dayNightModeButtons.size());
  for (std::size_t i = 0; i < count; ++i) {
    LockableChoice& choice = home_.dayNightModeButtons[i];
    if (HomeManager::CurrentLevelIndex() < home_.dayNightModeUnlockedLevel[i]) {
      ShowLocked(choice, home_.dayNightLockedBorderColor, home_.dayNightTitleLockedColor);
      continue;
    }
    ShowOpen(choice, home_.dayNightUnlockedBorderColor, home_.dayNightTitleUnlockedColor);
    ShowUnlockedSteady(choice);
  }
  // count guards the index, as the lists may hold fewer than the two buttons addressed here.
  if (StoredInt(MenuTexts::kEveningSeenKey, 0, 1) == 1 && count > 0) {
    Show(home_.dayNightModeButtons[0].badge, false);
  }
  if (StoredInt(MenuTexts::kMidnightSeenKey, 0, 1) == 1 && count > 1) {
    Show(home_.dayNightModeButtons[1].badge, false);
  }
}

}  // namespace vex

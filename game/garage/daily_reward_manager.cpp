/*
 * Draws the calendar's seven slots, takes the claim press and plays the picture of the reward.
 * Start shows the state found at launch; GetDayBonus lets the calendar pay, redraws, raises
 * RewardClaimed and hands over to OnRewardClaimed, which starts either the car routine or the coin
 * flights. Those paths end in Finish, which lowers the input blocker and closes the panel. The
 * stored day has already moved on while the animation runs, so the drawing code works from the day
 * it is handed, not from the store.
 */
#include "game/garage/daily_reward_manager.hpp"

#include <string>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/menu_view.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  // A list shorter than seven entries, or an empty reference in it, gives null, so callers skip
  // that part of the slot.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void ShowMenuBanner() {
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->ShowBanner(BannerPlacement::BannerMenu);
  }
}

}  // namespace

void DailyRewardManager::Awake() {
  instance = this;
}

void DailyRewardManager::OnDestroy() {
  // Another instance may have replaced this one in Awake, and its pointer must survive this
  // object's end.
  if (instance == this) instance = nullptr;
}

void DailyRewardManager::Start() {
  const bool due = calendar.IsRewardDue();
  // With a reward due, the banner is held back here and shown by GetDayBonus after the claim;
  // otherwise it appears at once.
  if (due) {
    SetShown(dailyBonusNotification, true);
    SetShown(dailyClaimbtn, true);
    Invoke(kOpenDelaySeconds, [this] {
      if (panels) panels->OpenDailyRewards();
    });
  } else {
    ShowMenuBanner();
  }
  ShowCalendar(calendar.DayIndex(), due);
}

void DailyRewardManager::OnDisable() {
  // The reward is paid already; only the picture of it is cut short.
  cashFlight_.Clear();
  goldFlight_.Clear();
  SetShown(emptyPanel, false);
}

void DailyRewardManager::ShowCalendar(int day, bool due) {
  if (Text* label = currentDay.Get()) {
    label->SetText(Texts::Get(GarageTexts::kDailyDayLabel) + std::to_string(day + 1));
  }
  if (Text* label = daysText.Get()) {
    // Day index 2 is labelled as day 3 and leaves 6 - 2 = 4 days; on the last day the count is 0.
    label->SetText(std::to_string(DailyRewardCalendar::kCarDay - day) +
                   Texts::Get(GarageTexts::kDailyDaysLeft));
  }
  for (int slot = 0; slot < DailyRewardCalendar::kDays; ++slot) {
    // Works from the day passed in rather than calendar.SlotState, which reads the stored day:
    // right after a claim that is already the next one, and the claimed slot would lose its
    // highlight.
    const DailySlotState state = slot == day  ? DailySlotState::Current
                                 : slot > day ? DailySlotState::Locked
                                              : DailySlotState::Claimed;
    ShowSlot(slot, state, due);
  }
}

void DailyRewardManager::ShowSlot(int slot, DailySlotState state, bool due) {
  const bool current = state == DailySlotState::Current;
  // Only a slot that can really be claimed takes a press.
  if (Button* button = At(slotButtons, slot)) button->SetInteractable(current && due);
  if (GameObject* lock = At(lockIcons, slot)) lock->SetActive(state == DailySlotState::Locked);
  if (GameObject* tick = At(claimedTicks, slot)) tick->SetActive(state == DailySlotState::Claimed);
  StyleSlot(slot, state);
  RectTransform* image = At(slotImages, slot);
  if (!image) return;
  if (current) {
    // The pulse loops without end and pulse_ holds the only handle to it, so the old tween has to
    // be killed before the handle is overwritten on a redraw.
    pulse_.Kill();
    pulse_ = Tweens::Scale(image->GetTransform(), kPulseScale, kPulseSeconds)
                 .SetLoops(-1, LoopType::Yoyo);
  } else if (state == DailySlotState::Claimed && pulse_.IsActive()) {
    pulse_.Kill();
    image->GetTransform().SetLocalScale(Vector3::One());
  }
}

void DailyRewardManager::StyleSlot(int slot, DailySlotState state) {
  const bool locked = state == DailySlotState::Locked;
  const bool claimed = state == DailySlotState::Claimed;
  // Arguments go in the order locked, claimed, current. Keep that order in each call below, since
  // the values of a call share one type and a swap would still compile.
  const auto pick = [&](const auto& lockedValue, const auto& claimedValue, const auto& current) {
    return locked ? lockedValue : claimed ? claimedValue : current;
  };
  RectTransform* slotRect = At(slotImages, slot);
  Image* slotImage = slotRect ? slotRect->GetGameObject().GetComponent<Image>() : nullptr;
  if (slotImage) {
    const bool lastDay = slot == DailyRewardCalendar::kCarDay;
    // The last day has its own picture only while locked; claimed and current slots use the same
    // sprites on every day.
    slotImage->SetSprite(
        pick(lastDay ? lastLockedSlotSprite : lockedSlotSprite, changeBgImage, currentSlotSprite));
    if (!locked && !claimed) slotImage->SetColor(borderCurrentColor);
  }
  if (Text* status = At(bottomText, slot)) {
    if (locked) {
      status->SetText(Texts::Get(GarageTexts::kDailyLockedText));
      status->SetColor(Color::White());
    } else if (claimed) {
      status->SetText(Texts::Get(GarageTexts::kDailyClaimedText));
      status->SetColor(colorGray);
    } else {
      // Today's box says what it holds: the car on the last day, the day's cash before it.
      status->SetText(Texts::Get(slot == DailyRewardCalendar::kCarDay
                                     ? GarageTexts::kDailyCarDayText
                                     : GarageTexts::kDailyTodayText));
    }
  }
  if (Text* day = At(dayTexts, slot))
    day->SetColor(pick(dayTxtLocked, dayTxtClimed, dayTxtCurrent));
  if (Image* back = At(bottomImage, slot)) {
    back->SetColor(pick(bottomImgLocked, bottomImgClimed, bottomImageColor));
  }
  if (Image* badge = At(dayImage, slot)) {
    badge->SetColor(pick(dayImageColorLock, dayImageColor, kCurrentDayBadge));
  }
  const Color amountColour = claimed ? bottomTextColor : Color::Black();
  if (Text* amount = At(BottomCashText, slot)) amount->SetColor(amountColour);
  if (Text* amount = day7Coins.Get()) amount->SetColor(amountColour);
  if (Image* border = At(borderImage, slot)) {
    if (locked) border->SetColor(borderLockColor);
    if (claimed) border->SetColor(borderUnlockColor);
    if (!claimed) border->GetGameObject().SetActive(false);
  }
  GameObject* strip = At(backStripImage, slot);
  if (!strip) return;
  strip->SetActive(false);
  if (!locked && !claimed) {
    // The delayed call holds a Ref and looks the strip up again when it fires, as the object may
    // be gone after 1.5 seconds.
    Ref<GameObject> ref(strip);
    Invoke(kStripDelaySeconds, [ref] {
      if (GameObject* shown = ref.Get()) shown->SetActive(true);
    });
  }
}

void DailyRewardManager::RefreshFinalDayReward() {
  // Without a garage, ownership cannot be asked, so the cash-and-gold view is shown.
  const bool car = garage && calendar.FinalDayIsCar(*garage);
  SetShown(carReward, car);
  SetShown(days, car);
  SetShown(coinAndGoldReward, !car);
  SetShown(bottomCarName, false);
}

void DailyRewardManager::GetDayBonus() {
  if (!garage) return;
  // Read before Claim, which stores the following day: claiming index 2 leaves 3 in the store,
  // while the screen keeps showing 2 during the animation.
  const int day = calendar.DayIndex();
  const std::optional<DailyReward> reward = calendar.Claim(*garage);
  // A press when nothing is due ends here, before any button, banner or event is touched.
  if (!reward) return;
  ShowMenuBanner();
  if (Button* button = At(slotButtons, day)) button->SetInteractable(false);
  SetShown(dailyClaimbtn, false);
  ShowCalendar(day, false);
  // Raised after Claim has paid and saved, so listeners that read the balances see the new totals.
  RewardClaimed.Raise(reward->day, reward->cash, reward->gold, reward->car);
  SoundManager::PlayButtonSound();
  OnRewardClaimed(*reward);
}

void DailyRewardManager::OnRewardClaimed(const DailyReward& reward) {
  // Blocks input while the reward is shown. Any path added below must reach Finish, or the blocker
  // stays up until the screen is disabled.
  SetShown(emptyPanel, true);
  if (reward.car) {
    StartRoutine(ClaimCarReward());
    return;
  }
  Invoke(
      kFlightDelaySeconds,
      [this, reward] {
        if (reward.cash > 0) {
          StartRoutine(FlyRewardCoins(cashCoinTemplate.Get(), reward.day, coinEndPos.Get(), false));
        }
        if (reward.gold > 0) {
          StartRoutine(FlyRewardCoins(goldCoinTemplate.Get(), reward.day, goldEndPos.Get(), true));
        }
        // A day that pays nothing starts no flight, so nothing else would call Finish.
        if (reward.cash <= 0 && reward.gold <= 0) Finish();
      },
      true);
}

Routine DailyRewardManager::FlyRewardCoins(GameObject* original, int day, RectTransform* target,
                                           bool gold) {
  // Cash and gold can fly at the same time from the same slot, so each has its own flight; with a
  // shared one, the Clear below would remove the other's coins.
  CoinFlight& flight = gold ? goldFlight_ : cashFlight_;
  flight.Clear();
  RectTransform* origin = At(slotImages, day);
  // Without a template or slot no coins pop, but the counter update and Finish still follow.
  if (original && origin) {
    for (int i = 0; i < CoinFlight::kCoins; ++i) {
      flight.Pop(*original, origin->GetTransform(), 100, false);
      co_await WaitSeconds{CoinFlight::kGapSeconds};
    }
    // Ten coins 0.05 seconds apart take 0.5 seconds, and the last needs 0.4 more to grow, so the
    // counter starts about 0.9 seconds in.
    co_await WaitSeconds{CoinFlight::kPopSeconds};
  }
  if (menuView) {
    // The balance already includes the reward, so the counter is given the total and nothing is
    // added here.
    const PlayerProgress& progress = PlayerProgress::Instance();
    if (gold) {
      menuView->ShowGold(progress.GetGold(), true, true, 0.6f);
    } else {
      menuView->ShowCash(progress.GetCoins(), true, true, 0.6f);
    }
  }
  for (const Ref<GameObject>& ref : flight.Coins()) {
    GameObject* coin = ref.Get();
    if (!coin) continue;
    if (Transform* parent = coinFlyParent.Get()) coin->GetTransform().SetParent(parent, true);
    if (target) {
      if (auto* rect = coin->GetComponent<RectTransform>()) {
        // The target's local position is used as the coin's anchored position, so the coin lands
        // on the counter only if coinFlyParent and the coin's anchors give the same frame as the
        // target's parent.
        const Vector3 end = target->GetTransform().GetLocalPosition();
        Tweens::AnchorPos(*rect, Vector2{end.x, end.y}, CoinFlight::kPopSeconds);
      }
    }
    co_await WaitSeconds{CoinFlight::kGapSeconds};
  }
  co_await WaitSeconds{CoinFlight::kGapSeconds};
  flight.Clear();
  Finish();
}

Routine DailyRewardManager::ClaimCarReward() {
  // The car is the player's already; this only shows it in the garage.
  if (panels) panels->CloseDailyRewards();
  // Relies on garage being set, which GetDayBonus checks before claiming; it must stay set through
  // the wait below.
  garage->RefreshHints();
  co_await WaitSeconds{kCarGrantSeconds};
  garage->ShowGrantedCar(DailyRewardCalendar::kCarRosterIndex);
  Finish();
}

// The common end of the car routine, of each coin flight that runs through, and of a claim that
// paid nothing. With both cash and gold it can be reached twice, so its steps should stay
// repeatable.
void DailyRewardManager::Finish() {
  SetShown(emptyPanel, false);
  SetShown(dailyBonusNotification, false);
  SetShown(dailyClaimbtn, false);
  if (Image* button = dailyBonusButtonImage.Get()) button->SetSprite(dailyBonusOffImage);
  if (garage) garage->RefreshOwnedSlots();
  if (panels) panels->CloseDailyRewards();
}

void DailyRewardManager::RegisterHandlers() {
  // The strings are what the scenes bind to, so they must stay as they are even if a method is
  // renamed.
  HandlerRegistry::Register<DailyRewardManager>("DailyRewardManager", "GetDayBonus",
                                                &DailyRewardManager::GetDayBonus);
  HandlerRegistry::Register<DailyRewardManager>("DailyRewardManager", "RefreshFinalDayReward",
                                                &DailyRewardManager::RefreshFinalDayReward);
}

}  // namespace vex

#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/coin_flight.hpp"
#include "game/garage/daily_reward_calendar.hpp"

namespace vex {

class MenuView;

// What the calendar screen needs of the menu navigation.
class DailyRewardPanels {
 public:
  virtual ~DailyRewardPanels() = default;
  virtual void OpenDailyRewards() = 0;
  virtual void CloseDailyRewards() = 0;
};

// The daily reward calendar screen of the home menu: seven slots, the badge and claim button
// while a day is due (opening the panel by itself), the claim, and a coin flight from the
// claimed slot to the counters. The claim itself pays everything at once (see
// DailyRewardCalendar); the flight only shows it, and the input blocker it raises is taken down
// whenever the screen goes away, so an interrupted flight neither loses the reward nor leaves
// the menu blocked.
class DailyRewardManager : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static inline DailyRewardManager* instance = nullptr;

  static constexpr float kOpenDelaySeconds = 0.5f;
  static constexpr float kFlightDelaySeconds = 0.75f;
  static constexpr float kCarGrantSeconds = 0.4f;
  static constexpr float kPulseScale = 0.95f;
  static constexpr float kPulseSeconds = 1.f;
  static constexpr float kStripDelaySeconds = 1.5f;
  static constexpr Color kCurrentDayBadge{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

  DailyRewardCalendar calendar;  // interval and amounts are set with the screen

  std::vector<Ref<Button>> slotButtons;
  std::vector<Ref<RectTransform>> slotImages;  // also where the coins start
  std::vector<Ref<GameObject>> lockIcons;
  std::vector<Ref<GameObject>> claimedTicks;
  // Per slot: status label, day label, amount label, label background, day badge, border and
  // the highlight strip of the current day.
  std::vector<Ref<Text>> bottomText, dayTexts, BottomCashText;
  std::vector<Ref<Image>> bottomImage, dayImage, borderImage;
  std::vector<Ref<GameObject>> backStripImage;
  std::shared_ptr<Sprite> lockedSlotSprite, lastLockedSlotSprite, currentSlotSprite, changeBgImage;
  Color colorGray{0.6f, 0.6f, 0.6f, 1.f};
  Color dayTxtClimed = Color::White(), dayTxtCurrent = Color::Black(),
        dayTxtLocked = Color::White();
  Color dayImageColor = Color::White(), dayImageColorLock{0.4f, 0.4f, 0.4f, 1.f};
  Color bottomImageColor = Color::White(), bottomImgClimed{0.3f, 0.3f, 0.3f, 1.f};
  Color bottomImgLocked{0.2f, 0.2f, 0.2f, 1.f};
  Color bottomTextColor = Color::White();
  Color borderLockColor{0.3f, 0.3f, 0.3f, 1.f}, borderUnlockColor{0.2f, 0.8f, 0.2f, 1.f};
  Color borderCurrentColor{1.f, 0.85f, 0.1f, 1.f};
  Ref<Text> day7Coins;  // the seventh day's amount in its cash-and-gold view
  Ref<Text> currentDay;
  Ref<Text> daysText;
  Ref<GameObject> dailyBonusNotification;
  Ref<GameObject> dailyClaimbtn;
  Ref<GameObject> emptyPanel;
  Ref<Image> dailyBonusButtonImage;
  std::shared_ptr<Sprite> dailyBonusOffImage;  // once nothing is due
  Ref<GameObject> carReward;
  Ref<GameObject> coinAndGoldReward;
  Ref<GameObject> days;
  Ref<GameObject> bottomCarName;
  Ref<GameObject> cashCoinTemplate;
  Ref<GameObject> goldCoinTemplate;
  Ref<RectTransform> coinEndPos;
  Ref<RectTransform> goldEndPos;
  Ref<Transform> coinFlyParent;
  DailyRewardPanels* panels = nullptr;
  DailyRewardGarage* garage = nullptr;
  MenuView* menuView = nullptr;

  // (day index, cash, gold, car)
  Event<int, int, int, bool> RewardClaimed;

  // The claim control: claims the current day when it is due.
  void GetDayBonus();
  // Each time the panel opens: the seventh slot shows the car while it is not owned.
  void RefreshFinalDayReward();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowCalendar(int day, bool due);
  void ShowSlot(int slot, DailySlotState state, bool due);
  void StyleSlot(int slot, DailySlotState state);
  void OnRewardClaimed(const DailyReward& reward);
  Routine FlyRewardCoins(GameObject* original, int day, RectTransform* target, bool gold);
  Routine ClaimCarReward();
  void Finish();

  Tween pulse_;
  CoinFlight cashFlight_;
  CoinFlight goldFlight_;
};

}  // namespace vex

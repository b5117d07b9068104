#pragma once

#include <optional>
#include <vector>

namespace vex {

// What the calendar needs of the garage for its seventh day, which gives a car while the player
// does not own it yet.
class DailyRewardGarage {
 public:
  virtual ~DailyRewardGarage() = default;
  virtual bool IsCarOwned(int rosterIndex) const = 0;
  // Makes the car the player's at once: owned, stored and selected.
  virtual void GrantCar(int rosterIndex) = 0;
  // The garage's pictures of it, once the reward has been shown: the car brought into view,
  // the purchase hints and the browser's lock marks redrawn.
  virtual void ShowGrantedCar(int /*rosterIndex*/) {}
  virtual void RefreshHints() {}
  virtual void RefreshOwnedSlots() {}
};

// One claimed day: its index and what it paid.
struct DailyReward {
  int day = 0;
  int cash = 0;
  int gold = 0;
  bool car = false;
};

enum class DailySlotState { Current = 0, Claimed = 1, Locked = 2 };

// The seven-day reward calendar: once every `rewardTime` seconds after the last claim, measured
// on the device's local clock, the player may claim the current day. Missed days cost nothing;
// the calendar only moves on a claim and starts again after the seventh day.
//
// A claim pays everything at once (currencies, lifetime totals, analytics, the car, the next
// day and the claim time) and saves the store in one write, so closing the menu or killing the
// game during the coin flight that shows it neither loses the reward nor pays it twice.
class DailyRewardCalendar {
 public:
  static constexpr int kDays = 7;
  static constexpr int kCarDay = kDays - 1;
  static constexpr int kCarRosterIndex = 3;

  double rewardTime = 86400.0;
  // Cash and gold of each day (index = day index); missing or negative entries pay nothing.
  std::vector<int> coinList;
  std::vector<int> goldList;

  // Due on a first launch, when the stored claim time cannot be read, and once `rewardTime`
  // has passed since the last claim. A clock set back before the claim waits for it again.
  bool IsRewardDue() const;
  // The stored day index; a value outside 0..6 reads as 0 and is stored so.
  int DayIndex() const;
  DailySlotState SlotState(int slot) const;
  // Whether the seventh day gives the car (the player does not own it yet).
  bool FinalDayIsCar(const DailyRewardGarage& garage) const;
  // Claims the current day when it is due; nothing when it is not.
  std::optional<DailyReward> Claim(DailyRewardGarage& garage);

 private:
  int AmountOf(const std::vector<int>& list, int day) const;
};

}  // namespace vex

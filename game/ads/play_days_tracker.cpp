/*
 * Compares times kept in the key-value store with a single clock reading taken at start, then
 * moves the counters and reports them through the hub. The first-launch record must come first,
 * because it writes the times the other three checks read; on that first start they find no time
 * elapsed and count nothing more.
 */
#include "game/ads/play_days_tracker.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"

namespace vex {
namespace {

using Hub = AdAndAnalyticsManager;

KeyValueStore& Store() {
  return KeyValueStore::Instance();
}

int AddTo(const char* key) {
  const int value = Store().GetInt(key) + 1;
  Store().SetInt(key, value);
  return value;
}

}  // namespace

void PlayDaysTracker::Start() {
  now_ = LocalDateTime::Now();
  RecordFirstLaunch();
  CheckDayFiveMilestone();
  CheckNewCalendarDay();
  CheckStreak();
}

LocalDateTime PlayDaysTracker::StoredTime(const char* key) const {
  if (auto time = LocalDateTime::ParseInvariant(Store().GetString(key))) return *time;
  Log::Warning("Play days: the stored time under {} cannot be read; counting from now", key);
  Store().SetString(key, now_.ToInvariantString());
  return now_;
}

void PlayDaysTracker::RecordFirstLaunch() {
  if (Store().GetInt(kFirstLaunch) != 0) return;
  const std::string now = now_.ToInvariantString();
  Store().SetString(kFirstPlay, now);
  Store().SetString(kLastPlayed, now);
  Hub::Total_played_days(AddTo(kTotalDays));
  Store().SetString(kStreakTime, now);
  AddTo(kDaysInARow);
  Store().SetInt(kFirstLaunch, 1);
}

void PlayDaysTracker::CheckDayFiveMilestone() {
  // The first-play time turns into the integer 1 once the milestone is reported.
  if (Store().GetInt(kFirstPlay) != 0) return;
  const LocalDateTime first = StoredTime(kFirstPlay);
  // Whole elapsed days count: 4.9 days is still 4, and 5.0 reaches the milestone.
  if (std::trunc(LocalDateTime::DaysBetween(first, now_)) < kMilestoneDays) return;
  Hub::RecordPlayedDaysMilestone(Store().GetInt(kTotalDays));
  Store().SetInt(kFirstPlay, 1);
}

// Goes by the calendar date, not by 24 hours: a start at 23:50 and another at 00:10 count as two
// days.
void PlayDaysTracker::CheckNewCalendarDay() {
  if (StoredTime(kLastPlayed).IsSameDate(now_)) return;
  Store().SetString(kLastPlayed, now_.ToInvariantString());
  // The new total goes out as the total: the days-in-a-row figure has its own report.
  Hub::Total_played_days(AddTo(kTotalDays));
}

// Measures elapsed days from the last streak step. Below 1 nothing changes, not even the stored
// time, so starts after 0.6 and 1.2 days extend the streak at the second. From 1 to under 2 it
// grows by one; from 2 on, or with the clock set back, it restarts at 1.
void PlayDaysTracker::CheckStreak() {
  const double days = LocalDateTime::DaysBetween(StoredTime(kStreakTime), now_);
  if (std::trunc(days) == 1) {
    Store().SetString(kStreakTime, now_.ToInvariantString());
    const int inARow = AddTo(kDaysInARow);
    if (inARow > 1) Hub::Consistent_days(inARow);
  } else if (days > 1 || days < 0) {
    Store().SetInt(kDaysInARow, 0);
    Store().SetString(kStreakTime, now_.ToInvariantString());
    AddTo(kDaysInARow);
  }
}

}  // namespace vex

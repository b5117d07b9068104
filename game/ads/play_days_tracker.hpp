#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/services/local_date_time.hpp"

namespace vex {

// Keeps three retention counters on the device (days played, days in a row, a one-time
// fifth-day milestone) and reports them, each time a scene holding it starts.
class PlayDaysTracker : public Behaviour {
 public:
  static constexpr const char* kFirstLaunch = "days.firstLaunch";
  static constexpr const char* kLastPlayed = "days.lastPlayed";
  static constexpr const char* kFirstPlay = "days.firstPlay";
  static constexpr const char* kStreakTime = "days.streakTime";
  static constexpr const char* kTotalDays = "days.total";
  static constexpr const char* kDaysInARow = "days.inARow";
  static constexpr int kMilestoneDays = 5;

 protected:
  void Start() override;

 private:
  void RecordFirstLaunch();
  void CheckDayFiveMilestone();
  void CheckNewCalendarDay();
  void CheckStreak();
  // A stored time that cannot be read counts as now (with one log line): nothing is counted
  // twice and the next start reads a fresh time.
  LocalDateTime StoredTime(const char* key) const;

  LocalDateTime now_;
};

}  // namespace vex

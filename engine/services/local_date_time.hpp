#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// A local calendar date and time to the second, as the play-day counters store it. Its text
// form is the invariant one, "MM/dd/yyyy HH:mm:ss", the same on every device whatever its
// language, so a stored moment always reads back.
class LocalDateTime {
 public:
  LocalDateTime() = default;
  // Out-of-range fields are normalised the way the calendar does (second 60 is the next minute).
  LocalDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The host's clock unless a test set one.
  static LocalDateTime Now();
  static void SetNowForTests(std::optional<LocalDateTime> now);

  std::string ToInvariantString() const;
  // Nothing when the text is not a valid date-time in the invariant form.
  static std::optional<LocalDateTime> ParseInvariant(std::string_view text);

  // `to` minus `from` in seconds, through the local time zone (a daylight-saving change in
  // between counts as the hour it is).
  static double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
  static double DaysBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return SecondsBetween(from, to) / 86400.0;
  }
  LocalDateTime AddSeconds(double seconds) const;
  bool IsSameDate(const LocalDateTime& other) const {
    return year_ == other.year_ && month_ == other.month_ && day_ == other.day_;
  }

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }

  auto operator<=>(const LocalDateTime&) const = default;

 private:
  static LocalDateTime FromEpoch(long long seconds);
  long long ToEpoch() const;

  int year_ = 1970, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};

}  // namespace vex

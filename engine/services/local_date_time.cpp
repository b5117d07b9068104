/*
 * Keeps calendar fields and does its arithmetic by turning them into epoch seconds and back in the
 * host's time zone. Building from numbers and adding seconds both take that round trip, which
 * normalises the fields. Parsing instead checks each field and stores it as read. Now reads the
 * real clock unless an override is set, and a process reset clears the override.
 */
#include "engine/services/local_date_time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

std::optional<LocalDateTime>& NowOverride() {
  static std::optional<LocalDateTime> now;
  return now;
}

// A clock set by a test is the world's clock, not the game's: a relaunch of the game keeps it,
// the test's end puts the real clock back.
const bool kResetRegistered = [] {
  StaticState::RegisterProcessReset([] { NowOverride().reset(); });
  return true;
}();

// Reads `digits` decimal digits at `at`, advancing it.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t digits) {
  // On failure `at` stays where it was; it moves only after a full read.
  if (at + digits > text.size()) return std::nullopt;
  const char* begin = text.data() + at;
  // Digits only: the number reader alone would take a sign ("-1" as an hour).
  if (!std::all_of(begin, begin + digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(begin, begin + digits, value);
  if (error != std::errc() || end != begin + digits) return std::nullopt;
  at += digits;
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char separator) {
  if (at >= text.size() || text[at] != separator) return false;
  ++at;
  return true;
}

// The month must be 1 to 12, because it indexes the table. The year 2000 is a leap year through
// the 400 rule, while 1900 is not.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// The round trip carries overflow upwards: 31 January 2024 23:59:60 becomes 1 February 2024
// 00:00:00.
LocalDateTime::LocalDateTime(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {
  *this = FromEpoch(ToEpoch());
}

LocalDateTime LocalDateTime::Now() {
  if (NowOverride()) return *NowOverride();
  return FromEpoch(static_cast<long long>(std::time(nullptr)));
}

void LocalDateTime::SetNowForTests(std::optional<LocalDateTime> now) {
  NowOverride() = now;
}

// Zero padding gives the exact widths ParseInvariant reads, as in "03/09/2024 07:05:00".
std::string LocalDateTime::ToInvariantString() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month_, day_, year_, hour_, minute_,
                     second_);
}

std::optional<LocalDateTime> LocalDateTime::ParseInvariant(std::string_view text) {
  std::size_t at = 0;
  auto month = ReadNumber(text, at, 2);
  if (!month || !Expect(text, at, '/')) return std::nullopt;
  auto day = ReadNumber(text, at, 2);
  if (!day || !Expect(text, at, '/')) return std::nullopt;
  auto year = ReadNumber(text, at, 4);
  if (!year || !Expect(text, at, ' ')) return std::nullopt;
  auto hour = ReadNumber(text, at, 2);
  if (!hour || !Expect(text, at, ':')) return std::nullopt;
  auto minute = ReadNumber(text, at, 2);
  if (!minute || !Expect(text, at, ':')) return std::nullopt;
  auto second = ReadNumber(text, at, 2);
  // The whole text must be used up, so even a trailing space is refused.
  if (!second || at != text.size()) return std::nullopt;
  // The month range is tested before DaysInMonth is called, since that call indexes by month.
  // Hour, minute and second need no lower bound, as ReadNumber takes digits only.
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
      *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  // The fields are set directly: the public constructor would pass them through the time zone and
  // could shift a time that a daylight-saving change skips.
  LocalDateTime parsed;
  parsed.year_ = *year;
  parsed.month_ = *month;
  parsed.day_ = *day;
  parsed.hour_ = *hour;
  parsed.minute_ = *minute;
  parsed.second_ = *second;
  return parsed;
}

long long LocalDateTime::ToEpoch() const {
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  fields.tm_year = year_ - 1900;
  fields.tm_mon = month_ - 1;
  fields.tm_mday = day_;
  fields.tm_hour = hour_;
  fields.tm_min = minute_;
  fields.tm_sec = second_;
  fields.tm_isdst = -1;  // let the time zone decide
  return static_cast<long long>(std::mktime(&fields));
}

LocalDateTime LocalDateTime::FromEpoch(long long seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm fields{};
  localtime_r(&time, &fields);
  LocalDateTime result;
  result.year_ = fields.tm_year + 1900;
  result.month_ = fields.tm_mon + 1;
  result.day_ = fields.tm_mday;
  result.hour_ = fields.tm_hour;
  result.minute_ = fields.tm_min;
  result.second_ = fields.tm_sec;
  return result;
}

double LocalDateTime::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  return static_cast<double>(to.ToEpoch() - from.ToEpoch());
}

// Rounds to whole seconds, halves away from zero: 1.5 adds 2. This is elapsed time, so adding
// 86400 across a daylight-saving change lands on a different clock hour.
LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
  return FromEpoch(ToEpoch() + static_cast<long long>(std::llround(seconds)));
}

}  // namespace vex

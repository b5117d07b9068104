#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/checked_number.hpp"

namespace vex {

// The settings of one service stand-in: a JSON object in a file of the data folder, written by
// a tester or a test. A missing file means "all defaults" silently; a file that is not a JSON
// object, a member of the wrong type, or a number out of its range gets one log line and the
// default.
class SettingsFile {
 public:
  // The longest wait a settings file may ask for: a day is enough for any test, and its
  // milliseconds still fit an int.
  static constexpr float kLongestWaitSeconds = 86400.f;

  static SettingsFile Read(std::string_view fileName);
  static SettingsFile FromText(std::string_view fileName, std::string_view text);

  // A number in [low, high] as T (a whole number when T is an integer type).
  template <class T>
  T Number(std::string_view key, T fallback, T low, T high) const {
    const std::optional<double> number = AnyNumber(key);
    if (!number) return fallback;
    if (const std::optional<T> checked = CheckedNumber<T>(*number, low, high)) return *checked;
    RefuseNumber(key, *number, static_cast<double>(low), static_cast<double>(high),
                 std::integral<T>);
    return fallback;
  }
  bool Flag(std::string_view key, bool fallback) const;
  std::string Text(std::string_view key, std::string_view fallback) const;

 private:
  const nlohmann::json* Member(std::string_view key) const;
  void Refuse(std::string_view key, std::string_view expected) const;
  // The member as a double, or nothing (with a log line when it is there but not a number).
  std::optional<double> AnyNumber(std::string_view key) const;
  void RefuseNumber(std::string_view key, double number, double low, double high, bool whole) const;

  std::string fileName_;
  nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace vex

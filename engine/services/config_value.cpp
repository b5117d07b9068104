/*
 * Turns the text of one configuration value into a double, an integer or a boolean when it is
 * asked for. The typed getters hand their parser to Read, which tries the value's own text, then
 * the default text, then T{}. Parsers signal failure with nullopt and log nothing, so fallback and
 * reporting stay in Read. The set of reported keys is shared by all ConfigValue objects and is
 * emptied by a StaticState reset.
 */
#include "engine/services/config_value.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"

namespace vex {
namespace {

std::string Trimmed(const std::string& text) {
  auto begin =
      std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  // The reverse search's base() is the position just after the last non-space character. For blank
  // text begin lands on the end and end on the beginning, which is why the return tests begin <
  // end.
  auto end = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) {
               return std::isspace(c);
             }).base();
  return begin < end ? std::string(begin, end) : std::string();
}

// Keys whose wrong-typed value has been reported: a value read every frame logs once, not every
// frame.
std::set<std::string, std::less<>>& ReportedKeys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { ReportedKeys().clear(); });
  return true;
}();

}  // namespace

ConfigValue::ConfigValue(std::string key, std::string text, ValueSource source,
                         std::optional<std::string> defaultText)
    : key_(std::move(key)),
      text_(std::move(text)),
      source_(source),
      defaultText_(std::move(defaultText)) {}

std::optional<double> ConfigValue::ReadDouble(const std::string& text) {
  const std::string trimmed = Trimmed(text);
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  auto [rest, error] = std::from_chars(trimmed.data(), end, value);
  // Parsing has to reach the end of the trimmed text: "12px" stops at 'p' and is refused.
  // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
  if (trimmed.empty() || error != std::errc() || rest != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::int64_t> ConfigValue::ReadLong(const std::string& text) {
  const std::string trimmed = Trimmed(text);
  std::int64_t value = 0;
  const char* end = trimmed.data() + trimmed.size();
  auto [rest, error] = std::from_chars(trimmed.data(), end, value);
  // "1.5" stops at the dot and is refused, not cut down to 1; a number outside the 64-bit range
  // sets error.
  if (trimmed.empty() || error != std::errc() || rest != end) return std::nullopt;
  return value;
}

std::optional<bool> ConfigValue::ReadBool(const std::string& text) {
  std::string lower = Trimmed(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
  // Blank text is a valid false here, while the number readers refuse it, so a blank boolean
  // doesn't reach the default.
  if (lower == "false" || lower == "0" || lower == "no" || lower == "off" || lower.empty())
    return false;
  return std::nullopt;
}

template <class T>
T ConfigValue::Read(std::optional<T> (*reader)(const std::string&), const char* form) const {
  if (auto value = reader(text_)) return *value;
  std::optional<T> fallback = defaultText_ ? reader(*defaultText_) : std::nullopt;
  // insert reports true only for a new key. The key alone counts, so failing first as a number and
  // later as a boolean still logs once.
  if (ReportedKeys().insert(key_).second) {
    Log::Warning("Remote value '{}' = \"{}\" is not {}; using {}", key_, text_, form,
                 fallback ? "the in-app default" : "the form's zero");
  }
  return fallback.value_or(T{});
}

double ConfigValue::DoubleValue() const {
  return Read<double>(&ReadDouble, "a number");
}

std::int64_t ConfigValue::LongValue() const {
  return Read<std::int64_t>(&ReadLong, "an integer");
}

bool ConfigValue::BoolValue() const {
  return Read<bool>(&ReadBool, "a boolean");
}

}  // namespace vex

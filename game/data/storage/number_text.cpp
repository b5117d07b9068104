/*
 * Writes and reads numbers with the `<charconv>` functions, which ignore the locale, and turns
 * doubles into ints that stay within the int range.
 */
#include "game/data/storage/number_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace vex {

namespace {

// `from_chars` stops at the first character it cannot use, so comparing `stop` with the end
// refuses "12a". It accepts neither leading spaces nor a plus sign, and a number too large for `T`
// comes back as an error, hence as no value.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// The bounds are tested before the cast, because casting a double outside the int range is
// undefined. Both bounds are exact in a double, and infinities end up at them.
int Saturate(double whole) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  if (std::isnan(whole)) return 0;
  if (whole <= kMin) return std::numeric_limits<int>::min();
  if (whole >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

}  // namespace

std::string NumberText::FromInt(std::int64_t value) {
  return std::to_string(value);
}

std::string NumberText::FromFloat(float value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<int> NumberText::ToInt(std::string_view text) {
  return ParseWhole<int>(text);
}

std::optional<std::int64_t> NumberText::ToLong(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}

std::optional<float> NumberText::ToFloat(std::string_view text) {
  return ParseWhole<float>(text);
}

int NumberText::SaturatingTrunc(double value) {
  // Drops the fraction first: -2.7 gives -2.
  return Saturate(std::trunc(value));
}

int NumberText::SaturatingRoundHalfEven(double value) {
  // So 2.5 gives 2 and 3.5 gives 4.
  return Saturate(std::nearbyint(value));  // the default rounding mode rounds halves to even
}

}  // namespace vex

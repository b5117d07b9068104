/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, and fills numbered
 * placeholders in a pattern. The parsers and the placeholder index all go through ParseWhole,
 * which accepts a text only when the number uses up all of it; ParseFinite adds a check for
 * floating-point values. Failure is an empty optional, never an exception from the parsing.
 */
#include "engine/math/number_text.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vex {

namespace {

// Longest text any of the formats below can give: a fixed float with 39 integer digits,
// a sign, a point and 10 decimals; or a double in exponent form.
constexpr std::size_t kBufferSize = 64;

template <typename Number, typename... Options>
std::optional<Number> ParseWhole(std::string_view text, Options... options) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
  // "12abc" parses as 12 but stops before the end, so it is refused.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

template <typename Real>
std::optional<Real> ParseFinite(std::string_view text) {
  const auto value = ParseWhole<Real>(text, std::chars_format::general);
  // from_chars accepts "inf" and "nan" as valid input, so they have to be caught here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatFloat(float value) {
  char buffer[kBufferSize];
  const float magnitude = std::fabs(value);
  // Zero lies below 1e-5 and would print as "0e+00" without its own test.
  const bool plain = magnitude == 0.0f || (magnitude >= 1e-5f && magnitude < 1e7f);
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  const auto result = std::to_chars(buffer, buffer + kBufferSize, value, format);
  return std::string(buffer, result.ptr);
}

std::string FormatFloatFixed(float value, int decimals) {
  char buffer[kBufferSize];
  // The upper clamp keeps the text within the buffer: 39 digits, sign, point and 10 decimals make
  // 51 characters.
  const int precision = decimals < 0 ? 0 : (decimals > 10 ? 10 : decimals);
  const auto result =
      std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed, precision);
  return std::string(buffer, result.ptr);
}

std::string FormatInt(std::int64_t value) {
  char buffer[kBufferSize];
  const auto result = std::to_chars(buffer, buffer + kBufferSize, value);
  return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseFinite<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseFinite<double>(text);
}
std::optional<std::int32_t> ParseInt(std::string_view text) {
  return ParseWhole<std::int32_t>(text, 10);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text, 10);
}

std::string FormatPlaceholders(std::string_view pattern,
                               std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // Tested before placeholders, so "{{0}}" becomes "{0}" and not an argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;  // doubled brace
      i += 2;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos) {
        const auto index = ParseWhole<std::size_t>(pattern.substr(i + 1, close - i - 1), 10);
        if (index && *index < args.size()) {
          // Scanning resumes after the placeholder, so braces inside an argument are not expanded.
          out += *(args.begin() + *index);
          i = close + 1;
          continue;
        }
      }
    }
    // Only this character is copied, so "{x {0}" still gets its inner {0} replaced.
    out += c;
    ++i;
  }
  return out;
}

}  // namespace vex

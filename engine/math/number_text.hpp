#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// Numbers as text in one invariant form ('.' as the decimal point, no digit grouping), never
// using the locale, so that stored values read back the same on every device.

// Shortest text that reads back as exactly the same float: plain digits for magnitudes from
// 1e-5 up to 1e7 ("0.1", "100000", "-0"), exponent form outside ("1e+07", "1e-45").
// Infinities and NaN give "inf", "-inf" and "nan", which the parsers below reject.
std::string FormatFloat(float value);
// Fixed number of decimals (clamped to 0..10), rounded to nearest: FormatFloatFixed(2.5f, 0)
// is "2" (halves of exactly representable values go to even), FormatFloatFixed(1.005f, 2)
// is "1.00" (1.005f is slightly below 1.005).
std::string FormatFloatFixed(float value, int decimals);
std::string FormatInt(std::int64_t value);

// Strict readers for stored and downloaded text: the whole text must be one number in the
// form above, with no spaces, no leading '+' and no hex. Out-of-range values, infinities and
// NaN are rejected too, so a bad stored value can never turn into a NaN in the game.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Replaces {0}, {1}, ... with the matching argument. "{{" and "}}" give literal braces;
// a placeholder without a matching argument, and any other brace, is kept as written.
std::string FormatPlaceholders(std::string_view pattern,
                               std::initializer_list<std::string_view> args);

}  // namespace vex

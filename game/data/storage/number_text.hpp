#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// The one textual form of numbers in stored values and snapshots: plain decimal for integers,
// '.' as the decimal point and the shortest digits that read back as the same float, whatever
// the device's locale. Parsing accepts exactly that form (the whole text must be the number).
class NumberText {
 public:
  static std::string FromInt(std::int64_t value);
  static std::string FromFloat(float value);

  static std::optional<int> ToInt(std::string_view text);
  static std::optional<std::int64_t> ToLong(std::string_view text);
  static std::optional<float> ToFloat(std::string_view text);

  // Float to int that never leaves the int range: NaN gives 0, values beyond the range give its
  // ends, everything else is truncated toward zero.
  static int SaturatingTrunc(double value);
  // As above, rounding to the nearest integer with halves going to the even neighbour.
  static int SaturatingRoundHalfEven(double value);
};

}  // namespace vex

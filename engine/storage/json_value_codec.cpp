#include "engine/storage/json_value_codec.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace vex {
namespace {

// Integral doubles up to 2^53 are exact: "3.0" is read as 3, but 1e300 is not an integer.
constexpr double kLargestExactInteger = 9007199254740992.0;

}  // namespace

std::string JsonReadPath::ToString() const {
  if (!parent) return {};
  std::string text = parent->ToString();
  if (isElement) return fmt::format("{}[{}]", text, index);
  return text.empty() ? std::string(member) : fmt::format("{}.{}", text, member);
}

double JsonValueCodec::FloatForText(float value) {
  // Not finite: JSON has no such number and writes null, which reads back as a wrong type.
  if (!std::isfinite(value)) return value;
  char text[32];
  const auto written = fmt::format_to_n(text, sizeof text, "{:.9g}", value);
  double number = value;
  std::from_chars(text, written.out, number);
  return number;
}

bool JsonValueCodec::ReadInteger(const nlohmann::json& json, std::int64_t& out) {
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(number)) return false;
    out = static_cast<std::int64_t>(number);
    return true;
  }
  if (json.is_number_integer()) {
    out = json.get<std::int64_t>();
    return true;
  }
  if (json.is_number_float()) {
    const double number = json.get<double>();
    if (number != std::trunc(number) || std::abs(number) > kLargestExactInteger) return false;
    out = static_cast<std::int64_t>(number);
    return true;
  }
  return false;
}

bool JsonValueCodec::ReadUnsigned(const nlohmann::json& json, std::uint64_t& out) {
  if (json.is_number_unsigned()) {
    out = json.get<std::uint64_t>();
    return true;
  }
  std::int64_t number = 0;
  if (!ReadInteger(json, number) || number < 0) return false;
  out = static_cast<std::uint64_t>(number);
  return true;
}

}  // namespace vex

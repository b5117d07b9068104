/*
 * Builds the CLI11 validators for flag values and the line printed when a parse fails. A validator
 * composes its "takes ..." text once, uses it as its description in the help and repeats it in its
 * refusal. The lambdas capture by copy, because they run during the parse, after the function that
 * made them has returned.
 */
#include "app/flag_checks.hpp"

#include <fmt/format.h>

#include "engine/math/checked_number.hpp"
#include "engine/math/number_text.hpp"
#include "engine/net/url_scheme.hpp"

namespace vex::flag_checks {
namespace {

// Only a bounded, escaped part of what was typed reaches the message.
std::string Shown(const std::string& text) {
  // The cut counts bytes and may split a UTF-8 character; {:?} then writes the leftover bytes as
  // escapes.
  constexpr std::size_t kShownLength = 40;
  return fmt::format("{:?}", text.substr(0, kShownLength));
}

}  // namespace

CLI::Validator WholeNumber(std::int64_t low, std::int64_t high, const char* unit) {
  // With "frames", 1 and 5184000 the text reads "takes a whole number of frames from 1 to
  // 5184000".
  const std::string of = *unit ? fmt::format(" of {}", unit) : std::string();
  const std::string takes = fmt::format("takes a whole number{} from {} to {}", of, low, high);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        const std::optional<std::int64_t> number = ParseInt64(text);
        if (number && *number >= low && *number <= high) return {};
        return fmt::format("{}, not {}", takes, Shown(text));
      },
      takes);
}

CLI::Validator PositiveNumber(double high, const char* unit) {
  const std::string takes = fmt::format("takes a number of {} above 0 and up to {}", unit, high);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        const std::optional<double> number = ParseDouble(text);
        // The comparison with 0 refuses zero, negative numbers and NaN.
        if (number && *number > 0 && CheckedNumber<float>(*number, 0.f, static_cast<float>(high)))
          return {};
        return fmt::format("{}, not {}", takes, Shown(text));
      },
      takes);
}

CLI::Validator NonEmpty(const char* what) {
  const std::string takes = fmt::format("takes {}, not an empty text", what);
  return CLI::Validator([=](std::string& text) { return text.empty() ? takes : std::string(); },
                        takes);
}

CLI::Validator WebAddress() {
  const std::string takes = "takes an http:// or https:// address";
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        const std::string scheme = UrlScheme(text);
        if (scheme == "http" || scheme == "https") return {};
        return fmt::format("{}, not {}", takes, Shown(text));
      },
      takes);
}

std::string FailureLine(const CLI::App*, const CLI::Error& error) {
  // CLI11 prints this text as it stands, so the newline has to be part of it.
  return fmt::format("vexroad: {} (see --help)\n", error.what());
}

}  // namespace vex::flag_checks

#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>

namespace vex::flag_checks {

// Checks of command-line values, run on the text before it is converted. A refused value stops
// the program with one line that names the flag, what it takes and what it was given.

// The longest run the command line may ask for: a day of simulated time, at 60 frames a second.
inline constexpr double kLongestRunSeconds = 86400.0;
inline constexpr std::int64_t kMostFrames = 5'184'000;

// A whole number in [low, high], in plain decimal digits; `unit` may be empty.
CLI::Validator WholeNumber(std::int64_t low, std::int64_t high, const char* unit);
// A finite number above 0 and up to `high`.
CLI::Validator PositiveNumber(double high, const char* unit);
// Any text but the empty one (an empty folder name would silently mean the default folder).
CLI::Validator NonEmpty(const char* what);
// An address the web client fetches: http:// or https://.
CLI::Validator WebAddress();

// The one-line message a refused command line prints on the error stream.
std::string FailureLine(const CLI::App* app, const CLI::Error& error);

}  // namespace vex::flag_checks

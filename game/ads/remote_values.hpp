#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// The forms in which remote values are read. Each answers nothing for a value that is absent or
// not of its form, so the settings it would fill stay as they are.
namespace RemoteForms {
// A number, its fraction dropped, saturated to the 32-bit range; not-a-number and infinities
// are refused.
std::optional<std::int32_t> Number(std::string_view text);
std::optional<bool> Boolean(std::string_view text);
// Texts split at the underscore, each read as a whole number (saturated); nothing unless there
// are at least `count` parts and the first `count` are whole numbers.
std::optional<std::vector<std::int32_t>> Parts(std::string_view text, std::size_t count);
// The whole text as a whole number.
std::optional<std::int32_t> WholeInteger(std::string_view text);
}  // namespace RemoteForms

}  // namespace vex

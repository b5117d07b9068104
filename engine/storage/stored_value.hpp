#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace vex {

// A value of the key-value store: it holds exactly one of the three types the store knows, and
// a read of one type never converts a value of another.
using StoredValue = std::variant<std::int32_t, float, std::string>;

}  // namespace vex

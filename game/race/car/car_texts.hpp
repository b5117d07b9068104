#pragma once

#include <string_view>

namespace vex {

// Keys of the player car's entries in the text table; RegisterCarTexts sets the texts.
namespace CarTexts {

// Performance table file: one label per mark ({0} is the distance in metres), the number of
// decimals of each time, and the unit after it.
inline constexpr std::string_view kTableMarkLabel = "car.table.markLabel";
inline constexpr std::string_view kTableDecimals = "car.table.decimals";
inline constexpr std::string_view kTableUnit = "car.table.unit";

}  // namespace CarTexts

void RegisterCarTexts();

}  // namespace vex

#pragma once

#include <string_view>

namespace vex {

// Keys of the car presentation's entries in the text table; RegisterCarTexts sets them.
namespace PresentationTexts {

inline constexpr std::string_view kSurfaceRoad = "presentation.surface.road";
inline constexpr std::string_view kSurfaceMarking = "presentation.surface.marking";
inline constexpr std::string_view kSurfaceGravel = "presentation.surface.gravel";

}  // namespace PresentationTexts

}  // namespace vex

#pragma once

#include <string_view>

namespace vex {

// Keys of the car presentation's entries in the text table; RegisterCarTexts sets them.
namespace PresentationTexts {

inline constexpr std::string_view kSurfaceRoad = "presentation.surface.road";
inline constexpr std::string_view kSurfaceMarking = "presentation.surface.marking";
inline constexpr std::string_view kSurfaceGravel = "presentation.surface.gravel";

// Car shader names and material properties.
inline constexpr std::string_view kHalfScrollShader = "presentation.shader.halfScroll";
inline constexpr std::string_view kLampColourProperty = "presentation.property.lampColour";
inline constexpr std::string_view kReflectionMatrixProperty =
    "presentation.property.reflectionMatrix";
inline constexpr std::string_view kReflectionCubemapProperty =
    "presentation.property.reflectionCube";
inline constexpr std::string_view kReflectionCubemapPropertyB =
    "presentation.property.reflectionCubeB";

inline constexpr std::string_view kFadeColourProperty = "presentation.property.fadeColour";

}  // namespace PresentationTexts

}  // namespace vex

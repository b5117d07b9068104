#pragma once

#include <memory>

#include "engine/math/color.hpp"

namespace vex {

class Texture2D;

// One paint palette of the garage: the body texture and the values of the car paint shader.
// Read only.
class ColorArrays {
 public:
  std::shared_ptr<Texture2D> m_MainTexture;
  Color AmbientColor = Color::White();
  Color BodyColor_A = Color::White();
  Color BodyColor_B = Color::White();
  float ColorLerp_Val = 0.0f;
  float AmbientIntensity_Val = 1.0f;
  float SpecShininess_Val = 0.0f;
  float SpecSmoothnes_Val = 0.0f;
  float FresnelSurface_Val = 0.0f;
  float FresnelIntensity_Val = 0.0f;
  float MetallicAmount_Val = 0.0f;
  float MetallicIntensity_Val = 0.0f;
};

}  // namespace vex

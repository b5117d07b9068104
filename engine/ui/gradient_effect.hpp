#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/math/color.hpp"

namespace vex {

// Tints the image on its object with a gradient from `top` to `bottom` while enabled.
class GradientEffect final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }

  const Color& Top() const { return top_; }
  void SetTop(const Color& color) { top_ = color; }
  const Color& Bottom() const { return bottom_; }
  void SetBottom(const Color& color) { bottom_ = color; }

 private:
  Color top_ = Color::White();
  Color bottom_ = Color::Black();
};

}  // namespace vex

#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"

namespace vex {

// Text drawn in the world (a number plate, a sign).
class TextMesh final : public Component {
 public:
  bool IsSingleInstance() const override { return true; }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float CharacterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }

 private:
  std::string text_;
  Color color_ = Color::White();
  float characterSize_ = 1.f;
};

}  // namespace vex

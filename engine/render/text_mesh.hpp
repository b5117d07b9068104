#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"

namespace vex {

// Text drawn in the world (a number plate, a sign).
class TextMesh final : public Component {
 public:
  TextMesh();
  TextMesh(const TextMesh& other);
  TextMesh& operator=(const TextMesh&) = delete;
  ~TextMesh() override;

  bool IsSingleInstance() const override { return true; }

  // Every text mesh there is, attached or not and on active objects or not, so that the window
  // can find the ones to draw without walking the scenes.
  static const std::vector<TextMesh*>& All();

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // The height of a line of text, from the font's ascent to its descent, in metres before the
  // object's scale.
  float CharacterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }

 private:
  std::string text_;
  Color color_ = Color::White();
  float characterSize_ = 1.f;
};

}  // namespace vex

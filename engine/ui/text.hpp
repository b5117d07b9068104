#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"

namespace vex {

// A line or block of text on the UI.
class Text final : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // Rewrites the text in its own buffer, so a text changed every frame allocates only to grow.
  void AssignText(std::string_view text) { text_.assign(text); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  int fontSize_ = 14;
  Alignment alignment_ = Alignment::Left;
};

}  // namespace vex

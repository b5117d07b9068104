#pragma once

#include <string_view>
#include <vector>

#include "engine/math/rect.hpp"

namespace vex {

class FontAtlas;
class Text;

// How the window lays out a UI text: in lines at its breaks, wrapped at spaces where a line is
// wider than the text's rectangle, as a block centred on the rectangle's height, each line placed
// by the alignment. The UI pass draws what this lays out, and tests read where a text stands.
class TextLayout {
 public:
  struct Line {
    std::string_view text;
    float x = 0;         // where the pen starts
    float baseline = 0;  // screen pixels, y up
    float width = 0;
  };

  // A text's rectangle on the screen and the size of its letters in pixels.
  static Rect ScreenRectOf(const Text& text, float& pixelSize);
  // Lays out `text` (0 left, 1 centred, 2 right) into `lines`, which it clears first.
  static void LayOut(const FontAtlas& font, std::string_view text, const Rect& rect,
                     float pixelSize, int alignment, std::vector<Line>& lines);
  // The box the letters of laid-out lines cover: from the top of the tallest letters of the first
  // line to the lowest descent of the last; empty for no lines.
  static Rect Extent(const FontAtlas& font, const std::vector<Line>& lines, float pixelSize);
};

}  // namespace vex

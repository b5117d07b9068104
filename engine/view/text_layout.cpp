/*
 * Turns a text's rectangle into pixels and breaks its string into placed lines. ScreenRectOf gives
 * the rectangle and letter size that LayOut expects, and Extent measures the lines LayOut made, so
 * it needs the same font and pixel size. Nothing is kept between calls. The lines are views into
 * the caller's string, which must outlive them.
 */
#include "engine/view/text_layout.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/view/font_atlas.hpp"

namespace vex {

// Takes the smallest upright box around the four corners, so a rotated element yields a box larger
// than itself. The letter size follows the height alone: a rectangle 100 units high that covers
// 150 pixels has a scale of 1.5, and font size 20 becomes 30 pixels.
Rect TextLayout::ScreenRectOf(const Text& text, float& pixelSize) {
  const RectTransform& rect = text.GetRectTransform();
  const auto corners = rect.GetWorldCorners();
  const float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const float maxX = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const float minY = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  // Canvas units to pixels: how much the element's rectangle grew on its way to the screen.
  const float scale = rect.Height() > 0.f ? (maxY - minY) / rect.Height() : 1.f;
  pixelSize = static_cast<float>(text.FontSize()) * scale;
  return {minX, minY, maxX - minX, maxY - minY};
}

void TextLayout::LayOut(const FontAtlas& font, std::string_view text, const Rect& rect,
                        float pixelSize, int alignment, std::vector<Line>& lines) {
  lines.clear();
  if (!font.HasFont() || text.empty() || pixelSize <= 0.f) return;
  std::size_t start = 0;
  // `<=` lets a break at the very end produce one more, empty line: "a\n" gives "a" and "". Empty
  // lines take up height like the others.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && font.Measure(line, pixelSize) > rect.width) {
      std::size_t cut = line.size();
      while (cut > 0) {
        // Searches backwards for the last space whose left part fits. Reaching the start means no
        // such space exists, and the rest stays one line that may run past the rectangle, so a
        // long word is never split.
        cut = line.rfind(' ', cut - 1);
        if (cut == std::string_view::npos || cut == 0) {
          cut = 0;
          break;
        }
        if (font.Measure(line.substr(0, cut), pixelSize) <= rect.width) break;
      }
      if (cut == 0) break;
      lines.push_back({line.substr(0, cut)});
      // The space at the cut is dropped, so the next line starts with its word.
      line = line.substr(cut + 1);
    }
    lines.push_back({line});
    start = end + 1;
  }
  const float k = pixelSize / FontAtlas::kBakeSize;
  const float lineHeight = font.LineHeight() * k;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // With y up, the first baseline lies one ascent below the block's top. A rectangle from 0 to 100
  // with two lines of 20 and an ascent of 15 gives 50 + 20 - 15 = 55, then 35.
  float baseline = rect.y + rect.height * 0.5f + blockHeight * 0.5f - font.Ascent() * k;
  for (Line& line : lines) {
    line.width = font.Measure(line.text, pixelSize);
    line.x = alignment == 0   ? rect.x
             : alignment == 1 ? rect.x + (rect.width - line.width) * 0.5f
                              : rect.x + rect.width - line.width;
    line.baseline = baseline;
    baseline -= lineHeight;
  }
}

Rect TextLayout::Extent(const FontAtlas& font, const std::vector<Line>& lines, float pixelSize) {
  if (lines.empty()) return {};
  const float k = pixelSize / FontAtlas::kBakeSize;
  float left = lines.front().x, right = left;
  for (const Line& line : lines) {
    left = std::min(left, line.x);
    right = std::max(right, line.x + line.width);
  }
  // Relies on the lines being ordered from top to bottom, as LayOut leaves them.
  const float top = lines.front().baseline + font.Ascent() * k;
  const float bottom = lines.back().baseline - (font.LineHeight() - font.Ascent()) * k;
  return {left, bottom, right - left, top - bottom};
}

}  // namespace vex

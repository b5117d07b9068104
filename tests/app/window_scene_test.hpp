#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/view/font_atlas.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {

class GameObject;
class RectTransform;

namespace testing {

// What the window drew in its last frame, read back as the player saw it.
class Picture {
 public:
  static Picture OfLastFrame();

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Whole() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
  // The pixel at (x, y), counted from the bottom-left as the UI counts.
  Color At(int x, int y) const;
  // The mean colour and the mean brightness (0..1) of a screen rectangle, y up from the bottom.
  Color Mean(const Rect& area) const;
  double Brightness(const Rect& area) const;
  // The share of a rectangle's pixels that pass a test.
  double Share(const Rect& area, const std::function<bool(const Color&)>& test) const;
  // The share of a rectangle's pixels that differ from another picture's by more than `by`
  // in some channel.
  double ShareDiffering(const Picture& other, const Rect& area, float by = 0.08f) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;  // rows from the top
};

// The screen rectangle a UI element covers, in pixels from the bottom-left.
Rect ScreenRect(const RectTransform& rect);

// One thing of the UI the player sees: a button's rectangle, or the box a text's letters cover.
struct ScreenElement {
  std::string name;  // the object's path, "Canvas/Panel/Label"
  Rect rect;
  bool text = false;
  bool clipped = false;  // a text whose letters run past its rectangle or the screen
};

// The texts and buttons the player sees, in the order they are drawn: shown, not faded out,
// at least partly on the screen, and not under a later opaque picture that covers them whole
// (a panel's backdrop hides what lies beneath it).
std::vector<ScreenElement> VisibleElements(const FontAtlas& font);

// The faults of a screen's layout: two elements that overlap or touch edge to edge without one
// lying inside the other (a button and its label) unless `intended` lists the pair (by the ends
// of their paths, in either order), and texts that do not fit their rectangles or the screen.
std::vector<std::string> LayoutFaults(
    const std::vector<ScreenElement>& elements,
    const std::vector<std::pair<std::string_view, std::string_view>>& intended = {});

// Real scenes in a real window, drawn by Mesa's software OpenGL on SDL's offscreen driver at the
// game's default size, on the simulated clock, with the game's content registered and its data
// in a temporary folder. With VEX_TEST_PICTURES naming a folder, the pictures the tests read are
// written there as PNG files.
class WindowSceneTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1300;
  static constexpr int kHeight = 600;

  void SetUp() override;
  void TearDown() override;

  // Draws the next frame and reads it back.
  Picture Draw();
  // Switches every canvas off (or back on), so that a picture shows the world alone.
  static void ShowUi(bool shown);
  // Presses and lifts a finger on the first shown button of that name; false when none is.
  bool Tap(std::string_view name);
  // A window mouse event (SDL_MOUSEMOTION, _MOUSEBUTTONDOWN or _MOUSEBUTTONUP of the left
  // button) at a point from the bottom-left of the screen, as SDL reports it.
  static void PushMouse(std::uint32_t type, Vector2 at);
  // Moves the window's mouse to the middle of a rectangle and clicks there, a frame each.
  void ClickWithMouse(const Rect& rect);
  // The layout faults of what is on the screen now.
  std::vector<std::string> LayoutFaultsNow(
      const std::vector<std::pair<std::string_view, std::string_view>>& intended = {});

  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
  TempDir data;
  FontAtlas font;

 private:
  int pictures_ = 0;
};

}  // namespace testing
}  // namespace vex

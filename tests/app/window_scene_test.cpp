/*
 * Drives scenes in an offscreen window and turns what they show into values a test can check. The
 * fixture opens the store, the content, the font and the window, then steps the runtime for each
 * drawing, touch or mouse event. One path reads the last frame's pixels into a picture and
 * measures colours over rectangles. The other walks the UI graphics in draw order, reduces them to
 * text and button rectangles, and compares these pair by pair. Both use pixels counted from the
 * bottom-left, so rows are flipped where frame memory or SDL counts from the top.
 */
#include "tests/app/window_scene_test.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/game_content.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_raycast.hpp"
#include "engine/view/text_layout.hpp"
#include "engine/view/ui_pass.hpp"
#include "engine/view/view.hpp"

// SDL keeps a D-Bus connection for the life of the process on X11; what D-Bus holds there is
// not the game's to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace vex::testing {
namespace {

// Rectangles that lie apart give zero width or height, never a negative one: x spans 0..10 and
// 20..30 give x0 = 20 and width max(0, 10 - 20) = 0.
Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A sliver of half a pixel or less in either direction counts as nothing, which absorbs rounding
// in the layout.
bool Empty(const Rect& r) {
  return r.width <= 0.5f || r.height <= 0.5f;
}

// Two rectangles that share some area or lie edge to edge (less than half a pixel apart along one
// side while they run alongside each other on the other).
bool Meet(const Rect& a, const Rect& b) {
  // Shared length on each axis, negative for a gap. Spans 0..10 and 10.3..20 give -0.3, which
  // still meets if the other axis shares more than 0.5. Two boxes touching only at a corner have
  // no such axis and do not meet.
  const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float along = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return across > -0.5f && along > -0.5f && std::max(across, along) > 0.5f;
}

// Within a pixel: a label that fills its button exactly still lies inside it.
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 1.f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.GetName();
  for (const GameObject* up = object.GetParent(); up; up = up->GetParent())
    path = up->GetName() + "/" + path;
  return path;
}

// A plain suffix test that ignores path separators: "Panel/Label" also matches "SidePanel/Label".
bool EndsWith(std::string_view path, std::string_view end) {
  return path.size() >= end.size() && path.substr(path.size() - end.size()) == end;
}

std::string Describe(const ScreenElement& e) {
  return fmt::format("{} at ({:.0f}, {:.0f}) {:.0f} x {:.0f}", e.name, e.rect.x, e.rect.y,
                     e.rect.width, e.rect.height);
}

// An opaque picture hides what was drawn before it beneath it.
bool Hides(const Graphic& graphic) {
  // Only images can cover; a text lets what lies beneath show between its letters.
  const auto* image = dynamic_cast<const Image*>(&graphic);
  if (!image || graphic.VisibleAlpha() < 0.9f) return false;
  // A partly filled image leaves some of its rectangle open, so it hides nothing until its fill is
  // complete.
  return image->GetType() != Image::Type::Filled || image->FillAmount() >= 1.f;
}

}  // namespace

Picture Picture::OfLastFrame() {
  Picture picture;
  picture.rgba_ = View::ReadFrame();
  picture.width_ = Screen::Width();
  // The height comes from the bytes received, four to a pixel: 3,120,000 bytes at width 1300 make
  // 600 rows. A zero width gives zero height instead of a division by zero.
  picture.height_ =
      picture.width_ > 0
          ? static_cast<int>(picture.rgba_.size() / 4 / static_cast<std::size_t>(picture.width_))
          : 0;
  return picture;
}

Color Picture::At(int x, int y) const {
  // Row 0 in memory is the top one, so with height 600 a y of 0 reads row 599. The point must lie
  // within the picture; alpha is reported as 1 whatever was read.
  const std::size_t at =
      (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
       static_cast<std::size_t>(x)) *
      4;
  return {rgba_[at] / 255.f, rgba_[at + 1] / 255.f, rgba_[at + 2] / 255.f, 1.f};
}

double Picture::Share(const Rect& area, const std::function<bool(const Color&)>& test) const {
  // Clipping first keeps the reads in range. Edges are then truncated to whole pixels: x from 10.6
  // to 20.2 visits 10 to 19. An area with no pixels yields 0.
  const Rect r = Intersection(area, Whole());
  int passed = 0, total = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      passed += test(At(x, y)) ? 1 : 0;
      ++total;
    }
  }
  return total ? static_cast<double>(passed) / total : 0.0;
}

Color Picture::Mean(const Rect& area) const {
  double r = 0, g = 0, b = 0;
  int total = 0;
  // Borrows the pixel walk of Share: the test only gathers sums, and the share itself is dropped.
  Share(area, [&](const Color& c) {
    r += c.r;
    g += c.g;
    b += c.b;
    ++total;
    return true;
  });
  if (total == 0) return Color::Black();
  return {static_cast<float>(r / total), static_cast<float>(g / total),
          static_cast<float>(b / total), 1.f};
}

double Picture::Brightness(const Rect& area) const {
  const Color c = Mean(area);
  // Rec. 709 luminance weights, which add up to 1, so white gives 1 and an empty area, being
  // black, gives 0.
  return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

double Picture::ShareDiffering(const Picture& other, const Rect& area, float by) const {
  // The area is clipped to this picture alone, so the other one must be at least as large, and the
  // same size for pixels to correspond.
  const Rect r = Intersection(area, Whole());
  int differing = 0, total = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const Color a = At(x, y), b = other.At(x, y);
      // The largest change in one channel decides. With the default 0.08, a step of 21 out of 255
      // counts and one of 20 does not.
      const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      differing += d > by ? 1 : 0;
      ++total;
    }
  }
  return total ? static_cast<double>(differing) / total : 0.0;
}

Rect ScreenRect(const RectTransform& rect) {
  // Taking the extremes of all four corners gives an upright box even for a rotated or mirrored
  // element.
  const auto c = rect.GetWorldCorners();
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {minX, minY, maxX - minX, maxY - minY};
}

std::vector<ScreenElement> VisibleElements(const FontAtlas& font) {
  const Rect screen{0, 0, static_cast<float>(Screen::Width()),
                    static_cast<float>(Screen::Height())};
  std::vector<Graphic*> graphics;
  UiRaycast::CollectDrawOrder(graphics);
  std::vector<ScreenElement> elements;
  std::vector<TextLayout::Line> lines;
  for (const Graphic* graphic : graphics) {
    if (graphic->VisibleAlpha() <= 0.05f) continue;
    // This must run before the graphic's own element is added, or an opaque button would erase
    // itself. Its label survives because it is drawn later.
    if (Hides(*graphic)) {
      const Rect cover = ScreenRect(graphic->GetRectTransform());
      std::erase_if(elements, [&cover](const ScreenElement& e) { return Inside(e.rect, cover); });
    }
    Rect clip = screen;
    Rect cut;
    if (UiPass::ClipOf(*graphic, cut)) clip = Intersection(clip, cut);
    ScreenElement element;
    element.name = PathOf(graphic->GetGameObject());
    if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      float pixelSize = 0;
      // Also sets pixelSize, which the layout and the fitting tolerance below depend on: at 20
      // pixels a block may stand 6 taller than its box.
      const Rect box = TextLayout::ScreenRectOf(*text, pixelSize);
      TextLayout::LayOut(font, text->GetText(), box, pixelSize,
                         static_cast<int>(text->GetAlignment()), lines);
      if (lines.empty()) continue;
      element.text = true;
      element.rect = TextLayout::Extent(font, lines, pixelSize);
      // Letters wider than the box, or a block taller than it (beyond a line's spacing).
      const float spare = pixelSize * 0.3f;
      // (A strip that scrolls may show a card in part: only the screen's edge clips a text.)
      element.clipped = element.rect.width > box.width + 1.f ||
                        element.rect.height > box.height + spare || !Inside(element.rect, screen);
    } else if (graphic->GetGameObject().GetComponent<Button>()) {
      element.rect = ScreenRect(graphic->GetRectTransform());
    } else {
      continue;
    }
    // Only the test uses the clipped part; an element partly in view keeps its full rectangle.
    if (Empty(Intersection(element.rect, clip))) continue;  // off the screen or scrolled away
    elements.push_back(std::move(element));
  }
  return elements;
}

std::vector<std::string> LayoutFaults(
    const std::vector<ScreenElement>& elements,
    const std::vector<std::pair<std::string_view, std::string_view>>& intended) {
  std::vector<std::string> faults;
  const auto listed = [&intended](const ScreenElement& a, const ScreenElement& b) {
    for (const auto& [x, y] : intended) {
      if ((EndsWith(a.name, x) && EndsWith(b.name, y)) ||
          (EndsWith(a.name, y) && EndsWith(b.name, x)))
        return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const ScreenElement& a = elements[i];
    if (a.clipped) faults.push_back("does not fit: " + Describe(a));
    // Starting at i + 1 reports each pair once and never pairs an element with itself.
    for (std::size_t j = i + 1; j < elements.size(); ++j) {
      const ScreenElement& b = elements[j];
      if (!Meet(a.rect, b.rect)) continue;
      if (Inside(a.rect, b.rect) || Inside(b.rect, a.rect) || listed(a, b)) continue;
      // The pair has already met, so an empty intersection means they only lie edge to edge.
      const bool touch = Empty(Intersection(a.rect, b.rect));
      faults.push_back((touch ? "touch: " : "overlap: ") + Describe(a) + " and " + Describe(b));
    }
  }
  return faults;
}

void WindowSceneTest::SetUp() {
  // The final 0 keeps a driver already set in the environment. Both must be set before the window
  // opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Application::SetPersistentDataPath(data.Path());
  KeyValueStore::Instance().Open(data.Path() / "prefs.sqlite3");
  RegisterGameContent();
  ASSERT_TRUE(font.Load(FontAtlas::kDefaultFont));
  ASSERT_TRUE(View::Open(
      {.width = kWidth, .height = kHeight, .fullscreen = false, .title = "window scene test"}));
}

// GoogleTest runs this even when an assertion in SetUp failed, so the window may not have opened.
// The store is closed before the fixture's temporary folder is destroyed.
void WindowSceneTest::TearDown() {
  View::Close();
  KeyValueStore::Instance().Close();
}

Picture WindowSceneTest::Draw() {
  // With VEX_TEST_PICTURES set, every picture a test checks is kept there to be looked at.
  if (const char* folder = std::getenv("VEX_TEST_PICTURES")) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Requested before the step, so that the frame drawn by that step is the one saved. The
    // counter numbers the pictures within a test from 1.
    View::RequestScreenshot(std::filesystem::path(folder) / fmt::format("{}.{}-{}.png",
                                                                        test->test_suite_name(),
                                                                        test->name(), ++pictures_));
  }
  runtime.Step();
  return Picture::OfLastFrame();
}

void WindowSceneTest::ShowUi(bool shown) {
  for (Canvas* canvas : FindObjectsOfType<Canvas>()) canvas->SetEnabled(shown);
}

// True means that the touch was sent, not that the button reacted: something lying over it may
// have taken the touch.
bool WindowSceneTest::Tap(std::string_view name) {
  for (Button* button : FindObjectsOfType<Button>()) {
    const GameObject& object = button->GetGameObject();
    if (object.GetName() != name || !object.IsActiveInHierarchy()) continue;
    const Vector2 at = RectTransform::Of(object)->ScreenPosition();
    InputFeed::TouchDown(0, at);
    runtime.Step();
    InputFeed::TouchUp(0, at);
    runtime.Step();
    // With this second frame after the lift, a tap takes three frames, 0.05 seconds on the
    // simulated clock.
    runtime.Step();
    return true;
  }
  return false;
}

void WindowSceneTest::PushMouse(std::uint32_t type, Vector2 at) {
  SDL_Event event{};
  event.type = type;
  const int x = static_cast<int>(at.x);
  // SDL counts y from the top: at height 600, a point 100 above the bottom is sent as 500.
  const int y = Screen::Height() - static_cast<int>(at.y);
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

void WindowSceneTest::ClickWithMouse(const Rect& rect) {
  const Vector2 at{rect.x + rect.width / 2.f, rect.y + rect.height / 2.f};
  // The motion goes first so the pointer is already over the target when the press arrives.
  for (const std::uint32_t type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    PushMouse(type, at);
    runtime.Step();
  }
}

// Steps no frame itself, so changes made by a test must have been run through the runtime
// beforehand.
std::vector<std::string> WindowSceneTest::LayoutFaultsNow(
    const std::vector<std::pair<std::string_view, std::string_view>>& intended) {
  return LayoutFaults(VisibleElements(font), intended);
}

}  // namespace vex::testing

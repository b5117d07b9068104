/*
 * Checks where UI rectangles land and how large they are, then how canvas scaling, group alpha and
 * aspect fitting act on them. Each test builds its own UiScene, whose 1000 x 500 screen puts the
 * root's centre at (500, 250), the origin of the screen positions worked out below. The tests set
 * a property and read the result back at once. No frame is stepped in between, so a layout that
 * settled only on the next frame would fail here.
 */
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "tests/engine/ui/ui_scene.hpp"

namespace vex {
namespace {

using testing::UiScene;

TEST(UiRectTransform, RootCanvasCoversTheScreen) {
  UiScene ui;
  const RectTransform& root = *RectTransform::Of(ui.canvas->GetGameObject());
  EXPECT_FLOAT_EQ(root.Width(), 1000.f);
  EXPECT_FLOAT_EQ(root.Height(), 500.f);
  EXPECT_EQ(root.ScreenPosition(), (Vector2{500, 250}));

  // The reference taken before the resize is read again without a new lookup, so the root must
  // follow the screen in place.
  Screen::SetResolution(800, 600);
  EXPECT_FLOAT_EQ(root.Width(), 800.f) << "the canvas follows the screen";
  EXPECT_EQ(root.ScreenPosition(), (Vector2{400, 300}));
}

TEST(UiRectTransform, AnchorsPivotAndAnchoredPositionPlaceTheElement) {
  UiScene ui;
  Image* image = ui.Add<Image>("badge", {0, 0}, {100, 50});
  RectTransform& rect = image->GetRectTransform();
  // Anchored to the top-right corner, pivot at its own top-right corner, 10 px in from each edge.
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  rect.SetAnchoredPosition({-10, -10});
  // The anchor is the canvas corner (1000, 500), so the pivot lands at (990, 490) and the
  // rectangle spans x 890 to 990 and y 440 to 490.
  EXPECT_EQ(rect.ScreenPosition(), (Vector2{990, 490}));
  EXPECT_EQ(rect.GetRect().Position(), (Vector2{-100, -50}));
  EXPECT_TRUE(rect.ContainsScreenPoint({985, 485}));
  EXPECT_FALSE(rect.ContainsScreenPoint({995, 485}));

  rect.SetAnchoredPositionY(-20);
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-10, -20}));
  EXPECT_FLOAT_EQ(rect.GetTransform().GetLocalPosition().y, 250 - 20)
      << "the transform holds the pivot's place relative to the parent's pivot";

  // Moving the transform moves the anchored position alike.
  rect.GetTransform().SetLocalPosition({0, 0, 0});
  // The anchor lies (500, 250) from the parent's pivot, so a local position of zero reads back as
  // minus that offset.
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-500, -250}));

  // A changed pivot keeps the anchored position; the rectangle moves around it.
  rect.SetAnchoredPosition({-10, -10});
  rect.SetPivot({0, 0});
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-10, -10}));
  EXPECT_EQ(rect.GetRect().Position(), (Vector2{0, 0}));
}

TEST(UiRectTransform, StretchedChildrenFollowTheirParentsSize) {
  UiScene ui;
  Image* panel = ui.Add<Image>("panel", {0, 0}, {400, 200});
  GameObject* bar = GameObject::Create("bar", &panel->GetTransform());
  RectTransform& barRect = RectTransform::Require(*bar);
  barRect.SetAnchors({0, 0}, {1, 0});  // full width along the bottom
  barRect.SetPivot({0.5f, 0});
  barRect.SetSizeDelta({-20, 30});
  barRect.SetAnchoredPosition({0, 5});
  // With spread anchors the delta is added to the parent's span: 400 - 20 = 380. The panel's
  // bottom edge is at 250 - 100 = 150, and 5 up from it gives y = 155.
  EXPECT_FLOAT_EQ(barRect.Width(), 380.f);
  EXPECT_EQ(barRect.ScreenPosition(), (Vector2{500, 155}));

  panel->GetRectTransform().SetSizeDelta({600, 300});
  EXPECT_FLOAT_EQ(barRect.Width(), 580.f);
  EXPECT_EQ(barRect.AnchoredPosition(), (Vector2{0, 5}));
  EXPECT_EQ(barRect.ScreenPosition(), (Vector2{500, 105}));

  // The size given here is the final width, not a delta: under the 600 wide panel a delta of 100
  // would make the bar 700 wide.
  barRect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(barRect.Width(), 100.f);
}

TEST(UiRectTransform, ScreenPointsRoundTripThroughScaledAndTurnedElements) {
  UiScene ui;
  Image* dial = ui.Add<Image>("dial", {100, -50}, {80, 80});
  dial->GetTransform().SetLocalScale({2, 2, 1});
  dial->GetTransform().SetLocalEulerAngles({0, 0, 90});
  const RectTransform& rect = dial->GetRectTransform();
  for (const Vector2 local : {Vector2{0, 0}, Vector2{30, -10}, Vector2{-40, 40}}) {
    const Vector2 screen = rect.LocalPointToScreenPoint(local);
    Vector2 back;
    ASSERT_TRUE(rect.ScreenPointToLocalPoint(screen, back));
    EXPECT_NEAR(back.x, local.x, 1e-3f);
    EXPECT_NEAR(back.y, local.y, 1e-3f);
  }
  // The dial's centre is at (600, 200). Scaling makes (40, 0) into (80, 0), and the quarter turn
  // makes that (0, 80), hence (600, 280).
  const Vector2 corner = rect.LocalPointToScreenPoint({40, 0});
  EXPECT_NEAR(corner.x, 600.f, 1e-3f) << "turned a quarter: +x points up, scaled twice";
  EXPECT_NEAR(corner.y, 200.f + 80.f, 1e-3f);

  dial->GetTransform().SetLocalScale({0, 0, 0});
  // A zero scale cannot be inverted, so even the element's own pivot point must count as a miss.
  EXPECT_FALSE(rect.ContainsScreenPoint(rect.ScreenPosition()))
      << "a flattened element is hit nowhere";
}

TEST(UiCanvasScaler, ReferenceResolutionScalesTheCanvas) {
  struct Case {
    int width, height;
    Vector2 reference;
    float match;
    float expected;
  };
  // Match 0 takes the width ratio alone and 1 the height ratio alone. In the last case the ratios
  // are 1 and 2, and halfway is their geometric mean, the square root of 2, not 1.5.
  for (const Case& c :
       {Case{1080, 2400, {1080, 1920}, 0.f, 1.f}, Case{2400, 1080, {1920, 1080}, 1.f, 1.f},
        Case{3840, 2160, {1920, 1080}, 0.5f, 2.f},
        Case{1920, 2160, {1920, 1080}, 0.5f, 1.41421f}}) {
    UiScene ui;
    // This has to follow the UiScene, whose constructor sets the screen back to 1000 x 500.
    Screen::SetResolution(c.width, c.height);
    auto* scaler = ui.canvas->GetGameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(c.reference);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(ui.canvas->ScaleFactor(), c.expected, 1e-4f) << c.width << "x" << c.height;
    const RectTransform& root = *RectTransform::Of(ui.canvas->GetGameObject());
    EXPECT_NEAR(root.Width() * ui.canvas->ScaleFactor(), c.width, 1e-2f);
  }
}

TEST(UiCanvasGroup, AlphaMultipliesDownTheBranch) {
  UiScene ui;
  Image* panel = ui.Add<Image>("panel", {0, 0}, {300, 300});
  Image* icon = UiScene::Add<Image>("icon", panel->GetGameObject(), {0, 0}, {50, 50});
  icon->SetAlpha(0.5f);
  auto* outer = panel->GetGameObject().AddComponent<CanvasGroup>();
  auto* inner = icon->GetGameObject().AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.8f);
  // The icon's own alpha and both groups multiply to 0.2; once the inner group ignores its
  // parents, the outer 0.5 drops out and 0.4 remains.
  EXPECT_FLOAT_EQ(icon->VisibleAlpha(), 0.5f * 0.5f * 0.8f);
  inner->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(icon->VisibleAlpha(), 0.5f * 0.8f);
  outer->SetAlpha(3.f);
  EXPECT_FLOAT_EQ(outer->Alpha(), 1.f) << "clamped";
  icon->GetGameObject().SetActive(false);
  EXPECT_FLOAT_EQ(icon->VisibleAlpha(), 0.f);
}

TEST(UiAspectRatioFitter, FitsThePictureInsideItsFrame) {
  UiScene ui;
  Image* frame = ui.Add<Image>("frame", {0, 0}, {400, 400});
  Image* picture = UiScene::Add<Image>("picture", frame->GetGameObject(), {30, 30}, {10, 10});
  auto* fitter = picture->GetGameObject().AddComponent<AspectRatioFitter>();
  fitter->SetAspectMode(AspectRatioFitter::Mode::FitInParent);
  fitter->SetAspectRatio(2.f);
  EXPECT_EQ(picture->GetRectTransform().GetRect().Size(), (Vector2{400, 200}));
  fitter->SetAspectMode(AspectRatioFitter::Mode::EnvelopeParent);
  // Enveloping covers the 400 x 400 frame: the height fills it and the width becomes 400 * 2 =
  // 800, where fitting kept the width at 400 and halved the height.
  EXPECT_EQ(picture->GetRectTransform().GetRect().Size(), (Vector2{800, 400}));
  fitter->SetAspectRatio(0.f);
  EXPECT_FLOAT_EQ(fitter->AspectRatio(), 2.f) << "a ratio of 0 is refused";
  // This mode starts from the width the previous one left, so 800 / 2 gives 400; coming straight
  // from FitInParent it would be 200.
  fitter->SetAspectMode(AspectRatioFitter::Mode::WidthControlsHeight);
  EXPECT_FLOAT_EQ(picture->GetRectTransform().Height(), 400.f);
}

}  // namespace
}  // namespace vex

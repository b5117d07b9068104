/*
 * Checks a debug overlay that steps through a list of materials and puts the chosen one on its
 * target renderers. The tests work from the outside: a step draws the overlay, Caption and Press
 * find what was drawn by its text, and a press is followed by frames that handle it and draw
 * again. At least one step must therefore come before the first press.
 */
#include "game/driving_ui/material_preview.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/services/debug_overlay.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"
#include "tests/support/overlay_controls.hpp"

namespace vex {
namespace {

// The overlay on an 800 x 600 screen, over one road renderer, read and pressed as a tester
// reads and presses it.
class MaterialPreviewTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    Screen::SetResolution(800, 600);
    target = GameObject::Create("road")->AddComponent<MeshRenderer>();
    // The tests compare against this material to tell whether the overlay has touched the target.
    target->SetSharedMaterial(road);
    preview = GameObject::Create("preview")->AddComponent<MaterialPreview>();
    preview->targets.emplace_back(target);
  }
  // The caption's text, "" when none is drawn.
  static std::string Caption() {
    for (const DebugDrawCommand& command : DebugOverlay::Commands()) {
      if (command.kind == DebugDrawCommand::Kind::Label) return command.text;
    }
    return "";
  }
  ::testing::AssertionResult Press(std::string_view text) {
    // The pointer leads to a command drawn in the last frame, so it is used before further frames
    // redraw the overlay.
    const DebugDrawCommand* control = testing::OverlayDrawn(text);
    if (!control) return ::testing::AssertionFailure() << "nothing drawn reads " << text;
    testing::PressOverlay(*control);
    runtime.RunFrames(2);
    return ::testing::AssertionSuccess();
  }

  std::shared_ptr<Material> road = Material::Create("Standard", "road");
  MeshRenderer* target = nullptr;
  MaterialPreview* preview = nullptr;
};

TEST_F(MaterialPreviewTest, AnEmptyListDrawsItsControlsAndStepsNowhere) {
  runtime.Step();
  EXPECT_EQ(Caption(), "Material: ");
  ASSERT_TRUE(Press(">"));
  ASSERT_TRUE(Press("<"));
  // With no materials there is no index to wrap to, so both steps must leave it at 0.
  EXPECT_EQ(preview->Current(), 0);
  EXPECT_EQ(target->SharedMaterial(), road);
  ASSERT_TRUE(Press("List"));
  EXPECT_TRUE(preview->ListMode());
  EXPECT_EQ(testing::OverlayDrawn(">"), nullptr) << "the list replaces the steps";
}

TEST_F(MaterialPreviewTest, AnEmptySlotShowsNoNameAndLeavesTheTargetsAsTheyAre) {
  const auto chrome = Material::Create("Standard", "chrome");
  preview->materials = {chrome, nullptr};
  runtime.Step();
  EXPECT_EQ(Caption(), "Material: chrome");
  // With two entries the index goes from 0 to 1, the empty slot, and the next press wraps it back
  // to 0.
  ASSERT_TRUE(Press(">"));
  EXPECT_EQ(Caption(), "Material: ");
  // The caption named chrome from the start, yet the target still has road: drawing a name applies
  // nothing, and only a step onto a real material changes the target.
  EXPECT_EQ(target->SharedMaterial(), road);
  ASSERT_TRUE(Press(">"));
  EXPECT_EQ(target->SharedMaterial(), chrome);
  // A list shortened under the overlay starts it again at its first material.
  preview->materials = {road};
  runtime.Step();
  EXPECT_EQ(Caption(), "Material: road");
}

}  // namespace
}  // namespace vex

/*
 * Draws debug controls and plays pointer input to them across frames. Drawing calls append to a
 * command list that lasts for one frame, and a press is answered by controls drawn after the next
 * Runtime::Step. The tests therefore go in the order draw, point, step, draw again.
 */
#include "engine/services/debug_overlay.hpp"

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/services/notification_permission.hpp"
#include "engine/storage/data_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// Both events hit the same point, so they make a press and not a drag.
void Tap(Vector2 point) {
  DebugOverlay::PointerDown(point);
  DebugOverlay::PointerUp(point);
}

TEST(DebugOverlay, KeepsOneFramesCommandsWithTheColourAndStyleInForce) {
  Runtime runtime;
  DebugOverlay::SetColor(Color::Red());
  DebugOverlay::Box(Rect(0, 0, 100, 50), "speed");
  DebugOverlay::SetLabelStyle(24, true);
  DebugOverlay::Label(Rect(0, 60, 100, 20), "gear 3");
  // A fill above the full bar is cut to 1: 1.7 is stored as 1.
  DebugOverlay::Bar(Rect(0, 90, 100, 10), 1.7f);
  const auto& commands = DebugOverlay::Commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].color, Color::Red());
  EXPECT_EQ(commands[1].fontSize, 24);
  EXPECT_TRUE(commands[1].centred);
  EXPECT_EQ(commands[2].fill, 1.f);
  runtime.Step();
  EXPECT_TRUE(DebugOverlay::Commands().empty()) << "immediate mode: each frame draws anew";
}

TEST(DebugOverlay, APressIsAnsweredByTheControlUnderItInTheNextFrameOnce) {
  Runtime runtime;
  const Rect button(10, 10, 80, 30);
  EXPECT_FALSE(DebugOverlay::Button(button, "Repair"));
  Tap({20, 20});
  runtime.Step();
  // The press at (20, 20) lies outside this rectangle, so asking here must not use it up for the
  // button below.
  EXPECT_FALSE(DebugOverlay::Button(Rect(200, 200, 10, 10), "elsewhere"));
  EXPECT_TRUE(DebugOverlay::Button(button, "Repair"));
  EXPECT_FALSE(DebugOverlay::Button(button, "Repair")) << "one press, one answer";
  runtime.Step();
  EXPECT_FALSE(DebugOverlay::Button(button, "Repair"));
  Tap({15, 15});
  runtime.Step();
  // Toggle returns the new state, so a tap turns the given false into true.
  EXPECT_TRUE(DebugOverlay::Toggle(button, false, "Nitro"));
}

TEST(DebugOverlay, AWindowIsDraggedByItsTitleStripAndADragPressesNothing) {
  Runtime runtime;
  const Rect start(100, 100, 200, 150);
  DebugOverlay::Window(1, start, "Values");
  runtime.Step();
  // The press lands 5 units below the window's top edge. The release, not the last move, sets the
  // final offset: (190 - 150, 135 - 105) = (40, 30), which takes the window from (100, 100) to
  // (140, 130).
  DebugOverlay::PointerDown({150, 105});
  DebugOverlay::PointerMove({180, 125});
  DebugOverlay::PointerUp({190, 135});
  EXPECT_FALSE(DebugOverlay::Button(Rect(0, 0, 1000, 1000), "everything"));
  const Rect moved = DebugOverlay::Window(1, start, "Values");
  EXPECT_EQ(moved.x, 140);
  EXPECT_EQ(moved.y, 130);
  runtime.Step();
  EXPECT_FALSE(DebugOverlay::Button(Rect(0, 0, 1000, 1000), "everything"));
}

TEST(ServiceScreens, ThePermissionDialogCanBeAnsweredByTapping) {
  testing::TempDir dataDir;
  Application::SetPersistentDataPath(dataDir.Path());
  Runtime runtime;
  const Vector2 screen = DebugOverlay::ScreenSize();
  ASSERT_TRUE(
      DataFiles::WriteAllText(NotificationPermission::kSettingsFileName, R"({"answer": "wait"})"));
  bool denied = false;
  NotificationPermission::RequestUserPermission(
      std::string(NotificationPermission::kPostNotifications),
      {nullptr, [&](std::string) { denied = true; }, nullptr});
  runtime.Step();
  Tap({screen.x * 0.55f, screen.y * 0.7f - 40});  // the second answer
  runtime.RunFrames(3);
  EXPECT_TRUE(denied);
}

}  // namespace
}  // namespace vex

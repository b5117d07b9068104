#include "game/ads/debug_console.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

class DebugConsoleTest : public AdsFixture {
 protected:
  DebugConsole& MakeConsole() {
    return *GameObject::Create("Console")->AddComponent<DebugConsole>();
  }
  static int EntriesIn(const char* category) {
    int count = 0;
    for (const auto& [key, entry] : DebugConsole::Entries()) count += entry.category == category;
    return count;
  }
};

TEST_F(DebugConsoleTest, ARepeatedWarningUpdatesOneEntryAndCategoriesToggleTheirLines) {
  DebugConsole& console = MakeConsole();
  for (int i = 0; i < 2; ++i) Log::Warning("tyre pressure low");
  EXPECT_EQ(EntriesIn(DebugConsole::kWarningCategory), 1);
  const DebugConsole::Entry& entry = DebugConsole::Entries().begin()->second;
  EXPECT_EQ(entry.message.rfind("tyre pressure low", 0), 0u);
  EXPECT_FALSE(entry.visible) << "categories start hidden";
  console.ToggleCategory(DebugConsole::kWarningCategory);
  EXPECT_TRUE(DebugConsole::Entries().begin()->second.visible);
  EXPECT_FLOAT_EQ(DebugConsole::Categories().at(DebugConsole::kWarningCategory).opacity, 1.f);
}

TEST_F(DebugConsoleTest, WhileCaptureIsPausedNothingIsCollected) {
  DebugConsole& console = MakeConsole();
  console.ToggleCapture();
  Log::Error("lost while paused");
  console.ToggleCapture();
  EXPECT_EQ(EntriesIn(DebugConsole::kErrorCategory), 0);
  Log::Error("kept");
  EXPECT_EQ(EntriesIn(DebugConsole::kErrorCategory), 1);
}

TEST_F(DebugConsoleTest, ActionButtonsRunEveryActionAndHideWhenMinimised) {
  DebugConsole& console = MakeConsole();
  int presses = 0;
  DebugConsole::AddButton("Reset", [&] { ++presses; });
  DebugConsole::AddButton("Reset", [&] { presses += 10; });
  console.Press("Reset");
  EXPECT_EQ(presses, 11);
  console.ToggleCategory(DebugConsole::kButtonCategory);
  EXPECT_TRUE(DebugConsole::Buttons().at("Reset").visible);
  console.Minimize();
  EXPECT_FALSE(DebugConsole::Buttons().at("Reset").visible);
  console.Maximize();
  EXPECT_TRUE(DebugConsole::Buttons().at("Reset").visible);
  console.Close();
  EXPECT_FALSE(DebugConsole::IsOpen());
}

}  // namespace
}  // namespace vex::testing

// What counts as a fault of a screen's layout, on a few laid-out elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/window_scene_test.hpp"

namespace vex {
namespace {

using testing::ScreenElement;

TEST(LayoutFaults, ElementsThatOverlapOrTouchEdgeToEdgeAreFaultsUnlessOneHoldsTheOther) {
  struct Case {
    const char* what;
    Rect second;
    const char* fault;  // the start of the fault reported, or "" for none
  };
  // Covers x 100 to 300 and y 100 to 150. A second element starting at x 300 shares an edge and
  // touches; one starting at (300, 150) shares just a point, which is no fault.
  const Rect first{100, 100, 200, 50};
  const Case cases[] = {
      {"apart", {310, 100, 100, 50}, ""},
      {"side by side", {300, 100, 100, 50}, "touch: "},
      {"one on the other", {100, 150, 200, 40}, "touch: "},
      {"corner to corner", {300, 150, 50, 50}, ""},
      {"overlapping", {250, 120, 100, 50}, "overlap: "},
      {"a label inside its button", {120, 110, 160, 30}, ""},
  };
  for (const Case& c : cases) {
    const std::vector<ScreenElement> elements{{"Canvas/A", first, false, false},
                                              {"Canvas/B", c.second, true, false}};
    const auto faults = testing::LayoutFaults(elements);
    if (std::string(c.fault).empty()) {
      EXPECT_TRUE(faults.empty()) << c.what;
    } else {
      // Fatal, because the next line reads faults[0]; it also rules out one pair being reported
      // twice, as both an overlap and a touch.
      ASSERT_EQ(faults.size(), 1u) << c.what;
      EXPECT_TRUE(faults[0].starts_with(c.fault)) << c.what << ": " << faults[0];
    }
  }
  // The shadow is shifted by 4 each way, so the two overlap without either holding the other; only
  // the listed pair excuses them. The pair gives the names without their canvas.
  const std::vector<ScreenElement> listed{{"Canvas/Name", first, true, false},
                                          {"Canvas/NameShadow", {104, 96, 200, 50}, true, false}};
  EXPECT_TRUE(testing::LayoutFaults(listed, {{"NameShadow", "Name"}}).empty()) << "listed";
}

}  // namespace
}  // namespace vex

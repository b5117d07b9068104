#include <gtest/gtest.h>

#include <limits>

#include "game/race/common/run_math.hpp"
#include "game/race/common/run_tuning.hpp"

namespace vex {
namespace {

TEST(RunHelpersTest, OnlyTheMenuAndShowroomScenesAreDisplayScenes) {
  for (int index = -1; index <= 9; ++index) {
    EXPECT_EQ(IsDisplaySceneIndex(index), index == 0 || index == 1 || index == 8) << index;
  }
}

TEST(RunHelpersTest, TruncationToIntNeverOverflows) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    std::int32_t expected;
  };
  for (const Case& c :
       {Case{2.9f, 2}, Case{-2.9f, -2}, Case{kInf, kMin}, Case{-kInf, kMin},
        Case{std::numeric_limits<float>::quiet_NaN(), kMin}, Case{3e9f, kMax}, Case{-3e9f, kMin}}) {
    EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace vex

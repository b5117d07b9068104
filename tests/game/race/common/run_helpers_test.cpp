/*
 * Walks scene indices from -1 to 9 and expects just 0, 1 and 8 to count as display scenes.
 */
#include <gtest/gtest.h>

#include "game/race/common/run_tuning.hpp"

namespace vex {
namespace {

TEST(RunHelpersTest, OnlyTheMenuAndShowroomScenesAreDisplayScenes) {
  for (int index = -1; index <= 9; ++index) {
    EXPECT_EQ(IsDisplaySceneIndex(index), index == 0 || index == 1 || index == 8) << index;
  }
}

}  // namespace
}  // namespace vex

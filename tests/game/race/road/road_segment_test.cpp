/*
 * Checks that a road segment hands out spawn positions cell by cell, and that a double-ended queue
 * keeps its order. The segment tests seed the run's random stream, build one segment and map each
 * returned x back to a lane index, so they compare sets of lanes and cells rather than one
 * particular shuffle. The queue test needs no scene objects.
 */
#include "game/race/road/road_segment.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/life_cycle.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/road/linked_deque.hpp"

namespace vex {
namespace {

RoadSegment* MakeSegment(float length, float z) {
  // Stays open until the return, so the length is already set when the scope closes.
  LifeCycle::ConstructionScope building;
  GameObject* object = GameObject::Create("segment", Vector3{0, 0, z}, Quaternion::Identity());
  auto* segment = object->AddComponent<RoadSegment>();
  segment->length = length;
  return segment;
}

int LaneOf(float x) {
  for (int lane = 0; lane < 4; ++lane) {
    // Exact float equality works only while spawn positions take x unchanged from the lane table;
    // any offset gives -1.
    if (x == RunTuning::lanePositions[lane]) return lane;
  }
  return -1;
}

TEST(RoadSegmentTest, SpawnPositionsCoverTheChosenLanesCellByCell) {
  RunRandom::Seed(3);
  RoadSegment* segment = MakeSegment(64.f, 100.f);  // 4 slots of 16 m
  struct Case {
    int laneMode, laneHalf;
    std::size_t count;
    std::set<int> lanes;
  };
  std::vector<Vector3> positions;
  // The count is slots times lanes: 4 x 3 = 12 for mode -1, 4 x 4 = 16 for mode 3, and 4 x 2 = 8
  // for either half. The vector is reused, so the call must replace its old contents.
  for (const Case& c : {Case{-1, 0, 12, {0, 1, 2}}, Case{3, 0, 16, {0, 1, 2, 3}},
                        Case{3, 2, 8, {2, 3}}, Case{-1, 1, 8, {0, 1}}}) {
    segment->SpawnPositions(c.laneMode, c.laneHalf, positions);
    ASSERT_EQ(positions.size(), c.count) << c.laneMode << "/" << c.laneHalf;
    // A set drops duplicates, so a repeated cell would leave it smaller than the count.
    std::set<std::pair<int, float>> cells;
    std::set<int> lanes;
    for (const Vector3& p : positions) {
      lanes.insert(LaneOf(p.x));
      cells.insert({LaneOf(p.x), p.z});
      EXPECT_GE(p.z, 100.f - 32.f);
      EXPECT_LT(p.z, 100.f + 32.f);
    }
    EXPECT_EQ(lanes, c.lanes);
    EXPECT_EQ(cells.size(), c.count) << "every cell once";
  }
}

TEST(RoadSegmentTest, EachRowOfSpawnPositionsVisitsEveryLaneOnce) {
  RunRandom::Seed(11);
  RoadSegment* segment = MakeSegment(64.f, 0.f);
  std::vector<Vector3> positions;
  segment->SpawnPositions(3, 0, positions);
  for (std::size_t row = 0; row < 4; ++row) {
    std::set<int> lanes;
    for (std::size_t i = 0; i < 4; ++i) lanes.insert(LaneOf(positions[row * 4 + i].x));
    EXPECT_EQ(lanes.size(), 4u) << row;
  }
}

TEST(LinkedDequeTest, BothEndsWorkAcrossGrowth) {
  LinkedDeque<int> deque;
  // Even numbers go to the front and odd ones to the back, giving 18, 16, ... 0, 1, 3, ... 19;
  // index 10 is therefore 1.
  for (int i = 0; i < 20; ++i) i % 2 ? deque.PushBack(i) : deque.PushFront(i);
  EXPECT_EQ(deque.Count(), 20u);
  EXPECT_EQ(deque.PeekFront(), 18);
  EXPECT_EQ(deque.PeekBack(), 19);
  EXPECT_EQ(deque.At(10), 1);
  EXPECT_EQ(deque.At(20), 0) << "past the end reads as nothing";
  EXPECT_EQ(deque.PopFront(), 18);
  EXPECT_EQ(deque.PopBack(), 19);
  EXPECT_EQ(deque.Count(), 18u);
}

}  // namespace
}  // namespace vex

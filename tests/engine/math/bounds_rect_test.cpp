/*
 * Pins the edge rules of the box, rectangle and ray types with numbers worked out by hand: a box
 * counts its faces as inside, while a rectangle leaves its max edge out.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"

namespace vex {
namespace {

TEST(Bounds, GrowsToHoldPointsAndBoxes) {
  Bounds box({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(box.Min() == Vector3(-1, -1, -1));
  box.Encapsulate(Vector3{3, 0, 0});
  EXPECT_TRUE(box.Max() == Vector3(3, 1, 1));
  EXPECT_TRUE(box.center == Vector3(1, 0, 0));
  // This box spans y from -5.5 to -4.5 and lies inside on x and z, so just the lower y face moves.
  box.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
  EXPECT_TRUE(box.Min() == Vector3(-1, -5.5f, -1));
  // The amount is added to the full size, not to each side: (4, 6.5, 2) becomes (6, 8.5, 4).
  box.Expand(2.0f);
  EXPECT_TRUE(box.Size() == Vector3(6, 8.5f, 4));
}

TEST(Bounds, ContainmentClosestPointAndOverlap) {
  const Bounds box = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(box.Contains({2, 2, 2}));  // faces count
  EXPECT_FALSE(box.Contains({2.01f, 1, 1}));
  EXPECT_TRUE(box.ClosestPoint({5, 1, -3}) == Vector3(2, 1, 0));
  EXPECT_TRUE(box.ClosestPoint({1, 1, 1}) == Vector3(1, 1, 1));
  // The closest point is (2, 1, 1), 3 away, hence 9.
  EXPECT_FLOAT_EQ(box.SqrDistance({5, 1, 1}), 9.0f);
  EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({2, 2, 2}, {3, 3, 3})));  // touching
  EXPECT_FALSE(box.Intersects(Bounds::FromMinMax({2.1f, 0, 0}, {3, 1, 1})));
}

TEST(Rect, ContainsIsHalfOpenAndNegativeSizesSort) {
  const Rect rect(10, 20, 100, 50);
  EXPECT_TRUE(rect.Center() == Vector2(60, 45));
  EXPECT_TRUE(rect.Contains({10, 20}));
  EXPECT_FALSE(rect.Contains({110, 40}));  // max edge belongs to the neighbour
  const Rect flipped(110, 70, -100, -50);
  EXPECT_TRUE(flipped.Min() == rect.Min());
  EXPECT_TRUE(flipped.Contains({50, 30}));
  EXPECT_TRUE(rect.Overlaps(Rect(100, 60, 50, 50)));
  EXPECT_FALSE(rect.Overlaps(Rect(110, 20, 5, 5)));
}

TEST(Ray, DirectionIsUnitSoPointsAreAtTrueDistances) {
  // The direction has length 10; without normalising, GetPoint(3) would land at z = 30.
  const Ray ray({1, 0, 0}, {0, 0, 10});
  EXPECT_TRUE(ray.GetPoint(3) == Vector3(1, 0, 3));
}

}  // namespace
}  // namespace vex

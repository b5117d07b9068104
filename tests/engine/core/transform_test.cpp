/*
 * Checks the Transform tree: conversions between world and local space, changes of parent,
 * refreshing of world poses, reports of moved watched transforms, and how rotations and scales are
 * kept. World poses are brought up to date when read, so the order of writes and reads decides
 * which transforms are stale at the next write. A pose check in the middle of a test is therefore
 * also part of its setup, and removing or moving one changes what the later lines exercise.
 */
#include "engine/core/transform.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object.hpp"
#include "tests/support/math_expectations.hpp"

namespace vex {
namespace {

using testing::ExpectNear;

TEST(Transform, WorldAndLocalConversionsThroughAParent) {
  Transform& parent = GameObject::Create("parent")->GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Quaternion::Euler(0, 90, 0));  // its forward is world +x
  parent.SetLocalScale({2, 2, 2});
  Transform& child = GameObject::Create("child", &parent)->GetTransform();
  child.SetLocalPosition({0, 0, 1});

  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and added to the parent's (10,
  // 0, 0).
  ExpectNear(child.GetPosition(), {12, 0, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  // A direction is only rotated and keeps its length, while a vector also takes the scale.
  ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(child.GetLossyScale(), {2, 2, 2});

  child.SetPosition({10, 0, 4});
  // The world offset from the parent is (0, 0, 4). Undoing the 90° turn makes it (-4, 0, 0), and
  // undoing the scale of 2 leaves (-2, 0, 0).
  ExpectNear(child.GetLocalPosition(), {-2, 0, 0});
}

TEST(Transform, ReparentKeepsWorldPoseOrLocalPoseAndAppends) {
  Transform& a = GameObject::Create("a")->GetTransform();
  Transform& b = GameObject::Create("b")->GetTransform();
  b.SetPosition({0, 5, 0});
  // Takes child slot 0, so that a must be appended at slot 1 below.
  EXPECT_EQ(GameObject::Create("first", &b)->GetTransform().GetParent(), &b);
  a.SetPosition({1, 0, 0});

  // With true the world position stays and the local one is worked out anew: 0 - 5 = -5 in y. With
  // false, further down, the local (1, -5, 0) stays and becomes the world position.
  a.SetParent(&b, true);
  ExpectNear(a.GetPosition(), {1, 0, 0});
  ExpectNear(a.GetLocalPosition(), {1, -5, 0});
  EXPECT_EQ(b.GetChild(1), &a);
  EXPECT_EQ(a.GetParent(), &b);

  a.SetParent(nullptr, false);
  ExpectNear(a.GetPosition(), {1, -5, 0});
  EXPECT_EQ(a.GetParent(), nullptr);
}

TEST(Transform, VersionChangesWhenAnAncestorMoves) {
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& leaf = GameObject::Create("leaf", &root)->GetTransform();
  // The leaf itself is never written, yet its version has to rise, or a pose remembered along with
  // the old version would pass for current.
  const auto before = leaf.Version();
  root.SetLocalPosition({0, 1, 0});
  EXPECT_GT(leaf.Version(), before);
}

TEST(Transform, AChildAtItsParentsPoseTakesTheParentsWorldPose) {
  Transform& parent = GameObject::Create("parent")->GetTransform();
  parent.SetPosition({3, 1, 0});
  parent.SetRotation(Quaternion::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = GameObject::Create("child", &parent)->GetTransform();
  ExpectNear(child.GetPosition(), {3, 1, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  // The parent's scale must come along too: 1 becomes 2 along world +x, and 3 + 2 = 5.
  ExpectNear(child.TransformPoint({0, 0, 1}), {5, 1, 0});

  // Once the child leaves its parent's pose, its own offset must count again.
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.GetPosition(), {5, 1, 0});
}

// A write below a transform that is stale already stops there: its descendants are stale too.
TEST(Transform, WritesBelowAStaleParentStillGiveTheRightWorldPoses) {
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& mid = GameObject::Create("mid", &root)->GetTransform();
  Transform& leaf = GameObject::Create("leaf", &mid)->GetTransform();
  mid.SetLocalPosition({0, 0, 1});
  leaf.SetLocalPosition({1, 0, 0});
  // Besides checking the sum, this read brings the whole chain up to date, so the next write to
  // root starts from a fresh tree.
  ExpectNear(leaf.GetPosition(), {1, 0, 1});

  root.SetLocalPosition({0, 5, 0});  // the whole tree is stale
  mid.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  leaf.SetLocalPosition({2, 0, 0});
  // mid stands at (0, 5, 1), and its turn takes the leaf's (2, 0, 0) to (0, 0, -2), which gives
  // (0, 5, -1).
  ExpectNear(leaf.GetPosition(), {0, 5, -1});

  ExpectNear(root.GetPosition(), {0, 5, 0});  // the root alone is fresh, mid and leaf stale
  root.SetLocalPosition({0, 0, 0});
  mid.SetLocalPosition({0, 0, 3});
  // mid keeps its rotation, so the leaf's offset is still (0, 0, -2) and 3 - 2 = 1.
  ExpectNear(leaf.GetPosition(), {0, 0, 1});
  ExpectNear(leaf.Forward(), {1, 0, 0});
}

// A moved transform reaches the parts added under it since its last move, and no longer the
// ones moved away or destroyed (under the sanitizers a forgotten one would be a dead read).
TEST(Transform, AMoveReachesTheTreeAsItIsNow) {
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& body = GameObject::Create("body", &root)->GetTransform();
  for (float x : {1.f, 2.f}) {  // a new transform is stale: only the second move walks
    root.SetLocalPosition({x, 0, 0});
    ExpectNear(body.GetPosition(), {x, 0, 0});
  }

  // Both are added after root's second move, so a list of descendants remembered from that move
  // would lack them.
  Transform& wheel = GameObject::Create("wheel", &body)->GetTransform();
  Transform& mirror = GameObject::Create("mirror", &root)->GetTransform();
  ExpectNear(wheel.GetPosition(), {2, 0, 0});
  root.SetLocalPosition({3, 0, 0});
  ExpectNear(wheel.GetPosition(), {3, 0, 0});

  Object::DestroyImmediate(&mirror.GetGameObject());
  ExpectNear(wheel.GetPosition(), {3, 0, 0});
  root.SetLocalPosition({4, 0, 0});
  ExpectNear(wheel.GetPosition(), {4, 0, 0});

  Transform& elsewhere = GameObject::Create("elsewhere")->GetTransform();
  // With false the wheel keeps its local position of zero and so lands on elsewhere, at the
  // origin. root's next move must no longer reach it.
  wheel.SetParent(&elsewhere, false);
  root.SetLocalPosition({5, 0, 0});
  ExpectNear(wheel.GetPosition(), {0, 0, 0});
  ExpectNear(body.GetPosition(), {5, 0, 0});
  elsewhere.SetLocalPosition({0, 0, 4});
  ExpectNear(wheel.GetPosition(), {0, 0, 4});
}

// Draining also empties the record, so a call reports only what moved since the one before. Tests
// call it once with the result unused to discard the moves made by their own setup. The pointers
// do not own their transforms.
std::vector<Transform*> DrainMoved() {
  std::vector<Transform*> moved;
  Transform::DrainMovedWatched([&](Transform& transform) { moved.push_back(&transform); });
  return moved;
}

// Searches by address rather than comparing the whole list, so other reported transforms do no
// harm.
bool Reported(const std::vector<Transform*>& moved, const Transform& transform) {
  return std::find(moved.begin(), moved.end(), &transform) != moved.end();
}

// A watched transform hears of every move above it, even through transforms that are stale
// and were never read, and after it was moved under a new parent.
TEST(Transform, AWatchedTransformIsReportedOnEveryMoveOfAnAncestor) {
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& mid = GameObject::Create("mid", &root)->GetTransform();
  GameObject::Create("sibling", &root);
  Transform& watched = GameObject::Create("watched", &mid)->GetTransform();
  watched.SetWatched(true);
  DrainMoved();

  // The first pass writes the position root already has and still expects a report, so skipping
  // equal writes would fail here. No pose is read between the passes, which leaves the tree stale
  // for the second.
  for (int move = 0; move < 2; ++move) {
    root.SetLocalPosition({0, static_cast<float>(move), 0});
    EXPECT_TRUE(Reported(DrainMoved(), watched)) << "move " << move;
  }

  Transform& other = GameObject::Create("other")->GetTransform();
  Transform& holder = GameObject::Create("holder", &other)->GetTransform();
  // Makes the new parent chain stale before the watched transform joins it. The drain after
  // SetParent drops what the joining itself reported.
  other.SetLocalPosition({4, 0, 0});
  watched.SetParent(&holder, false);
  DrainMoved();
  other.SetLocalPosition({5, 0, 0});
  EXPECT_TRUE(Reported(DrainMoved(), watched));
  ExpectNear(watched.GetPosition(), {5, 0, 0});
  root.SetLocalPosition({0, 9, 0});
  EXPECT_FALSE(Reported(DrainMoved(), watched));
}

TEST(Transform, LookAtAndRotateAround) {
  Transform& eye = GameObject::Create("eye")->GetTransform();
  eye.LookAt(Vector3{0, 0, -5});
  ExpectNear(eye.Forward(), {0, 0, -1});

  eye.SetPosition({1, 0, 0});
  // A turn of 90° about y takes +x to -z, the same sense as Euler(0, 90, 0) taking +z to +x.
  eye.RotateAround(Vector3::Zero(), Vector3::Up(), 90);
  ExpectNear(eye.GetPosition(), {0, 0, -1});
}

}  // namespace
}  // namespace vex

namespace vex {
namespace {

TEST(Transform, RawRotationsAreStoredNormalised) {
  Transform& t = GameObject::Create("t")->GetTransform();
  t.SetLocalRotation(Quaternion{0, 2, 0, 2});  // 90° about y, twice unit length
  EXPECT_NEAR(t.Forward().Magnitude(), 1.f, 1e-5f);
  EXPECT_NEAR(t.Forward().x, 1.f, 1e-5f);

  // Both local values at once, the rotation normalised too, and the children moved along.
  Transform& child = GameObject::Create("child", &t)->GetTransform();
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.GetPosition(), {1, 0, 0});
  t.SetLocalPositionAndRotation({0, 5, 0}, Quaternion{0, 0, 0, 3});
  EXPECT_NEAR(t.Forward().Magnitude(), 1.f, 1e-5f);
  // {0, 0, 0, 3} is the identity at three times unit length. Used unnormalised it could stretch
  // the child's offset, which has to stay (0, 0, 1).
  ExpectNear(child.GetPosition(), {0, 5, 1});
}

TEST(Transform, WrittenRotationsAreStoredUnitWhateverTheirDrift) {
  // A long chain of products drifts off unit length a little at every step.
  Quaternion chain = Quaternion::Euler(3, 7, 11);
  for (int i = 0; i < 1000; ++i) chain = chain * Quaternion::Euler(0.3f, 1.1f, -0.7f);
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const auto scaled = [&](float k) { return Quaternion{q.x * k, q.y * k, q.z * k, q.w * k}; };
  // Runs from unit rotations through slight and larger drift to a zero and a NaN quaternion, which
  // have no direction to normalise.
  const Quaternion cases[] = {q,
                              q * Quaternion::Euler(-40, 5, 170),
                              chain,
                              scaled(1.000001f),
                              scaled(0.999999f),
                              scaled(1.001f),
                              scaled(0.99f),
                              {0, 0, 0, 0},
                              {NAN, 0, 0, 1}};
  Transform& t = GameObject::Create("t")->GetTransform();
  for (const Quaternion& written : cases) {
    // Normalized() sets the expected value for the zero and NaN cases too. Both must come out as a
    // finite unit rotation, because EXPECT_NEAR fails on NaN.
    const Quaternion unit = written.Normalized();
    for (int write = 0; write < 3; ++write) {
      if (write == 0) t.SetLocalRotation(written);
      if (write == 1) t.SetLocalPositionAndRotation(Vector3::Zero(), written);
      // Without a parent, world and local rotation are the same, so all three setters can be
      // checked against one local value.
      if (write == 2) t.SetRotation(written);
      const Quaternion stored = t.GetLocalRotation();
      // Floats just above 1 lie about 1.2e-7 apart, so this allows roughly five steps of rounding.
      EXPECT_NEAR(std::sqrt(Quaternion::Dot(stored, stored)), 1.f, 6e-7f) << written.x;
      EXPECT_NEAR(stored.x, unit.x, 1e-6f);
      EXPECT_NEAR(stored.y, unit.y, 1e-6f);
      EXPECT_NEAR(stored.z, unit.z, 1e-6f);
      EXPECT_NEAR(stored.w, unit.w, 1e-6f);
    }
  }
}

TEST(Transform, UnscaledOnlyWithNoScaleOnTheObjectOrAnyAncestor) {
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& middle = GameObject::Create("middle", &root)->GetTransform();
  Transform& leaf = GameObject::Create("leaf", &middle)->GetTransform();
  EXPECT_TRUE(leaf.IsUnscaled());
  // Scales whose product is 1 still scale the frames between them.
  root.SetLocalScale({2, 2, 2});
  middle.SetLocalScale({0.5f, 0.5f, 0.5f});
  EXPECT_FALSE(leaf.IsUnscaled());
  EXPECT_FALSE(middle.IsUnscaled());
  middle.SetLocalScale({1, 1, 1});
  root.SetLocalScale({1, 1, 1});
  // The leaf's own scale counts for the leaf but must not spread up to middle.
  leaf.SetLocalScale({1, 1, 1.01f});
  EXPECT_FALSE(leaf.IsUnscaled());
  EXPECT_TRUE(middle.IsUnscaled());

  // The answer follows a move under a scaled parent and back, and a copy of a scaled tree.
  leaf.SetLocalScale({1, 1, 1});
  Transform& scaled = GameObject::Create("scaled")->GetTransform();
  scaled.SetLocalScale({3, 3, 3});
  EXPECT_TRUE(leaf.IsUnscaled());
  leaf.SetParent(&scaled);
  EXPECT_FALSE(leaf.IsUnscaled());
  leaf.SetParent(&middle);
  EXPECT_TRUE(leaf.IsUnscaled());
  leaf.SetParent(&scaled);
  // The child is copied along with its parent, and its answer must fit the tree it now stands in.
  GameObject* copy = Instantiate(scaled.GetGameObject());
  EXPECT_FALSE(copy->GetTransform().IsUnscaled());
  EXPECT_FALSE(copy->GetTransform().GetChild(0)->IsUnscaled());
}

}  // namespace
}  // namespace vex

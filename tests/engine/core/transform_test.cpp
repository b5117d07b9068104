#include "engine/core/transform.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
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

  ExpectNear(child.GetPosition(), {12, 0, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(child.GetLossyScale(), {2, 2, 2});

  child.SetPosition({10, 0, 4});
  ExpectNear(child.GetLocalPosition(), {-2, 0, 0});
}

TEST(Transform, ReparentKeepsWorldPoseOrLocalPoseAndAppends) {
  Transform& a = GameObject::Create("a")->GetTransform();
  Transform& b = GameObject::Create("b")->GetTransform();
  b.SetPosition({0, 5, 0});
  GameObject::Create("first", &b);
  a.SetPosition({1, 0, 0});

  a.SetParent(&b, true);
  ExpectNear(a.GetPosition(), {1, 0, 0});
  ExpectNear(a.GetLocalPosition(), {1, -5, 0});
  EXPECT_EQ(b.GetChild(1), &a);

  a.SetParent(nullptr, false);
  ExpectNear(a.GetPosition(), {1, -5, 0});
}

TEST(Transform, VersionChangesWhenAnAncestorMoves) {
  Transform& root = GameObject::Create("root")->GetTransform();
  Transform& leaf = GameObject::Create("leaf", &root)->GetTransform();
  const auto before = leaf.Version();
  root.SetLocalPosition({0, 1, 0});
  EXPECT_GT(leaf.Version(), before);
}

TEST(Transform, LookAtAndRotateAround) {
  Transform& eye = GameObject::Create("eye")->GetTransform();
  eye.LookAt(Vector3{0, 0, -5});
  ExpectNear(eye.Forward(), {0, 0, -1});

  eye.SetPosition({1, 0, 0});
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
}

}  // namespace
}  // namespace vex

/*
 * Checks the scene helpers: time text, matrix parts, spawning, ray queries, layers, and the small
 * timer, motion, number and needle types beside them. Tests that depend on time set up objects or
 * a timer and then call runtime.Step(), with the result read after each step. PlayerProgress and
 * TableNumberSource are reached through static calls, so a test sets the view or seed it needs
 * before reading anything that depends on it.
 */
#include "game/data/scene/scene_utility.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/scene/camera_view_toggle.hpp"
#include "game/data/scene/interval_timer.hpp"
#include "game/data/scene/motion_handle.hpp"
#include "game/data/scene/table_number_source.hpp"
#include "game/data/scene/wide_needle.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// googletest builds a new fixture for each test, so each one starts with its own Runtime,
// constructed after the DataTest base and before SetUp runs.
class SceneUtilityTest : public testing::DataTest {
 protected:
  static const SceneUtility& Utility() { return SceneUtility::Instance(); }
  Runtime runtime;
};

// The text is cut to tenths, not rounded: 65.37 s is 653 whole tenths, so 1:05.3. A negative time
// keeps its sign in front of the minutes, and NaN reads as zero. Infinity stops at the largest int
// number of tenths, 2147483647, which is 214748364.7 s, or 3579139 minutes and 24.7 s.
TEST_F(SceneUtilityTest, RaceTimeShowsMinutesSecondsAndTenths) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {
      {65.37f, "1:05.3"},
      {-2.5f, "-0:02.5"},
      {0.f, "0:00.0"},
      {600.f, "10:00.0"},
      {std::numeric_limits<float>::quiet_NaN(), "0:00.0"},
      {std::numeric_limits<float>::infinity(), "3579139:24.7"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utility().FormatRaceTime(c.seconds), c.text) << c.seconds;
}

// A half turn about y gives the rotation matrix the diagonal -1, 1, -1. One plus its trace is then
// 0, and a conversion that divides by the root of that sum would yield infinities or NaN, hence
// the check on each component.
TEST_F(SceneUtilityTest, MatrixPoseOfAHalfTurnIsFinite) {
  const Quaternion halfTurn = Quaternion::Euler(0, 180, 0);
  const Matrix4x4 matrix = Matrix4x4::TRS(Vector3(1, 2, 3), halfTurn, Vector3(2, 3, 4));
  const Quaternion rotation = Utility().RotationOf(matrix);
  for (float component : {rotation.x, rotation.y, rotation.z, rotation.w}) {
    EXPECT_TRUE(std::isfinite(component));
  }
  // A quaternion and its negative describe the same rotation, so the dot product may come out as 1
  // or -1 and only its size is compared.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(rotation, halfTurn)), 1.f, 1e-5f);
  // The turn points the x and z axes backwards, yet their scales must still read as positive 2 and
  // 4.
  const Vector3 scale = Utility().ScaleOf(matrix);
  EXPECT_NEAR(scale.x, 2.f, 1e-5f);
  EXPECT_NEAR(scale.z, 4.f, 1e-5f);
  const Vector3 position = Utility().PositionOf(matrix);
  EXPECT_EQ(position.y, 2.f);
}

// The name is what follows the last slash, or the whole path if there is none, as with "Barrier".
// An unregistered path and a null source both give nullptr instead of an object, and a clone keeps
// its source's name without a suffix.
TEST_F(SceneUtilityTest, SpawnedObjectIsNamedAfterTheLastPieceOfItsPath) {
  Prefabs::Register("Cars/Vex Hatch", [](GameObject&) {});
  Prefabs::Register("Barrier", [](GameObject&) {});
  GameObject* car = Utility().SpawnResource("Cars/Vex Hatch", Vector3(0, 0, 5), Vector3(0, 90, 0));
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetName(), "Vex Hatch");
  EXPECT_EQ(Utility().SpawnResource("Barrier", {}, {})->GetName(), "Barrier");
  EXPECT_EQ(Utility().SpawnResource("Cars/Nothing", {}, {}), nullptr);
  EXPECT_EQ(Utility().Clone(nullptr, {}, {}, false), nullptr);
  EXPECT_EQ(Utility().Clone(car, {}, {}, false)->GetName(), "Vex Hatch");
}

TEST_F(SceneUtilityTest, RaysFindTheNearestHit) {
  // Two walls across +z, at 5 and 3 metres from the rays' start on the x = 0 and x = 2 lines.
  GameObject::Create("far", Vector3(0, 0, 5), Quaternion::Identity())->AddComponent<BoxCollider>();
  GameObject::Create("near", Vector3(2, 0, 3), Quaternion::Identity())->AddComponent<BoxCollider>();
  // The first ray meets the far wall, the second the near one, and the third, on x = 8, passes
  // both.
  const Ray rays[] = {Ray({0, 0, 0}, Vector3::Forward()), Ray({2, 0, 0}, Vector3::Forward()),
                      Ray({8, 0, 0}, Vector3::Forward())};
  const float distances[] = {20, 20, 20};
  RaycastHit hit;
  // The colliders are one unit deep, so the near wall's face lies at 3 - 0.5 = 2.5 and the far
  // wall's at 5 - 0.5 = 4.5. The second ray wins although the first also hits.
  EXPECT_EQ(Utility().NearestHitIndex(rays, hit, distances, LayerMask::kEverything), 1);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_EQ(
      Utility().NearestHitIndex(std::span(rays).subspan(2), hit, distances, LayerMask::kEverything),
      -1);
  // The index counts places in the span handed in, not hits: two misses come first here, so the
  // only hit is reported as 2. An empty span gives -1, just as a span of misses does.
  const Ray onlyThird[] = {rays[2], rays[2], rays[0]};
  EXPECT_EQ(Utility().NearestHitIndex(onlyThird, hit, distances, LayerMask::kEverything), 2);
  EXPECT_EQ(Utility().NearestHitIndex({}, hit, distances, LayerMask::kEverything), -1);

  RaycastHit hits[3];
  // One hit among the rays is enough for true. A ray that misses leaves its own slot without a
  // collider, so slots must be checked one by one.
  EXPECT_TRUE(Utility().CastAll(rays, hits, 20, LayerMask::kEverything));
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
  EXPECT_EQ(hits[2].GetCollider(), nullptr);
  EXPECT_FALSE(Utility().CastAll(std::span(rays).subspan(2), hits, 20, LayerMask::kEverything));
  // The nearest face is 2.5 away, beyond a reach of 2, so the same rays now find nothing.
  EXPECT_FALSE(Utility().CastAll(rays, hits, 2, LayerMask::kEverything));
}

TEST_F(SceneUtilityTest, LayerReachesInactiveDescendants) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->GetTransform());
  // Switched off before the call, since a walk over active children alone would leave this one on
  // its old layer.
  child->SetActive(false);
  Utility().SetLayerRecursive(root, 9);
  // A null root is accepted and changes nothing, so the child still reports 9 below.
  Utility().SetLayerRecursive(nullptr, 9);
  EXPECT_EQ(child->GetLayer(), 9);
}

// The toggle sits on an object of its own, so hiding the target does not switch off the toggle's
// object with it. The list of views enters and leaves view 3 from both sides, which shows that the
// target comes back each time.
TEST_F(SceneUtilityTest, CameraViewToggleHidesItsTargetInTheInteriorView) {
  GameObject* body = GameObject::Create("body");
  GameObject* holder = GameObject::Create("toggle");
  holder->AddComponent<CameraViewToggle>()->target = &body->GetTransform();
  for (const int view : {2, 3, 4, 3, 2}) {
    PlayerProgress::Instance().SetCameraView(view);
    runtime.Step();
    EXPECT_EQ(body->IsActiveSelf(), view != 3) << view;
  }
}

TEST_F(SceneUtilityTest, TableNumbersRepeatAfterTwentyOneDraws) {
  TableNumberSource::Seed(-1);  // wraps to the last entry
  EXPECT_EQ(TableNumberSource::Next(0, 1689), 40);
  TableNumberSource::Seed(0);
  const int first = TableNumberSource::Next(0, 1689);
  EXPECT_EQ(first, 50);
  // Together with the draw kept in first, these 20 make 21, so the next draw starts the sequence
  // over and must equal first.
  for (int i = 1; i < 21; ++i) TableNumberSource::Next(0, 1689);
  EXPECT_EQ(TableNumberSource::Next(0, 1689), first);
  // A range whose upper end lies below its lower end yields the lower end.
  EXPECT_EQ(TableNumberSource::Next(5, -4000), 5);
  // A span beyond the int range neither overflows nor leaves the range.
  TableNumberSource::Seed(8);  // entry 100
  // The distance between these ends is 4294967295, which does not fit an int, so it has to be
  // worked out in a wider type.
  const int wide =
      TableNumberSource::Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_GT(wide, std::numeric_limits<int>::min());
}

// Tick is asked once after each step and answers true on a frame where the interval has run out.
// The repeating half shows that 120 frames hold at least three intervals, so a count of 1 in the
// first half means the timer stopped by itself. Begin starts it again after the repeat setting
// changes.
TEST_F(SceneUtilityTest, IntervalTimerWithoutRepeatFiresOnce) {
  IntervalTimer timer(0.5f, false, "hint");
  timer.Begin();
  int fired = 0;
  for (int frame = 0; frame < 120; ++frame) {
    runtime.Step();
    fired += timer.Tick() ? 1 : 0;
  }
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.GetName(), "hint");
  timer.SetRepeat(true);
  timer.Begin();
  fired = 0;
  for (int frame = 0; frame < 120; ++frame) {
    runtime.Step();
    fired += timer.Tick() ? 1 : 0;
  }
  // A lower bound, because the exact count depends on the length of a step.
  EXPECT_GE(fired, 3);
}

// An object keeps one handle: attaching again returns the same one with the new motion and an
// empty finished action, which is why the action is set twice here. Stop runs that action and
// returns the handle. Stopping when nothing is moving returns nullptr and runs nothing.
TEST_F(SceneUtilityTest, MotionHandleIsReusedAndStoppedOnce) {
  GameObject* coin = GameObject::Create("coin");
  EXPECT_EQ(MotionHandle::Stop(*coin), nullptr);
  MotionHandle& handle = MotionHandle::Attach(*coin, Vector3(0, 1, 0), 2);
  int finished = 0;
  handle.finished = [&] { ++finished; };
  EXPECT_EQ(&MotionHandle::Attach(*coin, Vector3(1, 0, 0), 3), &handle);
  EXPECT_FALSE(handle.finished) << "attaching again clears the finished action";
  handle.finished = [&] { ++finished; };
  EXPECT_EQ(MotionHandle::Stop(*coin), &handle);
  EXPECT_EQ(MotionHandle::Stop(*coin), nullptr);
  EXPECT_EQ(finished, 1);
  // The handle can still be read after the stop and holds the duration of the second attach.
  EXPECT_EQ(handle.duration, 3.f);
}

// The full scale is 105, and values are held between 0 and 2 * 105 = 210: 150 passes unchanged,
// 300 becomes 210 and -5 becomes 0.
TEST_F(SceneUtilityTest, WideNeedleReadsUpToTwiceItsScale) {
  WideNeedle* needle = GameObject::Create("needle")->AddComponent<WideNeedle>();
  EXPECT_FLOAT_EQ(needle->Ratio(), 1.f / 105.f);
  EXPECT_FLOAT_EQ(needle->JitterAmplitude(), 0.015f * 105.f);
  needle->SetValue(150);
  EXPECT_EQ(needle->Value(), 150.f);
  needle->SetValue(300);
  EXPECT_EQ(needle->Value(), 210.f);
  needle->SetValue(-5);
  EXPECT_EQ(needle->Value(), 0.f);
}

}  // namespace
}  // namespace vex

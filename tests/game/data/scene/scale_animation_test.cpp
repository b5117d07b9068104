/*
 * Checks the three scale animations: one that goes to a given scale, one that starts from a given
 * scale and ends on the object's own, and one that punches a scale and returns. Start launches an
 * animation and frames of 0.1 s carry it forward, so each test compares a frame count with a
 * duration. The fixture's counters show how often the start and completion callbacks ran.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/scene/punch_scale_animation.hpp"
#include "game/data/scene/scale_from_animation.hpp"
#include "game/data/scene/scale_to_animation.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class ScaleAnimationTest : public testing::DataTest {
 protected:
  // Members are built in the order they are declared, so the runtime exists before the panel is
  // created.
  Runtime runtime{Runtime::Settings{true, 0.1f}};
  GameObject* panel = GameObject::Create("panel");
  int starts = 0;
  int completions = 0;
  std::function<void()> CountStart() {
    return [this] { ++starts; };
  }
  std::function<void()> CountCompletion() {
    return [this] { ++completions; };
  }
};

TEST_F(ScaleAnimationTest, VeryShortScaleIsSetAtOnce) {
  // No frame is run before the checks, so the scale and both callbacks have to be done by the time
  // Start returns.
  ScaleToAnimation::Start(*panel, Vector3(2, 2, 2), 0.02f, 0, 1, 2, CountCompletion(),
                          CountStart());
  EXPECT_EQ(panel->GetTransform().GetLocalScale().x, 2.f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScaleAnimationTest, TheEaseKindChoosesTheCurve) {
  // The scale a quarter of the way through a tween from 1 to 2.
  struct KindCase {
    int kind;
    float scale;
  };
  // 0.3 s of 1.2 s is a quarter, and the tween covers a distance of 1, so the expected scale is 1
  // plus the curve's value at 0.25. Kind 7 has no curve of its own and gives the same result as
  // kind 0.
  const KindCase cases[] = {
      {-1, 1.25f},          // steady
      {1, 1.0f + 0.8174f},  // pop: 1 - 0.75^2 * (2.70158 * 0.75 - 1.70158)
      {2, 1.4375f},         // settle: 1 - 0.75^2
      {0, 1.0f + 0.1464f},  // swing: (1 - cos(pi / 4)) / 2
      {7, 1.0f + 0.1464f},
  };
  for (const auto& [kind, scale] : cases) {
    SCOPED_TRACE(kind);
    panel->GetTransform().SetLocalScale(Vector3(1, 1, 1));
    ScaleToAnimation::Start(*panel, Vector3(2, 2, 2), 1.2f, 0, 1, kind, nullptr, nullptr);
    runtime.RunFrames(3);  // 0.3 s of the 1.2 s
    EXPECT_NEAR(panel->GetTransform().GetLocalScale().x, scale, 0.002f);
    // 23 frames make 2.3 s, past the 1.2 s duration, so this tween is over before the next case
    // resets the scale.
    runtime.RunFrames(20);
  }
}

TEST_F(ScaleAnimationTest, RepeatsPlayOneTweenEachAndStartOnce) {
  auto animation = ScaleToAnimation::Start(*panel, Vector3(3, 3, 3), 0.5f, 0, 3, 1,
                                           CountCompletion(), CountStart());
  runtime.RunFrames(3);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 0);
  runtime.RunFrames(30);
  // Done ends at one less than the number of plays: three tweens give 2. The start callback runs
  // once for the whole series, and so does the completion callback.
  EXPECT_EQ(animation->Done(), 2);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(panel->GetTransform().GetLocalScale().y, 3.f);
}

TEST_F(ScaleAnimationTest, NewScaleOnTheSameTargetReplacesTheRunningOne) {
  int firstDone = 0;
  ScaleToAnimation::Start(
      *panel, Vector3(5, 5, 5), 1, 0, 1, -1, [&] { ++firstDone; }, nullptr);
  runtime.RunFrames(2);
  ScaleToAnimation::Start(*panel, Vector3(2, 2, 2), 0.3f, 0, 1, -1, CountCompletion(), nullptr);
  // Two seconds would be enough for the first animation to finish as well, so the zero below means
  // that it was dropped without calling its completion.
  runtime.RunFrames(20);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(panel->GetTransform().GetLocalScale().z, 2.f);
}

TEST_F(ScaleAnimationTest, ScaleFromEndsOnTheObjectsOwnScale) {
  panel->GetTransform().SetLocalScale(Vector3(1, 1, 1));
  int steps = 0;
  auto animation = ScaleFromAnimation::Start(*panel, Vector3(0.2f, 0.2f, 0.2f), 0.3f, 0, 2,
                                             "OutBack", CountCompletion(), [&] { ++steps; });
  runtime.RunFrames(1);
  // One frame is a third of the tween. OutBack stands at about 0.956 there, giving 0.2 + 0.8 *
  // 0.956 = 0.96. A frame later it has already overshot 1, so this check holds at this frame and
  // not at the next.
  EXPECT_LT(panel->GetTransform().GetLocalScale().x, 1.f);
  runtime.RunFrames(20);
  // The last callback runs once per play, unlike the completion callback, which runs once after
  // both.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(animation->Done(), 1);
  EXPECT_FLOAT_EQ(panel->GetTransform().GetLocalScale().x, 1.f);
}

TEST_F(ScaleAnimationTest, OnePunchAtATime) {
  auto* first = GameObject::Create("coins")->AddComponent<RectTransform>();
  auto* second = GameObject::Create("gold")->AddComponent<RectTransform>();
  auto punch =
      PunchScaleAnimation::Start(first, Vector3(0.3f, 0.3f, 0), 0.5f, 0, 1, CountCompletion());
  auto waiting = PunchScaleAnimation::Start(second, Vector3(0.3f, 0.3f, 0), 0.5f, 0, 1, nullptr);
  EXPECT_TRUE(punch->IsRunning());
  // The second punch has a different target and still has to wait, so the limit is one punch
  // overall and not one per object. It gets the next serial number even while waiting.
  EXPECT_FALSE(waiting->IsRunning());
  EXPECT_EQ(waiting->Serial(), punch->Serial() + 1);
  runtime.RunFrames(10);
  EXPECT_FALSE(punch->IsRunning());
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(first->GetTransform().GetLocalScale().x, 1.f);

  // A null target is reported with a warning and does not stop the caller.
  PunchScaleAnimation::Start(nullptr, Vector3(1, 1, 1), 1, 0, 1, nullptr);
  EXPECT_EQ(WarningsContaining("no target"), 1);
}

}  // namespace
}  // namespace vex

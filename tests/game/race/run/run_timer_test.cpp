/*
 * Steps a simulated runtime frame by frame to check when RunTimer and DelayedAction count, report
 * and finish. The fixture supplies the runtime and one owner component on which the timers and
 * waits are started. Tests begin a timer, advance with RunUntil or single steps, then compare the
 * remaining time or what the callbacks recorded. The time scale is set through Time, not on the
 * timer, which is how real-time counting is told apart from scaled counting.
 */
#include "game/race/common/run_timer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/race/common/delayed_action.hpp"

namespace vex {
namespace {

class Owner : public Behaviour {};

class RunTimerTest : public ::testing::Test {
 protected:
  // Steps frames until `done` or the limit; answers the simulated real seconds it took.
  template <class Done>
  float RunUntil(Done done, int maxFrames = 100000) {
    // The condition is tested before each step, so one that already holds steps no frame. Reaching
    // the limit is not signalled; a condition that never holds simply steps maxFrames frames.
    const float start = Time::RealtimeSinceStartup();
    for (int i = 0; i < maxFrames && !done(); ++i) runtime.Step();
    return Time::RealtimeSinceStartup() - start;
  }

  Runtime runtime;
  // Initialised after runtime because members follow declaration order, so the object is created
  // while a runtime exists.
  Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
};

TEST_F(RunTimerTest, ARealTimeTimerIgnoresTheScaleAndStopsCountingAtScaleZero) {
  for (float scale : {1.f, 1.2f, 0.00001f}) {
    Time::SetTimeScale(scale);
    RunTimer timer(5.f, "objective", 1.4f, /*realTime=*/true);
    int finished = 0;
    timer.finished.Add([&] { ++finished; });
    timer.Begin(*owner);
    // The factor 1.4 divides the length: 5 s finish after about 3.57 real seconds at each scale,
    // give or take two frames.
    EXPECT_NEAR(RunUntil([&] { return finished > 0; }), 5.f / 1.4f, 2.f / 60.f) << scale;
  }
  Time::SetTimeScale(0.f);
  RunTimer frozen(1.f, "frozen", /*realTime=*/true);
  frozen.Begin(*owner);
  RunUntil([] { return false; }, 120);
  EXPECT_EQ(frozen.Remaining(), 1.f);
}

TEST_F(RunTimerTest, APausedTimerResumesFromItsRemainingTimeAndNeverRestartsOnItsOwn) {
  RunTimer timer(2.f, "clock", false);
  timer.Begin(*owner);
  RunUntil([&] { return timer.Remaining() < 1.5f; });
  timer.Pause();
  const float left = timer.Remaining();
  RunUntil([] { return false; }, 30);
  EXPECT_EQ(timer.Remaining(), left);
  timer.Begin(*owner);
  runtime.Step();
  EXPECT_LT(timer.Remaining(), left);
  // The pause falls within a frame of 1.5, so one more frame leaves about 1.47 or more.
  EXPECT_GT(timer.Remaining(), 1.4f) << "Begin after a pause does not restore the full length";
}

TEST_F(RunTimerTest, PausingAndBeginningInOneFrameKeepsOneRoutineCounting) {
  RunTimer timer(10.f, "clock", false);
  timer.Begin(*owner);
  timer.Begin(*owner);
  runtime.Step();
  timer.Pause();
  timer.Begin(*owner);
  const float before = timer.Remaining();
  runtime.Step();
  // Two routines would take off 2/60 s in this frame.
  EXPECT_NEAR(before - timer.Remaining(), 1.f / 60.f, 1e-5f);
}

TEST_F(RunTimerTest, ReachingExactlyZeroFinishesOneFrameLater) {
  RunTimer timer(0.f, "zero", false);
  int finished = 0;
  timer.finished.Add([&] { ++finished; });
  timer.Begin(*owner);
  timer.SetRemaining(1.f / 60.f);
  runtime.Step();
  EXPECT_EQ(timer.Remaining(), 0.f);
  EXPECT_EQ(finished, 0);
  runtime.Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(RunTimerTest, WholeSecondsAreReportedButAJumpForwardIsNot) {
  RunTimer timer(3.f, "ticks", false);
  std::vector<int> ticks;
  timer.tick.Add([&](int second) { ticks.push_back(second); });
  timer.Begin(*owner);
  RunUntil([&] { return timer.Remaining() < 2.5f; });
  // Jumps from just under 2.5 to just under 5.5; the next report is 5, when the countdown gets
  // there.
  timer.SetRemaining(timer.RemainingExact() + 3.0);
  RunUntil([&] { return !timer.IsRunning(); });
  EXPECT_EQ(ticks, (std::vector<int>{3, 5, 4, 3, 2, 1, 0}));
}

TEST_F(RunTimerTest, ALongClockCountsEveryFrame) {
  // An hour at 60 frames a second: single-precision counting down from 43200 s loses minutes.
  RunTimer clock(43200.f, "run clock", false);
  clock.Begin(*owner);
  const int frames = 60 * 3600;
  for (int i = 0; i < frames; ++i) runtime.Step();
  // Floats near 43200 lie 1/256 s apart, so each 1/60 s step would shrink to 4/256 s and the hour
  // would lose about 225 s.
  EXPECT_NEAR(43200.0 - clock.RemainingExact(), frames * double(1.f / 60.f), 1e-3);
}

TEST_F(RunTimerTest, ARepeatingTimerStartsOverAndTheCompletionRunsEachTime) {
  RunTimer timer(0.5f, "repeat", false);
  timer.SetRepeat(true);
  int completions = 0;
  timer.completion = [&] { ++completions; };
  timer.Begin(*owner);
  RunUntil([] { return false; }, 95);  // a little over 1.5 s
  EXPECT_EQ(completions, 3);
  EXPECT_TRUE(timer.IsRunning());
}

class DelayedActionTest : public RunTimerTest {};

TEST_F(DelayedActionTest, ZeroSecondsRunsAtOnceEvenOnAnInactiveOwner) {
  owner->GetGameObject().SetActive(false);
  int runs = 0;
  DelayedAction::CreateAndRun(*owner, 0.f, [&] { ++runs; });
  DelayedAction::CreateAndRun(*owner, 0.5f, [&] { ++runs; });
  // Reactivating before any frame runs shows that the wait was dropped, not postponed.
  owner->GetGameObject().SetActive(true);
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(runs, 1) << "a wait on an inactive owner is dropped";
}

TEST_F(DelayedActionTest, ACancelledWaitStaysCancelledWhenTheActionIsRunAgain) {
  // At this scale a wait in scaled time would need 30000 real seconds for 0.3 s.
  Time::SetTimeScale(0.00001f);
  DelayedAction delayed;
  std::vector<int> ran;
  delayed.Run(*owner, 0.2f, [&] { ran.push_back(1); });
  delayed.Cancel();
  delayed.Run(*owner, 0.3f, [&] { ran.push_back(2); });
  const float took = RunUntil([&] { return !ran.empty(); });
  RunUntil([] { return false; }, 30);
  EXPECT_EQ(ran, std::vector<int>{2});
  EXPECT_NEAR(took, 0.3f, 2.f / 60.f) << "waits count real time";
}

}  // namespace
}  // namespace vex

/*
 * Steps a Runtime by hand and checks in which frame a routine started on a Host gets past its
 * wait. StartRoutine runs the body up to its first wait, and later steps resume it when the wait
 * is over, so a per-frame counter is one ahead of the frames stepped. Routines report through
 * references to locals of the test, which must therefore outlive the last resume.
 */
#include "engine/core/routine.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

class Host : public Behaviour {};

// Has no end of its own: it runs until its handle is stopped or its host goes inactive. It counts
// 1 on starting and 1 more in each frame that resumes it.
Routine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await NextFrame{};
  }
}

Routine WaitThenFlag(float seconds, bool realtime, bool& done) {
  if (realtime) {
    co_await WaitRealSeconds{seconds};
  } else {
    co_await WaitSeconds{seconds};
  }
  done = true;
}

struct ScaleCase {
  // Also becomes the suffix of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  float timeScale;
  int framesToFinishScaledWait;  // 1 s of scaled time at 60 fps; -1: never within the run
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const ScaleCase& scale, std::ostream* out) {
  *out << scale.name;
}

class RoutinesUnderTimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoutinesUnderTimeScale, ScaledWaitsFollowTheScaleAndRealWaitsDoNot) {
  const ScaleCase param = GetParam();
  Runtime runtime;  // 60 simulated frames per second
  Time::SetTimeScale(param.timeScale);
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  bool scaledDone = false;
  bool realDone = false;
  host->StartRoutine(WaitThenFlag(1.f, false, scaledDone));
  host->StartRoutine(WaitThenFlag(1.f, true, realDone));

  int finishedAtFrame = -1;
  // 200 frames are about 3.3 s, ample for the real wait of 1 s and for the scaled one at 1.2.
  for (int frame = 1; frame <= 200; ++frame) {
    runtime.Step();
    if (scaledDone && finishedAtFrame < 0) finishedAtFrame = frame;
  }
  if (param.framesToFinishScaledWait < 0) {
    EXPECT_FALSE(scaledDone);
  } else {
    // Frame deltas are floats: the last frame may land a hair either side of the second.
    EXPECT_NEAR(finishedAtFrame, param.framesToFinishScaledWait, 1);
  }
  EXPECT_TRUE(realDone) << "real-time waits ignore the time scale";
}

// At 1.2 a scaled second takes 1 / 1.2 = 0.833 s, which is 50 frames. At 0.00001 the whole run
// adds up to some 0.00003 s of scaled time, so that wait stays open just as at 0.
INSTANTIATE_TEST_SUITE_P(Scales, RoutinesUnderTimeScale,
                         ::testing::Values(ScaleCase{"Racing", 1.2f, 50},
                                           ScaleCase{"Stopped", 0.f, -1},
                                           ScaleCase{"Frozen", 0.00001f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, RealWaitsFollowTheClockThroughAHitchThatTheFrameDeltaCaps) {
  Runtime runtime;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  bool done = false;
  host->StartRoutine(WaitThenFlag(0.9f, true, done));
  // A wait that summed frame deltas would have only a third of a second behind it here and still
  // be waiting for 0.9.
  runtime.Step(1.f);  // one long frame: its delta is capped at a third of a second
  EXPECT_LT(Time::UnscaledTime(), 0.5f);
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.f);
  EXPECT_TRUE(done);
}

TEST(Routine, RunsAtOnceUntilItsFirstWaitAndAWaitOfZeroResumesNextFrame) {
  Runtime runtime;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  bool done = false;
  host->StartRoutine(WaitThenFlag(0.f, false, done));
  EXPECT_FALSE(done);
  runtime.Step();
  EXPECT_TRUE(done);
}

TEST(Routine, EndsSilentlyWhenItsHostGoesInactiveButNotWhenOnlyDisabled) {
  Runtime runtime;
  GameObject* object = GameObject::Create("host");
  auto* host = object->AddComponent<Host>();
  int frames = 0;
  RoutineHandle handle = host->StartRoutine(CountFrames(frames));
  runtime.RunFrames(2);
  // One from the start and one from each of the two frames.
  EXPECT_EQ(frames, 3);

  host->SetEnabled(false);
  runtime.RunFrames(1);
  EXPECT_EQ(frames, 4) << "disabling only the component keeps its routines";

  object->SetActive(false);
  runtime.RunFrames(2);
  EXPECT_EQ(frames, 4);
  EXPECT_FALSE(handle.IsRunning());

  // Activating the object again allows new routines but does not bring back the ended one.
  object->SetActive(true);
  EXPECT_FALSE(host->StartRoutine(CountFrames(frames)).IsEmpty());
  object->SetActive(false);
  EXPECT_TRUE(host->StartRoutine(CountFrames(frames)).IsEmpty())
      << "an inactive host starts nothing";
}

TEST(Routine, EndsWhenItsHostGoesInactiveAndActiveAgainWithinOneFrame) {
  Runtime runtime;
  GameObject* object = GameObject::Create("host");
  auto* host = object->AddComponent<Host>();
  int frames = 0;
  RoutineHandle handle = host->StartRoutine(CountFrames(frames));
  runtime.RunFrames(1);
  ASSERT_EQ(frames, 2);

  // Both switches fall between two steps, so a check of the active flag made only during a step
  // would find an active host and miss the change.
  object->SetActive(false);
  object->SetActive(true);
  runtime.RunFrames(2);
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, StopByHandleNestedRoutinesAndEndOfFrame) {
  Runtime runtime;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<int> order;
  auto inner = [](std::vector<int>& log) -> Routine {
    log.push_back(2);
    co_await NextFrame{};
    log.push_back(3);
  };
  // A coroutine keeps its parameters in its frame but not its lambda's captures, which stay in the
  // lambda object. Hence the log is passed as a parameter, and both lambdas are named locals that
  // outlive the routine.
  auto outer = [&inner](std::vector<int>& log) -> Routine {
    log.push_back(1);
    co_await inner(log);
    log.push_back(4);
    co_await EndOfFrame{};
    log.push_back(5);
  };
  host->StartRoutine(outer(order));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  runtime.Step();
  // One step does it all: inner resumes and ends, outer goes on at once with 4, and the end of
  // that same frame brings 5.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));

  int frames = 0;
  RoutineHandle counting = host->StartRoutine(CountFrames(frames));
  host->StopRoutine(counting);
  runtime.RunFrames(3);
  EXPECT_EQ(frames, 1);
}

TEST(Routine, WaitsOnPredicatesAndFixedSteps) {
  Runtime runtime(
      Runtime::Settings{.simulatedClock = true, .frameTime = 0.04f});  // two steps a frame
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  bool open = false;
  int steps = 0;
  bool passed = false;
  auto gate = [](bool& flag, bool& out) -> Routine {
    co_await WaitUntil{[&flag] { return flag; }};
    out = true;
  };
  auto stepCounter = [](int& count) -> Routine {
    for (;;) {
      co_await NextFixedStep{};
      ++count;
    }
  };
  host->StartRoutine(gate(open, passed));
  host->StartRoutine(stepCounter(steps));
  runtime.RunFrames(3);
  EXPECT_FALSE(passed);
  // Three frames of two steps each. Starting adds nothing, because the wait comes before the
  // increment.
  EXPECT_EQ(steps, 6);
  open = true;
  runtime.Step();
  EXPECT_TRUE(passed);
}

TEST(Routine, InvokeAndInvokeRepeating) {
  // 0.125 is exact in binary, so the summed times meet 0.25 and 1 without rounding and the call
  // counts can be compared exactly.
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f});
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  int once = 0;
  int repeated = 0;
  host->Invoke(0.25f, [&] { ++once; });
  host->InvokeRepeating(0.f, 0.25f, [&] { ++repeated; });
  EXPECT_EQ(repeated, 1) << "no delay: the first call is at once";
  runtime.RunFrames(1);
  EXPECT_EQ(once, 0);
  runtime.RunFrames(7);  // one second in all
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 5);  // 0, 0.25, 0.5, 0.75, 1
}

}  // namespace
}  // namespace vex

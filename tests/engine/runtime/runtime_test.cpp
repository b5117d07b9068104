/*
 * Puts small behaviours and routines into the engine's frame loop as probes, then checks phase
 * order, clock values, step limits and pacing. The probes count or record what the loop calls, and
 * the tests compare the result once Step, RunFrames or RunRealtime returns. Each test builds its
 * own Runtime before it creates objects or reads Time.
 */
#include "engine/runtime/runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tweens.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// Reads Time::DeltaTime inside the step, where it has to give the fixed step length and not the
// frame's delta.
class StepCounter : public Behaviour {
 public:
  int fixedSteps = 0;
  float deltaInStep = 0.f;

 protected:
  void FixedUpdate() override {
    ++fixedSteps;
    deltaInStep = Time::DeltaTime();
  }
};

// Writes each hook and routine wait it passes to one list, in the order the frame runs them.
class PhaseRecorder : public Behaviour {
 public:
  std::vector<std::string> phases;

 protected:
  void FixedUpdate() override { phases.push_back("fixed update"); }
  void Update() override { phases.push_back("update"); }
  void LateUpdate() override { phases.push_back("late update"); }
};

// Awaits before it records, so starting the routine adds nothing and each resume adds one entry.
// The loop has no exit, and the list must outlive the routine, which holds it by reference.
Routine RecordEachFrame(std::vector<std::string>& phases) {
  for (;;) {
    co_await NextFrame{};
    phases.push_back("routine");
  }
}

Routine RecordEachEndOfFrame(std::vector<std::string>& phases) {
  for (;;) {
    co_await EndOfFrame{};
    phases.push_back("end of frame");
  }
}

Routine RecordEachFixedStep(std::vector<std::string>& phases) {
  for (;;) {
    co_await NextFixedStep{};
    phases.push_back("after fixed step");
  }
}

TEST(Runtime, AFrameRunsItsPhasesInOrder) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f});
  Time::SetFixedDeltaTime(0.02f);  // one physics step in every frame
  auto* recorder = GameObject::Create("recorder")->AddComponent<PhaseRecorder>();
  std::vector<std::string>& phases = recorder->phases;
  recorder->StartRoutine(RecordEachFrame(phases));
  recorder->StartRoutine(RecordEachEndOfFrame(phases));
  recorder->StartRoutine(RecordEachFixedStep(phases));
  // Ten seconds far outlast the three frames of 0.02 s, so the tween still runs in the recorded
  // frame.
  Tweens::Value(0.f, 1.f, 10.f, [&](float) { phases.push_back("tween"); });
  runtime.RunFrames(2);

  // Drops what the two lead-in frames recorded, so the comparison covers exactly one frame, with
  // the routines already at their waits.
  phases.clear();
  runtime.Step();
  EXPECT_EQ(phases, (std::vector<std::string>{"fixed update", "after fixed step", "update",
                                              "routine", "tween", "late update", "end of frame"}));
}

TEST(Runtime, ClocksAndFixedStepsFollowTheSimulatedClockAndScale) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.05f});
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetTimeScale(1.2f);
  runtime.RunFrames(10);
  EXPECT_EQ(Time::FrameCount(), 10);
  // 10 frames of 0.05 s make 0.5 s; the scale of 1.2 turns that into 0.6 s, or 30 steps, with one
  // step of leeway for float rounding.
  EXPECT_NEAR(Time::UnscaledTime(), 0.5f, 1e-5f);
  EXPECT_NEAR(Time::ScaledTime(), 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(Time::DeltaTime() / Time::TimeScale(), Time::UnscaledDeltaTime());
  EXPECT_NEAR(counter->fixedSteps, 30, 1);  // 0.6 s of scaled time in 0.02 s steps
  EXPECT_FLOAT_EQ(counter->deltaInStep, 0.02f) << "inside a step the delta is the step";

  const int stepsBefore = counter->fixedSteps;
  Time::SetTimeScale(0.f);
  runtime.RunFrames(10);
  EXPECT_EQ(counter->fixedSteps, stepsBefore) << "no physics at time scale 0";
  // Unscaled time ignores the zero scale: 20 frames of 0.05 s make 1 s.
  EXPECT_NEAR(Time::UnscaledTime(), 1.f, 1e-5f);
}

TEST(Runtime, LongFramesAreCappedAndStepsPerFrameLimited) {
  Runtime runtime;
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetMaxFixedStepsPerFrame(5);
  runtime.Step(10.f);  // a hitch
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
  EXPECT_EQ(counter->fixedSteps, 5);
}

}  // namespace
}  // namespace vex

#include "engine/core/application.hpp"

namespace vex {
namespace {

// Asks the program to quit after a number of frames.
class QuitAfter : public Behaviour {
 public:
  explicit QuitAfter(int frames) : frames_(frames) {}

 protected:
  void Update() override {
    // Started with 5, the count goes 4, 3, 2, 1, 0, so Quit is called in the fifth Update.
    if (--frames_ == 0) Application::Quit(3);
  }

 private:
  int frames_;
};

TEST(Runtime, TheRealClockLoopRunsPacedFramesUntilTheProgramQuits) {
  Application::SetTargetFrameRate(200);
  Runtime runtime(Runtime::Settings{.simulatedClock = false});
  GameObject::Create("quitter")->AddComponent<QuitAfter>(5);
  runtime.RunRealtime();
  EXPECT_EQ(Time::FrameCount(), 5);
  EXPECT_EQ(Application::ExitCode(), 3);
  // Five frames have four gaps between them, so at least 4 x 5 ms = 20 ms must pass. There is no
  // upper bound, as a busy machine may take longer.
  EXPECT_GE(Time::RealtimeSinceStartup(), 4 / 200.f) << "frames are paced to the target rate";
}

}  // namespace
}  // namespace vex

#include "engine/runtime/runtime.hpp"

#include <gtest/gtest.h>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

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

TEST(Runtime, ClocksAndFixedStepsFollowTheSimulatedClockAndScale) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.05f});
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetTimeScale(1.2f);
  runtime.RunFrames(10);
  EXPECT_EQ(Time::FrameCount(), 10);
  EXPECT_NEAR(Time::UnscaledTime(), 0.5f, 1e-5f);
  EXPECT_NEAR(Time::ScaledTime(), 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(Time::DeltaTime() / Time::TimeScale(), Time::UnscaledDeltaTime());
  EXPECT_NEAR(counter->fixedSteps, 30, 1);  // 0.6 s of scaled time in 0.02 s steps
  EXPECT_FLOAT_EQ(counter->deltaInStep, 0.02f) << "inside a step the delta is the step";

  const int stepsBefore = counter->fixedSteps;
  Time::SetTimeScale(0.f);
  runtime.RunFrames(10);
  EXPECT_EQ(counter->fixedSteps, stepsBefore) << "no physics at time scale 0";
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
  EXPECT_GE(Time::RealtimeSinceStartup(), 4 / 200.f) << "frames are paced to the target rate";
}

}  // namespace
}  // namespace vex

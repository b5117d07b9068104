/*
 * Drives the world frame by frame: the Run methods repeat Step() until their own limit or a quit
 * request, and Step() picks the delta and passes it to Step(float), which calls the phases in
 * their fixed order. The world itself is process-wide state behind static calls; a Runtime holds
 * only its settings, the unspent fixed time and the last clock reading.
 */
#include "engine/runtime/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace vex {

Runtime::Runtime() : Runtime(Settings{}) {}

Runtime::Runtime(Settings settings)
    : settings_(settings), lastFrame_(std::chrono::steady_clock::now()) {}

Runtime::~Runtime() {
  if (settings_.clearsWorldWhenDone) ClearWorld();
}

void Runtime::ClearWorld() {
  // Objects first: their hooks may still reach the state reset below.
  Scene::ResetForTests();
  RoutineScheduler::ResetForTests();
  LifeCycle::ResetForTests();
  // The systems (the physics world, the tweens, the UI events, the store's commits) are made
  // again on their first use.
  EngineSystems::ResetForTests();
  SceneManager::ResetForTests();
  Physics::ResetForTests();
  StaticState::ResetProcess();
  Random::Seed(Random::kStartSeed);
  Time::ResetForTests();
}

void Runtime::Step() {
  if (settings_.simulatedClock) {
    Step(settings_.frameTime);
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  const float delta = std::chrono::duration<float>(now - lastFrame_).count();
  // Stored before the frame runs, so the time this frame takes is part of the next delta.
  lastFrame_ = now;
  Step(delta);
}

void Runtime::Step(float unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  EngineSystems::ForEach([](EngineSystem& system) { system.OnFrameBegin(); });

  LifeCycle::RunPendingStarts();
  RunFixedSteps();
  // Fixed steps may have created objects; their starts must run before the first Update.
  LifeCycle::RunPendingStarts();

  LifeCycle::RunUpdate();
  RoutineScheduler::ResumeFrame();
  EngineSystems::ForEach([](EngineSystem& system) { system.OnAfterUpdate(); });
  EngineSystems::ForEach(
      [](EngineSystem& system) { system.OnAnimate(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  LifeCycle::RunLateUpdate();
  EngineSystems::ForEach([](EngineSystem& system) { system.OnAfterLateUpdate(); });
  EngineSystems::ForEach([](EngineSystem& system) { system.OnUiEvents(); });
  EngineSystems::ForEach([](EngineSystem& system) { system.OnDraw(); });

  RoutineScheduler::ResumeEndOfFrame();
  EngineSystems::ForEach([](EngineSystem& system) { system.OnEndOfFrame(); });
  LifeCycle::ProcessDestroys(Time::ScaledTimeAsDouble());
  // Comes last, so every phase above still runs in the old scene.
  SceneManager::ProcessPendingLoad();
}

void Runtime::RunFixedSteps() {
  const double step = Time::FixedDeltaTime();
  // Time left over carries to the next frame: with a step of 0.02 and a delta of 0.05, two steps
  // run and 0.01 stays.
  fixedAccumulator_ += Time::DeltaTime();
  int steps = 0;
  while (fixedAccumulator_ >= step) {
    if (steps == Time::MaxFixedStepsPerFrame()) {
      // Too far behind: drop the backlog instead of spiralling.
      fixedAccumulator_ = std::fmod(fixedAccumulator_, step);
      break;
    }
    fixedAccumulator_ -= step;
    ++steps;
    Time::BeginFixedStep();
    LifeCycle::RunFixedUpdate();
    EngineSystems::ForEach(
        [&](EngineSystem& system) { system.OnFixedStep(static_cast<float>(step)); });
    // A second pass, so that each system has taken its step before any of these hooks runs.
    EngineSystems::ForEach([](EngineSystem& system) { system.OnAfterFixedStep(); });
    RoutineScheduler::ResumeFixedStep();
    Time::EndFixedStep();
  }
}

void Runtime::RunFrames(int frames) {
  // Quitting is checked between frames: the frame that asks for it still runs to its end.
  for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i) Step();
}

void Runtime::RunSeconds(float seconds) {
  // The small allowance absorbs rounding in the summed frame times, which could otherwise end just
  // short of the target and cost one more frame.
  const double end = Time::UnscaledTimeAsDouble() + seconds - 1e-6;
  while (Time::UnscaledTimeAsDouble() < end && !Application::IsQuitRequested()) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !Application::IsQuitRequested(); ++i) {
    // Asked before each frame, so a condition that already holds costs none; the call after the
    // loop judges the last frame, or the state at a quit.
    if (done()) return true;
    Step();
  }
  return done();
}

void Runtime::RunRealtime() {
  // Leaves out the time spent since construction or the last step, which would otherwise arrive as
  // one large first delta.
  lastFrame_ = std::chrono::steady_clock::now();
  while (!Application::IsQuitRequested()) {
    const auto frameStart = std::chrono::steady_clock::now();
    Step();
    const int rate = Application::TargetFrameRate();
    if (rate > 0) {
      // The budget counts from the frame's start: at a rate of 50 it is 20 ms, so 5 ms of work
      // leaves 15 ms of sleep. A late frame does not sleep, and a rate of 0 or less turns pacing
      // off.
      const auto budget = std::chrono::duration<double>(1.0 / rate);
      std::this_thread::sleep_until(
          frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(budget));
    }
  }
}

}  // namespace vex

/*
 * Keeps all clocks in one static struct that the getters read and the frame loop advances.
 * BeginFrame turns a raw delta into real, unscaled and scaled time; BeginFixedStep and
 * EndFixedStep bracket a physics step and switch what DeltaTime answers. Time is summed in
 * doubles, and the float getters narrow only the result.
 */
#include "engine/time/time.hpp"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

struct Clocks {
  float unscaledDelta = 0.f;
  float scaledDelta = 0.f;
  double scaledTime = 0.0;
  double unscaledTime = 0.0;
  // Real seconds: the frame deltas as the clock gave them, before the hitch cap.
  double realTime = 0.0;
  double sceneLoadedAt = 0.0;
  float fixedDelta = 0.02f;
  double fixedTime = 0.0;
  bool inFixedStep = false;
  float timeScale = 1.f;
  int frameCount = 0;
  float maximumDelta = 1.f / 3.f;
  int maxFixedSteps = 8;
};

Clocks& State() {
  static Clocks clocks;
  return clocks;
}

}  // namespace

float Time::DeltaTime() {
  return State().inFixedStep ? State().fixedDelta : State().scaledDelta;
}
float Time::UnscaledDeltaTime() {
  return State().unscaledDelta;
}
float Time::ScaledTime() {
  return static_cast<float>(State().scaledTime);
}
double Time::ScaledTimeAsDouble() {
  return State().scaledTime;
}
float Time::UnscaledTime() {
  return static_cast<float>(State().unscaledTime);
}
double Time::UnscaledTimeAsDouble() {
  return State().unscaledTime;
}
float Time::RealtimeSinceStartup() {
  return static_cast<float>(State().realTime);
}
double Time::RealtimeSinceStartupAsDouble() {
  return State().realTime;
}
float Time::TimeSinceSceneLoad() {
  // Subtracts in double before narrowing, so a short time since the load keeps its precision after
  // a long session.
  return static_cast<float>(State().scaledTime - State().sceneLoadedAt);
}
float Time::FixedDeltaTime() {
  return State().fixedDelta;
}
float Time::FixedTime() {
  return static_cast<float>(State().fixedTime);
}
bool Time::InFixedTimeStep() {
  return State().inFixedStep;
}
float Time::TimeScale() {
  return State().timeScale;
}
int Time::FrameCount() {
  return State().frameCount;
}
float Time::MaximumDeltaTime() {
  return State().maximumDelta;
}
int Time::MaxFixedStepsPerFrame() {
  return State().maxFixedSteps;
}

bool Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
  // isfinite then stops infinity.
  if (!(seconds > 0.f) || !std::isfinite(seconds)) return false;
  State().fixedDelta = seconds;
  return true;
}

bool Time::SetTimeScale(float scale) {
  if (!(scale >= 0.f) || !std::isfinite(scale)) return false;
  State().timeScale = scale;
  return true;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0.f) State().maximumDelta = seconds;
}

void Time::SetMaxFixedStepsPerFrame(int steps) {
  // Zero or negative counts become 1.
  State().maxFixedSteps = std::max(1, steps);
}

void Time::BeginFrame(float unscaledDelta) {
  auto& clocks = State();
  clocks.realTime += std::max(unscaledDelta, 0.f);
  // With the default cap, a 0.5 s hitch adds 0.5 to real time but only 1/3 to unscaled time, and
  // at scale 0.5 about 0.167 to scaled time. A negative delta counts as 0 on every clock.
  clocks.unscaledDelta = std::clamp(unscaledDelta, 0.f, clocks.maximumDelta);
  // The scale is read here once, so a change made later in the frame reaches DeltaTime at the next
  // BeginFrame.
  clocks.scaledDelta = clocks.unscaledDelta * clocks.timeScale;
  clocks.unscaledTime += clocks.unscaledDelta;
  clocks.scaledTime += clocks.scaledDelta;
  ++clocks.frameCount;
}

void Time::BeginFixedStep() {
  State().inFixedStep = true;
  // Advances before the step's work, so the first step sees 0.02 by default, not 0.
  State().fixedTime += State().fixedDelta;
}

void Time::EndFixedStep() {
  State().inFixedStep = false;
}

void Time::MarkSceneLoaded() {
  State().sceneLoadedAt = State().scaledTime;
}

void Time::ResetForTests() {
  State() = Clocks{};
}

}  // namespace vex

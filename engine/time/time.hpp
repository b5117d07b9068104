#pragma once

namespace vex {

// The clocks of the frame loop. Every value derives from the frame deltas the Runtime feeds in,
// so a simulated clock gives the same times on every run. The lowest module of the engine: it
// includes nothing of it, so every other module may read the clocks.
class Time {
 public:
  // Scaled frame delta (unscaled × time scale, exactly). Inside a physics step it reads the fixed
  // step length.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Scaled seconds since start.
  static float ScaledTime();
  static double ScaledTimeAsDouble();
  // Unscaled seconds since start, as of this frame.
  static float UnscaledTime();
  static double UnscaledTimeAsDouble();
  // Real seconds since start-up: the clock's own deltas, uncapped, so a long hitch does not put
  // real-time waits behind the wall clock. On a simulated clock the sum of its frame times.
  static float RealtimeSinceStartup();
  static double RealtimeSinceStartupAsDouble();
  // Scaled seconds since the active scene was loaded.
  static float TimeSinceSceneLoad();

  static float FixedDeltaTime();
  // A step that is not positive and finite is refused: the answer is false and the step stays.
  static bool SetFixedDeltaTime(float seconds);
  static float FixedTime();
  static bool InFixedTimeStep();

  // 0 stops scaled time and physics; real clocks run on. A negative or non-finite scale is
  // refused: the answer is false and the scale stays.
  static float TimeScale();
  static bool SetTimeScale(float scale);

  // Frames begun so far: 1 during the first frame.
  static int FrameCount();

  // The unscaled delta of one frame is capped at this (a long hitch does not explode physics).
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  // At most this many physics steps run in one frame; the rest of the backlog is dropped.
  static int MaxFixedStepsPerFrame();
  static void SetMaxFixedStepsPerFrame(int steps);

  static void ResetForTests();

 private:
  friend class Runtime;
  friend class SceneManager;
  static void BeginFrame(float unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void MarkSceneLoaded();
};

}  // namespace vex

#pragma once

#include <chrono>
#include <functional>

namespace vex {

// The frame loop. One frame, in order:
//   input (systems' OnFrameBegin) → pending starts → 0..n fixed steps (each: fixed-step hooks,
//   the physics step, contacts and triggers, routines waiting for the step) → pending starts →
//   Update → routines → tweens and animators → LateUpdate → UI events → drawing →
//   end-of-frame routines → end-of-frame systems (store commit) → pending destroys → scene switch.
// On a simulated clock every frame lasts `frameTime` of unscaled time, so runs repeat exactly.
class Runtime {
 public:
  struct Settings {
    bool simulatedClock = true;
    float frameTime = 1.f / 60.f;  // simulated clock only
    // When the runtime goes it clears the world it ran (ClearWorld), so that the next test or
    // benchmark starts from nothing. The program's own runtime keeps its world to the end.
    bool clearsWorldWhenDone = true;
  };

  Runtime();
  explicit Runtime(Settings settings);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // One frame with the clock's delta (simulated: frameTime; real: time since the last frame).
  void Step();
  // One frame with an injected unscaled delta (test driver).
  void Step(float unscaledDelta);
  void RunFrames(int frames);
  // Runs simulated frames until `seconds` of unscaled time have passed.
  void RunSeconds(float seconds);
  // Runs until `done` answers true, the application quits, or `maxFrames` frames ran.
  // Answers whether `done` became true.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Real-clock loop: runs until the application quits, pacing frames to the target frame rate.
  void RunRealtime();

  const Settings& GetSettings() const { return settings_; }

  // Destroys every object of every scene (their disable and destroy hooks run), drops every
  // routine, pending start and destroy, the engine systems (the physics world, the tweens and
  // the others, made again on first use), the scenes' loading state and the physics settings, puts
  // the clocks and the random numbers back to their start and runs every registered reset of
  // process-wide state (StaticState::ResetProcess). What is registered by name (texts, handlers,
  // prefabs, scenes' builders) stays: it is set up once, as the program does at start-up.
  static void ClearWorld();

 private:
  void RunFixedSteps();

  Settings settings_;
  double fixedAccumulator_ = 0.0;
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace vex

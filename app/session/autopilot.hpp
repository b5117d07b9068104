#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.hpp"

namespace vex {

// The figures of one run, as the scripted session's summary prints them.
struct RunReport {
  std::string mode;
  std::string level;
  float distanceMetres = 0;
  float topSpeedKmh = 0;
  int coins = 0;
  int points = 0;
  int overtakes = 0;
  int crashes = 0;
  std::string result;  // "win", "fail", ...
};

// Plays one scene as a player would, through the same input path: it presses the on-screen
// buttons or the keys of the control hub (InputFeed), never the game's objects directly. The
// scene that owns the driver registers it; the session and --autopilot run it.
class AutopilotDriver {
 public:
  virtual ~AutopilotDriver() = default;
  // Once per frame while its scene is active, before the frame's input is sampled.
  virtual void Drive() = 0;
  // True once the scene's business is done (the run ended, the menu chose a level): the
  // session then moves on without waiting for its frame budget.
  virtual bool Finished() const { return false; }
  // The run's figures, for drivers of a run.
  virtual std::optional<RunReport> Report() const { return std::nullopt; }
};

// Autopilots by scene name. While enabled, the scene that becomes active gets a fresh driver of
// its own (scenes with none registered just run).
class Autopilots {
 public:
  using Factory = std::function<std::unique_ptr<AutopilotDriver>()>;

  static void Register(std::string sceneName, Factory factory);
  static void Enable();
  static bool Enabled();
  // Whether the test scenes drive their scripted courses: headless, or in a window with the
  // autopilots on. Otherwise the player at the keys drives them.
  static bool CoursesScripted();
  // The driver of the active scene, or nullptr.
  static AutopilotDriver* Current();
  // The reports of the drivers whose scenes have ended since the last call, in the order they
  // ran.
  static std::vector<RunReport> TakeReports();
  // The report of the active scene's driver so far.
  static std::optional<RunReport> CurrentReport();
};

// Runs the active scene's driver at the start of every frame.
class AutopilotSystem final : public EngineSystem {
 public:
  // After the window's events, before the input is sampled.
  int Order() const override { return -1500; }
  void OnFrameBegin() override;
  void OnSceneLoaded(Scene& scene) override;

 private:
  friend class Autopilots;
  std::unique_ptr<AutopilotDriver> driver_;
  std::vector<RunReport> reports_;
};

}  // namespace vex

#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/session/autopilot.hpp"

namespace vex {

class Runtime;

// One visit of the scripted session: the scene, and the most frames to spend in it.
struct SessionStep {
  std::string scene;
  int frames = 0;
  // For a scene that moves on by itself within a time it works out as it goes (the launch):
  // asked every frame, it replaces `frames`.
  std::function<int()> frameLimit = nullptr;
};

// The main job without a display: it goes through its steps on the simulated clock with the
// autopilots on (launch, home menu, a run, results, home menu). A step's scene is loaded unless
// the game has gone there on its own; the step ends when its frames are spent, its driver is
// finished, or the game moves to another scene by itself. Then it prints what each visit took
// and the figures of each run. The same seed gives the same session.
class ScriptedSession {
 public:
  struct Visit {
    std::string scene;
    int frames = 0;
    double meanMilliseconds = 0;  // CPU time of a frame
    double maxMilliseconds = 0;
  };

  explicit ScriptedSession(std::vector<SessionStep> steps);

  // Launch, the home menu, the current career level's scene with its run and results, and the
  // home menu again; the run's scene is named by the player's progress once the menus pick it.
  static std::vector<SessionStep> DefaultSteps(const std::string& runScene);

  // Frames the results of a run stay up before the session goes on.
  static constexpr int kResultsFrames = 180;

  // Runs every step (or until the game quits or `maxFrames` frames have passed); answers
  // whether it got through all of them.
  bool Run(Runtime& runtime, int maxFrames = std::numeric_limits<int>::max());
  // The run of the current step has ended and its results are up: the step goes on for
  // kResultsFrames more frames and the run's line joins the summary.
  void RunEnded(std::string line);
  const std::vector<Visit>& Visits() const { return visits_; }
  const std::vector<RunReport>& Runs() const { return runs_; }
  // The summary lines: one per visit, one per run, and the peak memory of the process.
  std::string Summary() const;

 private:
  std::vector<SessionStep> steps_;
  std::vector<Visit> visits_;
  std::vector<RunReport> runs_;
  std::vector<std::string> runLines_;
  int stepEndsIn_ = -1;  // frames left in the current step once its run has ended
};

// The most memory the process has held at once, in megabytes.
double PeakMemoryMegabytes();

}  // namespace vex

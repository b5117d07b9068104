/*
 * Steps the runtime through a list of scenes, timing each frame and gathering the drivers'
 * reports. Game code can signal the end of a run while a frame is being stepped, which starts a
 * countdown that the loop checks after that frame. Visits, reports and result lines pile up in the
 * session, and the summary formats them afterwards.
 */
#include "app/session/scripted_session.hpp"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/init_ads.hpp"

namespace vex {

ScriptedSession::ScriptedSession(std::vector<SessionStep> steps) : steps_(std::move(steps)) {}

std::vector<SessionStep> ScriptedSession::DefaultSteps(const std::string& runScene) {
  constexpr int kFramesPerSecond = 60;
  constexpr float kLaunchMarginSeconds = 5.f;  // the menu's load and the last frames of the bar
  const std::string launch = SceneManager::NameOf(0);
  const std::string menu = SceneManager::NameOf(1);
  // The launch holds the menu until the services have answered and the splash ad is done, for
  // at most its ad wait (which the remote values may change): the session waits as long.
  const auto launchLimit = [] {
    // Evaluated anew at each check, so a wait changed during the launch moves the limit at once.
    // An ad wait of 10 seconds adds 600 frames to the head start and margin.
    return static_cast<int>(kFramesPerSecond *
                            (InitAds::kHeadStartSeconds +
                             static_cast<float>(AdSettings::Current().AdWaitSeconds) +
                             kLaunchMarginSeconds));
  };
  // The run gets at most 60 * 60 * 3 = 10800 frames, three minutes at 60 a second.
  return {
      {launch, 0, launchLimit}, {menu, 300}, {runScene, kFramesPerSecond * 60 * 3}, {menu, 180}};
}

bool ScriptedSession::Run(Runtime& runtime, int maxFrames) {
  Autopilots::Enable();
  const auto outOfFrames = [&] { return Time::FrameCount() >= maxFrames; };
  for (const SessionStep& step : steps_) {
    if (Application::IsQuitRequested() || outOfFrames()) return false;
    // A scene the game reached by itself is not loaded again, which would restart it and replace
    // its driver.
    if (Scene::Active().GetName() != step.scene) {
      if (!SceneManager::LoadScene(step.scene)) {
        Log::Error("session: no scene {:?}", step.scene);
        return false;
      }
      runtime.Step();  // the load happens at the end of this frame
    }
    Visit visit{.scene = Scene::Active().GetName()};
    // Cleared so that a countdown left from the previous step, cut short by a scene change, cannot
    // end this one.
    stepEndsIn_ = -1;
    double total = 0;
    const std::string arrivedIn = visit.scene;
    // The function, when set, wins over the fixed count, which is why the launch step can carry 0
    // frames.
    const auto limit = [&step] { return step.frameLimit ? step.frameLimit() : step.frames; };
    for (int frame = 0; frame < limit() && !Application::IsQuitRequested() && !outOfFrames();
         ++frame) {
      const auto start = std::chrono::steady_clock::now();
      runtime.Step();
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      total += ms;
      visit.maxMilliseconds = std::max(visit.maxMilliseconds, ms);
      ++visit.frames;
      const AutopilotDriver* driver = Autopilots::Current();
      // The frame that changes the scene still counts towards the old visit, since its cost was
      // added above.
      if (Scene::Active().GetName() != arrivedIn || (driver && driver->Finished())) break;
      // Tests before decrementing: with 180 set during a frame, that frame's check sees 180 and
      // the one 180 frames later sees 0 and stops. The step's own limit can still end it sooner.
      if (stepEndsIn_ >= 0 && stepEndsIn_-- == 0) break;
    }
    visit.meanMilliseconds = visit.frames > 0 ? total / visit.frames : 0;
    visits_.push_back(visit);
    // Yields only drivers whose scene has been replaced. A driver that finished with its scene
    // still up reports after the next load, or below if no step follows.
    for (RunReport& report : Autopilots::TakeReports()) runs_.push_back(std::move(report));
  }
  // The last scene is never unloaded here, so its driver's figures have to be asked for directly.
  if (auto report = Autopilots::CurrentReport()) runs_.push_back(std::move(*report));
  return true;
}

// Called while the step's frame is running; it only arms the countdown, and a second call during
// the results starts it afresh.
void ScriptedSession::RunEnded(std::string line) {
  runLines_.push_back(std::move(line));
  stepEndsIn_ = kResultsFrames;
}

std::string ScriptedSession::Summary() const {
  std::string text;
  for (const Visit& visit : visits_) {
    text += fmt::format("session: scene {}: {} frames, frame time {:.2f} ms mean, {:.2f} ms max\n",
                        visit.scene, visit.frames, visit.meanMilliseconds, visit.maxMilliseconds);
  }
  for (const RunReport& run : runs_) {
    text += fmt::format(
        "session: run {} {}: {:.0f} m, top speed {:.0f} km/h, {} coins, {} points, {} overtakes, "
        "{} crashes, {}\n",
        run.mode, run.level, run.distanceMetres, run.topSpeedKmh, run.coins, run.points,
        run.overtakes, run.crashes, run.result);
  }
  for (const std::string& line : runLines_) text += fmt::format("session: {}\n", line);
  if (runs_.empty() && runLines_.empty()) text += "session: no run ended\n";
  text += fmt::format("session: peak memory {:.1f} MB\n", PeakMemoryMegabytes());
  return text;
}

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace vex

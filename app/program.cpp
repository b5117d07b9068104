#include "app/program.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <limits>
#include <optional>
#include <system_error>
#include <tuple>

#include "app/game_content.hpp"
#include "app/run_report.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/scripted_driver.hpp"
#include "app/session/autopilot.hpp"
#include "app/session/menu_autopilot.hpp"
#include "app/session/screenshot_plan.hpp"
#include "app/session/scripted_session.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/remote_config.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/view/view.hpp"
#include "game/data/catalog/career_table.hpp"
#include "game/data/catalog/catalog_types.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

// The build index of the --scene flag's scene, or nothing (with a message naming the flag).
std::optional<int> ResolveScene(const std::string& scene) {
  if (scene.empty()) return scene_index::kLaunch;
  int index = -1;
  auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  const bool isNumber = error == std::errc() && end == scene.data() + scene.size();
  if (!isNumber) index = SceneManager::BuildIndexOf(scene);
  if (!SceneManager::NameOf(index).empty()) return index;
  Log::Error("--scene takes a scene name or build index; there is no scene {:?}",
             scene.substr(0, 40));
  return std::nullopt;
}

// The scene of the player's current career level, by day or by night, where the session's run
// drives.
std::string CurrentCareerScene() {
  const int number = CareerTable::NumberOf(PlayerProgress::Instance().GetCareerLevel()).value_or(1);
  const CareerRow& row = CareerTable::Rows()[static_cast<std::size_t>(
      std::clamp(number, 1, CareerTable::kLevelCount) - 1)];
  return EnvironmentNames::SceneFor(EnvironmentNames::Name(row.environmentIndex),
                                    row.timeOfDay == static_cast<int>(TimeOfDay::Midnight));
}

// Closes the store however the program ends: the last connection to go writes SQLite's log into
// the file itself, so a copy of the data folder (or one mounted read-only) holds everything.
class StoreClosedAtExit {
 public:
  StoreClosedAtExit() = default;
  StoreClosedAtExit(const StoreClosedAtExit&) = delete;
  StoreClosedAtExit& operator=(const StoreClosedAtExit&) = delete;
  ~StoreClosedAtExit() { KeyValueStore::Instance().Close(); }
};

}  // namespace

int RunProgram(const ProgramOptions& options) {
  // Past a file-size limit (ulimit -f) a write fails with EFBIG; the signal would kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  const StoreClosedAtExit storeClosed;
  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  if (error) {
    Log::Error("can't create the data folder {}: {}", options.dataDir.string(), error.message());
    return 1;
  }
  Application::SetPersistentDataPath(options.dataDir);
  Application::SetHeadless(true);
  Random::Seed(options.seed);
  if (options.offline) Reachability::SetOverride(NetworkReachability::NotReachable);
  if (!options.remoteConfigUrl.empty()) RemoteConfig::SetSourceUrl(options.remoteConfigUrl);
  RegisterGameContent();
  RegisterMenuAutopilot();

  const std::optional<int> first = ResolveScene(options.scene);
  if (!first) return 2;

  // A window when there is a display (else, or without OpenGL 3.3, one log line and headless).
  bool windowed = false;
  if (!options.headless) {
    WindowSettings window;
    if (options.windowSize) std::tie(window.width, window.height) = *options.windowSize;
    window.fullscreen = options.fullscreen;
    windowed = View::Open(window);
  }
  if (!options.screenshotDir.empty()) {
    if (windowed) {
      ScreenshotPlan::Start(options.screenshotDir, options.screenshotAt);
    } else {
      Log::Warning("--screenshot needs a window; no pictures are written");
    }
  }
  const bool budget = options.frames || options.seconds;
  // Screenshots are of the simulated clock, so the same seed gives the same pictures.
  const bool realClock = windowed && options.screenshotDir.empty() && !budget;
  // Without a first scene, a window or a budget (or with the autopilot and screenshots) the game
  // runs its scripted session; a first scene given alone is played to its end.
  const bool session =
      options.scene.empty() &&
      ((!windowed && !budget) || (windowed && options.autopilot && !options.screenshotDir.empty()));
  // A player in a window drives the runs; everyone else gets the scripted driver.
  const bool scriptedDriving = !realClock || options.autopilot;

  if (!SceneManager::LoadSceneNow(*first)) return 2;

  std::optional<ScriptedSession> script;
  if (session) script.emplace(ScriptedSession::DefaultSteps(CurrentCareerScene()));
  // A driving scene is driven by the scripted driver and reports its run when the results open.
  bool runReported = false;
  const auto driveRuns = [&](Scene& scene) {
    if (!scriptedDriving || !IsRaceScene(scene.GetBuildIndex())) return;
    GameObject::Create("ScriptedDriver")->AddComponent<ScriptedDriver>();
    if (CoreManager* run = CoreManager::Find()) {
      run->runFinished.Add(run, [&runReported, &script, run](bool won) {
        const std::string line = DescribeFinishedRun(*run, won);
        fmt::print("{}\n", line);
        runReported = true;
        // The session shows the results a while and goes on to the home menu.
        if (script) script->RunEnded(line);
      });
    }
  };
  driveRuns(Scene::Active());
  int sceneChanges = 0;
  auto announce = SceneManager::sceneLoaded.Subscribe([&](Scene& scene, LoadSceneMode) {
    ++sceneChanges;
    fmt::print("scene: {} ({}) at frame {}\n", scene.GetName(), scene.GetBuildIndex(),
               Time::FrameCount());
    driveRuns(scene);
  });
  fmt::print("scene: {} ({}) at frame 0\n", Scene::Active().GetName(),
             Scene::Active().GetBuildIndex());

  constexpr float kFrameTime = 1.f / 60.f;
  // With a time budget, the frames it takes plus one for rounding bound the run.
  const auto budgetFrames = [&options](int otherwise) {
    return options.frames.value_or(
        options.seconds ? static_cast<int>(std::ceil(*options.seconds / kFrameTime)) + 1
                        : otherwise);
  };
  Runtime runtime(Runtime::Settings{
      .simulatedClock = !realClock, .frameTime = kFrameTime, .clearsWorldWhenDone = false});
  std::string sessionSummary;
  if (script) {
    script->Run(runtime, budgetFrames(std::numeric_limits<int>::max()));
    sessionSummary = script->Summary();
  } else if (realClock) {
    if (options.autopilot) Autopilots::Enable();
    runtime.RunRealtime();
  } else {
    if (options.autopilot) Autopilots::Enable();
    // A driving scene without a budget plays until its run ends, for at most ten simulated
    // minutes.
    const int maxFrames = budgetFrames(IsRaceScene(*first) ? 60 * 600 : 3600);
    const double until = options.seconds.value_or(1e30f);
    runtime.RunUntil([&] { return runReported || Time::UnscaledTimeAsDouble() >= until - 1e-6; },
                     maxFrames);
  }
  // Also the path of a window closed by the player: the game saves as it does on a phone.
  Application::NotifyQuitting();
  View::Close();

  fmt::print("{}", sessionSummary);
  fmt::print(
      "summary: {} frames, {:.2f} s simulated ({:.2f} s scaled), {} scene changes, last scene {}\n",
      Time::FrameCount(), Time::UnscaledTimeAsDouble(), Time::ScaledTimeAsDouble(), sceneChanges,
      Scene::Active().GetName());
  return Application::ExitCode();
}

}  // namespace vex

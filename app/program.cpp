#include "app/program.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "app/run_report.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/scripted_driver.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/net/reachability.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/remote_config.hpp"
#include "engine/time/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/data/data_texts.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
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

}  // namespace

int RunProgram(const ProgramOptions& options) {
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
  RegisterDataTexts();
  RegisterRaceTexts();
  PhysicsLayers::Register();
  RegisterCarTexts();
  RegisterScenes();

  const std::optional<int> first = ResolveScene(options.scene);
  if (!first || !SceneManager::LoadSceneNow(*first)) return 2;

  // A driving scene is driven by the scripted driver and reports its run when the results open.
  bool runReported = false;
  const auto driveRuns = [&](Scene& scene) {
    if (!IsRaceScene(scene.GetBuildIndex())) return;
    GameObject::Create("ScriptedDriver")->AddComponent<ScriptedDriver>();
    if (CoreManager* run = CoreManager::Find()) {
      run->runFinished.Add(run, [&runReported, run](bool won) {
        fmt::print("{}\n", DescribeFinishedRun(*run, won));
        runReported = true;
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

  // Runs use the simulated clock; without a budget they play one simulated minute. There is no
  // window to draw in yet, so a run on a machine with a display is headless too.
  if (!options.headless) Log::Info("no window yet: this run is headless");
  constexpr float kFrameTime = 1.f / 60.f;
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = kFrameTime});
  // With a time budget, the frames it takes plus one for rounding bound the run.
  // A driving scene without a budget plays until its run ends, for at most ten simulated minutes.
  const int defaultFrames = IsRaceScene(*first) ? 60 * 600 : 3600;
  const int maxFrames = options.frames.value_or(
      options.seconds ? static_cast<int>(std::ceil(*options.seconds / kFrameTime)) + 1
                      : defaultFrames);
  const double until = options.seconds.value_or(1e30f);
  runtime.RunUntil([&] { return runReported || Time::UnscaledTimeAsDouble() >= until - 1e-6; },
                   maxFrames);
  Application::NotifyQuitting();

  fmt::print(
      "summary: {} frames, {:.2f} s simulated ({:.2f} s scaled), {} scene changes, last scene {}\n",
      Time::FrameCount(), Time::UnscaledTimeAsDouble(), Time::ScaledTimeAsDouble(), sceneChanges,
      Scene::Active().GetName());
  return Application::ExitCode();
}

}  // namespace vex

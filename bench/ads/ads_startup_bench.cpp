// Start-up: from the launch scene's first frame to the menu scene's activation, with the service
// stand-ins answering at once. Reports the frames it takes and the CPU time they cost.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/local_ad_server.hpp"
#include "engine/storage/data_files.hpp"

namespace vex {
namespace {

// Counts processor time of all the process's threads, so time spent sleeping adds nothing but work
// on background threads does.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_LaunchToMenu(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "vex_ads_bench";
  // Emptied once per call rather than per pass, so files left by one pass are still there for the
  // next.
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  Log::SetMinimumLevel(LogLevel::Error);
  double cpu = 0;
  int frames = 0;
  for (auto _ : state) {
    // Resets come before the registrations below, because a reset empties tables such as the
    // autopilots' factories.
    StaticState::ResetAll();
    SceneManager::ResetForTests();
    Scene::ResetForTests();
    Application::SetPersistentDataPath(data);
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Needs the data path set above, and comes before the ad server's reload so that the settings
    // are in place by then.
    DataFiles::WriteAllText(
        "ad_server.json", R"({"loadLatencySeconds": 0, "initLatencySeconds": 0, "adSeconds": 1})");
    DataFiles::WriteAllText("consent.json", R"({"latencySeconds": 0})");
    DataFiles::WriteAllText("permissions.json", R"({"answer": "granted", "answerSeconds": 0})");
    RegisterGameContent();
    LocalAdServer::Instance().Reload();
    // A simulated clock at 1/60 second a frame: 90 frames are 1.5 seconds of game time however
    // fast they run.
    Runtime runtime{Runtime::Settings{true, 1.f / 60.f}};
    const double start = CpuSeconds();
    SceneManager::LoadSceneNow(scene_index::kLaunch);
    frames = 0;
    // The cap, 100 simulated seconds, ends a launch that never reaches the menu; the counter then
    // reads 6000.
    while (Scene::Active().GetBuildIndex() != scene_index::kMenu && frames < 6000) {
      runtime.Step();
      ++frames;
    }
    // Leaves the setup out of this counter, though the benchmark's own time includes it.
    cpu += CpuSeconds() - start;
    // Objects go while the runtime still exists, as it is destroyed at the end of the pass.
    Scene::Active().DestroyAllRoots();
  }
  // Frames are those of the last pass, while the CPU figure is a mean: 0.05 seconds over 10 passes
  // gives 5000.
  state.counters["frames"] = frames;
  state.counters["cpu_us"] = cpu * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LaunchToMenu)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

// The vehicle package's demo scenes, headless on a simulated clock: how long each takes to load
// (built, woken and through its first frame, which lines up the selection's vehicles), the first
// load of the process apart from the warm ones; and the telemetry's rewrite of its lines for
// the player's car, with its allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/game_content.hpp"
#include "app/scenes/vehicle_demo_scenes.hpp"
#include "app/scenes/vehicle_free_drive_scene.hpp"
#include "bench/support/allocation_counter.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "game/vehicle_setup/ui/telemetry.hpp"

namespace vex {
namespace {

using Clock = std::chrono::steady_clock;

Runtime& World() {
  static Runtime* runtime = [] {
    const auto folder = std::filesystem::temp_directory_path() / "vexroad_demo_scenes_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Application::SetPersistentDataPath(folder);
    Application::SetHeadless(true);
    RegisterGameContent();
    KeyValueStore::Instance().Open(folder / "prefs.sqlite3");
    return new Runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  }();
  return *runtime;
}

double LoadMilliseconds(int buildIndex) {
  Runtime& runtime = World();
  const auto start = Clock::now();
  SceneManager::LoadSceneNow(buildIndex);
  runtime.Step();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first load of the process registers the package's content and builds its templates.
void BM_FirstDemoSceneLoad(benchmark::State& state) {
  for (auto _ : state) state.counters["load_ms"] = LoadMilliseconds(scene_index::kVehicleSelection);
}

void BM_DemoSceneLoad(benchmark::State& state) {
  const int buildIndex = static_cast<int>(state.range(0));
  LoadMilliseconds(buildIndex);
  double worst = 0;
  for (auto _ : state) {
    const double ms = LoadMilliseconds(buildIndex);
    worst = std::max(worst, ms);
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["worst_ms"] = worst;
}

// Gives the benchmark the telemetry's frame step without the rest of the engine's frame.
struct FrameStep : TORV_Telemetry {
  using TORV_Telemetry::Update;
};

void BM_TelemetryFrame(benchmark::State& state) {
  LoadMilliseconds(scene_index::kVehicleFreeDrive);
  // Opened as the player opens it.
  GameObject::Find("Telemetry Button")->GetComponent<Button>()->OnClick().Invoke();
  auto* telemetry = GameObject::Find("Telemetry Panel")->GetComponent<TORV_Telemetry>();
  World().RunFrames(120);
  const auto step = static_cast<void (TORV_Telemetry::*)()>(&FrameStep::Update);
  (telemetry->*step)();
  const long before = bench::AllocationCount();
  for (auto _ : state) (telemetry->*step)();
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
}

BENCHMARK(BM_FirstDemoSceneLoad)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DemoSceneLoad)
    ->Arg(scene_index::kVehicleFreeDrive)
    ->Arg(scene_index::kVehicleSelection)
    ->Arg(scene_index::kVehicleShowroom)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_TelemetryFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

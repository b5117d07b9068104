// Cost of the vehicle package's UI in a frame of the free-drive scene under way: the dashboard
// (needle, lamps, gauges, speed, RPM and gear texts, recorder indicators, gear controls) and the
// informer with a message showing. The rest of the frame runs untimed, so every timed frame
// reads a car whose speed and revs have changed. The time is the UI's share of a frame,
// `allocs/frame` its heap allocations (the goal is none). A second benchmark loads the whole
// scene, UI included, headless, up to its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_free_drive_scene.hpp"
#include "bench/support/allocation_counter.hpp"
#include "engine/core/application.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/ui/dashboard_ui.hpp"
#include "game/vehicle_setup/ui/ui_informer.hpp"

namespace vex {
namespace {

// The engine's per-frame calls of the UI, made by the benchmark as well.
struct DashboardFrame : TORV_DashboardUI {
  static void Run(TORV_DashboardUI& dashboard) { (dashboard.*&DashboardFrame::LateUpdate)(); }
};
struct InformerFrame : TORV_UI_Informer {
  static void Run(TORV_UI_Informer& informer) { (informer.*&InformerFrame::Update)(); }
};

void PrepareFreeDrive() {
  const auto folder = std::filesystem::temp_directory_path() / "vexroad_vehicle_ui_bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Application::SetPersistentDataPath(folder);
  Application::SetHeadless(true);
  KeyValueStore::Instance().Open(folder / "prefs.sqlite3");
  Screen::SetResolution(1920, 1080);
  RegisterScenes();
}

void LoadFreeDrive(Runtime& runtime) {
  PrepareFreeDrive();
  SceneManager::LoadSceneNow(scene_index::kVehicleFreeDrive);
  // The scene's course drives the car up to speed.
  runtime.RunSeconds(4.f);
}

void BM_VehicleUiFrame(benchmark::State& state) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  LoadFreeDrive(runtime);
  TORV_DashboardUI& dashboard = *TORV_DashboardUI::Instance();
  TORV_UI_Informer& informer = *TORV_UI_Informer::Instance();
  informer.displayTime = 1e9f;
  informer.ShowMessage("Low beam headlights");
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.Step();
    state.ResumeTiming();
    const long before = bench::AllocationCount();
    DashboardFrame::Run(dashboard);
    InformerFrame::Run(informer);
    allocations += bench::AllocationCount() - before;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  state.counters["kmh"] = TORV_SceneManager::Instance().currentVehicle->speed;
}
BENCHMARK(BM_VehicleUiFrame)->Unit(benchmark::kMicrosecond);

void BM_FreeDriveLoad(benchmark::State& state) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  PrepareFreeDrive();
  for (auto _ : state) {
    SceneManager::LoadSceneNow(scene_index::kVehicleFreeDrive);
    runtime.Step();
  }
}
BENCHMARK(BM_FreeDriveLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

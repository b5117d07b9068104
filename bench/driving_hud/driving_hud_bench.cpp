// Cost of the driving HUD's and controls' share of a frame in a driving scene under way: the
// control hub's input step and readouts (value channels, texts, rev gauge, speedometer, nitro
// gauge, pop-ups, best records) and the driving camera's view and follower step. The timed part
// includes the pause and resume of the benchmark's clock, some tenths of a microsecond.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_content.hpp"
#include "app/scenes/scripted_driver.hpp"
#include "bench/support/allocation_counter.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/camera_controller.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

// An endless run on a fresh profile, warmed up until the car is at speed, with the hub held at
// full throttle and the chase view.
CoreManager& StartRun(Runtime& runtime) {
  const auto folder = std::filesystem::temp_directory_path() / "vexroad_driving_hud_bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Application::SetPersistentDataPath(folder);
  KeyValueStore::Instance().Open(folder / "prefs.sqlite3");
  RegisterGameContent();
  RunRandom::Seed(5);
  Random::Seed(5);
  LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
  SceneManager::LoadSceneNow(2);
  GameObject::Create("Driver")->AddComponent<ScriptedDriver>();
  CoreManager& run = *CoreManager::Find();
  runtime.RunFrames(2);
  if (auto* car = dynamic_cast<PlayerCar*>(run.Car())) car->crashThreshold = 1e12f;
  InputManager& hub = *InputManager::Find();
  hub.Initialize(run, *run.Car(), 0.5f, 2);
  hub.SetControlsEnabled(true);
  hub.PressThrottle();
  runtime.RunFrames(60 * 10);
  return run;
}

void BM_HudAndControlFrame(benchmark::State& state) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  CoreManager& run = StartRun(runtime);
  InputManager& hub = *InputManager::Find();
  VEXCameraController* camera = FindObjectOfType<VEXCameraController>();
  camera->Bind(run.Car()->GetRacingAnchor(), run.Car()->GetCockpitAnchor(),
               run.Car()->GetHoodAnchor(), run.Car()->GetChaseTarget(), run.Car());
  camera->offsets = &run.Car()->GetCameraOffsets();
  camera->SetView(2);
  constexpr float kFrame = 1.f / 60.f;
  for (int i = 0; i < 60; ++i) {  // the texts and pop-ups reach their steady lengths
    hub.ReadInput(kFrame);
    hub.RefreshHud();
    camera->StepViews(kFrame);
  }
  // The rest of the frame runs untimed, so that every timed step sees new readouts (speed,
  // distance, points, time) and formats them.
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.Step();
    state.ResumeTiming();
    const long before = bench::AllocationCount();
    hub.ReadInput(kFrame);
    hub.RefreshHud();
    camera->StepViews(kFrame);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / state.iterations();
  state.counters["speed_kmh"] = run.Car()->GetSpeedKmh();
}

BENCHMARK(BM_HudAndControlFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

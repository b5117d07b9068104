// Cost of one frame of a run: the player car at speed in an endless run, 41 traffic cars, the
// road laid and recycled, points and objective, headless. And the traffic step alone.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>

#include "app/game_content.hpp"
#include "app/scenes/scripted_driver.hpp"
#include "bench/support/allocation_counter.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/run/core_manager.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

// A dense endless run on a fresh profile, warmed up until the pools are in use.
CoreManager& StartRun(Runtime& runtime) {
  const auto folder = std::filesystem::temp_directory_path() / "vexroad_run_frame_bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Application::SetPersistentDataPath(folder);
  KeyValueStore::Instance().Open(folder / "prefs.sqlite3");
  RegisterGameContent();
  Random::Seed(5);
  LevelCatalog& catalog = LevelCatalog::Instance();
  catalog.SetCurrentMode(GameMode::FREEWorld);
  catalog.SetTrafficDensity(30.f);
  SceneManager::LoadSceneNow(2);
  GameObject::Create("Driver")->AddComponent<ScriptedDriver>();
  CoreManager& run = *CoreManager::Find();
  runtime.RunFrames(2);
  // The car drives through whatever it meets, so that the run never ends while measured.
  if (auto* car = dynamic_cast<PlayerCar*>(run.Car())) car->crashThreshold = 1e12f;
  runtime.RunFrames(60 * 20);
  return run;
}

void BM_RunFrame(benchmark::State& state) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  CoreManager& run = StartRun(runtime);
  auto* traffic = run.GetGameObject().GetComponent<TrafficManager>();
  const long before = bench::AllocationCount();
  for (auto _ : state) runtime.Step();
  const long allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / state.iterations();
  // The counter rounds a rare allocation away; the label gives the count itself.
  state.SetLabel(fmt::format("{} allocations in {} frames", allocations, state.iterations()));
  state.counters["active_cars"] = traffic->ActiveCount();
  state.counters["speed_kmh"] = run.Car()->GetSpeedKmh();
  state.counters["racing"] = run.IsRacing() ? 1 : 0;
  // Where the run has got to: a change that keeps the game as it was keeps these to the bit
  // (compare them with --benchmark_format=json).
  state.counters["player_z"] = run.Car()->GetRootTransform()->GetPosition().z;
  double trafficSum = 0;
  for (const TrafficCar* car : traffic->ActiveCars()) {
    const Vector3 at = car->GetTransform().GetPosition();
    trafficSum += at.x + at.z;
  }
  state.counters["traffic_sum"] = trafficSum;
}

void BM_TrafficStep(benchmark::State& state) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  CoreManager& run = StartRun(runtime);
  auto* traffic = run.GetGameObject().GetComponent<TrafficManager>();
  const long before = bench::AllocationCount();
  for (auto _ : state) traffic->StepTraffic();
  const long allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / state.iterations();
  state.SetLabel(fmt::format("{} allocations in {} steps", allocations, state.iterations()));
  state.counters["active_cars"] = traffic->ActiveCount();
}

BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_TrafficStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

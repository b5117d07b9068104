// The player car's costs: one frame of its own step (force model and drivetrain, lateral step,
// the 13 contact rays, camera and body feel, wheel effects) and the drag test that every run
// set-up makes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/content/game_parts.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"

namespace vex {
namespace {

// Gives the benchmark the car's frame step without the rest of the engine's frame.
struct FrameStep : PlayerCar {
  using PlayerCar::Update;
};

void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGameParts();
  const auto folder = std::filesystem::temp_directory_path() / "vexroad_car_bench";
  std::filesystem::create_directories(folder);
  Application::SetPersistentDataPath(folder);
  KeyValueStore::Instance().Open(folder / "prefs.sqlite3");
  LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
  LevelCatalog::Instance().SetCurrentLaneLayout(LaneLayout::DualLine);
}

// Traffic bodies for the rays to find: one ahead in the lane, one alongside on each side.
void PlaceTraffic(const Vector3& car) {
  for (const Vector3& offset :
       {Vector3(0, 0.9f, 14), Vector3(-2.3f, 0.9f, 0), Vector3(2.3f, 0.9f, 1)}) {
    GameObject* body = GameObject::Create("traffic");
    body->SetLayer(PhysicsLayers::kTrafficIndex);
    body->GetTransform().SetPosition(car + offset);
    body->AddComponent<BoxCollider>()->SetSize(Vector3(1.8f, 1.4f, 4.2f));
  }
}

void BM_PlayerCarFrame(benchmark::State& state) {
  SetUpGame();
  Runtime runtime;
  Time::SetTimeScale(1.2f);
  GameObject* object = CarPrefabs::Build(12);
  object->GetTransform().SetPosition(Vector3(1.67f, 0, 0));
  auto* car = object->GetComponent<PlayerCar>();
  PlaceTraffic(object->GetTransform().GetPosition());
  car->SetAutomaticGearbox(true);
  car->BeginRun(true);
  for (int warm = 0; warm < 30; ++warm) runtime.Step();
  const auto step = static_cast<void (PlayerCar::*)()>(&FrameStep::Update);
  int frame = 0;
  const long before = bench::AllocationCount();
  for (auto _ : state) {
    // Held at 30 m/s in place, steering to and fro, so every frame does the same work.
    car->speed = 30.0f;
    car->SetThrottle(1.0f);
    car->SetSteering((frame++ / 30) % 2 == 0 ? 0.3f : -0.3f);
    const float z = object->GetTransform().GetPosition().z;
    (car->*step)();
    car->ShiftBy(1.67f - object->GetTransform().GetPosition().x, 0.0f,
                 -(object->GetTransform().GetPosition().z - z));
  }
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
  Object::DestroyImmediate(object);
}
BENCHMARK(BM_PlayerCarFrame)->Unit(benchmark::kMicrosecond);

void BM_MeasurePerformance(benchmark::State& state) {
  SetUpGame();
  Runtime runtime;
  GameObject* object = CarPrefabs::Build(static_cast<int>(state.range(0)));
  auto* car = object->GetComponent<PlayerCar>();
  float top = 0.0f;
  for (auto _ : state) {
    const PerformanceRecord record = car->MeasurePerformance(0.01f, 150.0f);
    top = record.topSpeed;
    benchmark::DoNotOptimize(record);
  }
  state.counters["top_speed_kmh"] = top;
  Object::DestroyImmediate(object);
}
BENCHMARK(BM_MeasurePerformance)->Arg(0)->Arg(22)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

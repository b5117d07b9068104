// The vehicle package's damage and add-ons:
// - a hit on a car whose body shell has about 5,000 vertices: the main thread's collision
//   response (the dent), the background step and the main thread's write of the mesh; the
//   same for a repair;
// - saving and loading that car's damage record (the text's size in `json_kB`);
// - the core demo car with this package's add-ons (nitro, limiter, fuel tank, exhaust list,
//   level of detail, trailer hitch and damage, all idle; with argument 1 also the jointed hood)
//   against the core demo car, per 50 Hz step of 10 cars driving circles: `ratio` is equipped /
//   core, `allocs/step` the equipped cars' allocations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/damage/damage_jobs.hpp"
#include "game/vehicle/damage/damage_storage.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/demo/demo_car_addons.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.02f;
// Cells of the body shell that give it about 5,000 vertices.
constexpr float kFineCell = 0.07f;

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// One equipped car with a 5,000-vertex shell, its damage written at once.
struct DamagedCar {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = kStep}};
  TORV_CarController* car = nullptr;
  TORV_Damage* damage = nullptr;
  ContactPoint contact;

  DamagedCar() {
    Time::SetFixedDeltaTime(kStep);
    TORV_DemoGrounds::RegisterAssets();
    TORV_DemoCarAddons::Register();
    Prefabs::Register("Bench Damage Car", [](GameObject& root) {
      TORV_DemoCarPrefab::Build(root);
      TORV_DemoCarAddons::Add(root);
      root.GetTransform()
          .Find("Body Shell")
          ->GetGameObject()
          .GetComponent<MeshFilter>()
          ->SetSharedMesh(PrimitiveMeshes::Box({1.8f, 0.6f, 4.2f}, kFineCell));
      root.GetComponent<Rigidbody>()->SetUseGravity(false);
    });
    car = Instantiate("Bench Damage Car", Vector3{0, 1, 0})->GetComponent<TORV_CarController>();
    damage = car->Damage();
    runtime.Step();
    contact.point = car->GetTransform().TransformPoint({-0.5f, 0.4f, 2.1f});
  }
  ~DamagedCar() { Object::DestroyImmediate(&car->GetGameObject()); }
  std::size_t ShellVertices() const { return damage->originalMeshes[0].meshVerts.size(); }
  void Hit() { damage->ProcessHit({45000.f, 0.f, 0.f}, contact, 0); }
};

void BM_DentOf5000VertexBody(benchmark::State& state) {
  DamagedCar bench;
  const std::shared_ptr<Mesh> shell = bench.damage->meshFilters[0]->GetMesh();
  double response = 0.0, step = 0.0, write = 0.0;
  for (auto _ : state) {
    bench.damage->damagedMeshes = bench.damage->originalMeshes;
    const auto start = std::chrono::steady_clock::now();
    bench.Hit();
    // The background step, here on this thread, and the main thread's write of its array.
    DeformJob job{bench.damage->damagedMeshes[0].meshVerts, bench.ShellVertices()};
    const auto copied = std::chrono::steady_clock::now();
    std::vector<Vector3> shape = job(std::stop_token{});
    const auto stepped = std::chrono::steady_clock::now();
    shell->SetVertices(shape);
    const auto written = std::chrono::steady_clock::now();
    response += Seconds(copied - start);  // the dent and the copy handed to the step
    step += Seconds(stepped - copied);
    write += Seconds(written - stepped);
    bench.damage->deformNow = false;
    bench.damage->deformed = bench.damage->repaired = true;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["vertices"] = static_cast<double>(bench.ShellVertices());
  state.counters["main_us"] = (response + write) / n * 1e6;
  state.counters["background_us"] = step / n * 1e6;
}

void BM_RepairOf5000VertexBody(benchmark::State& state) {
  DamagedCar bench;
  const std::shared_ptr<Mesh> shell = bench.damage->meshFilters[0]->GetMesh();
  double main = 0.0, step = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.Hit();
    bench.runtime.Step();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    RestoreJob job{bench.damage->originalMeshes[0].meshVerts, bench.ShellVertices()};
    const auto copied = std::chrono::steady_clock::now();
    std::vector<Vector3> shape = job(std::stop_token{});
    const auto stepped = std::chrono::steady_clock::now();
    bench.damage->damagedMeshes[0].meshVerts = std::move(shape);
    shell->SetVertices(bench.damage->damagedMeshes[0].meshVerts);
    const auto written = std::chrono::steady_clock::now();
    main += Seconds(copied - start) + Seconds(written - stepped);
    step += Seconds(stepped - copied);
    // The wheels, hood and lamps, as the chain's last step does them.
    const auto tail = std::chrono::steady_clock::now();
    bench.damage->repairNow = true;
    bench.damage->CheckRepairNow();
    // This also writes the mesh once more: an upper bound.
    main += Seconds(std::chrono::steady_clock::now() - tail);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["main_us"] = main / n * 1e6;
  state.counters["background_us"] = step / n * 1e6;
}

void BM_SaveAndLoadDamageRecord(benchmark::State& state) {
  DamagedCar bench;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vex_damage_bench_" + std::to_string(getpid()));
  KeyValueStore::Instance().Open(file);
  bench.Hit();
  bench.runtime.Step();
  double save = 0.0, load = 0.0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TORV_DamageStorage::SaveDamageNow(bench.car, bench.damage->saveName);
    const auto saved = std::chrono::steady_clock::now();
    TORV_DamageStorage::LoadDamageNow(bench.car, bench.damage->saveName);
    const auto loaded = std::chrono::steady_clock::now();
    save += Seconds(saved - start);
    load += Seconds(loaded - saved);
    bytes = KeyValueStore::Instance()
                .GetString(TORV_DamageStorage::KeyFor(bench.damage->saveName))
                .size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_ms"] = save / n * 1e3;
  state.counters["load_ms"] = load / n * 1e3;
  state.counters["json_kB"] = static_cast<double>(bytes) / 1024.0;
  KeyValueStore::Instance().Close();
  std::filesystem::remove(file);
}

// Ten cars of one prefab driving circles on a flat ground.
struct Fleet {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = kStep}};
  std::vector<GameObject*> roots;
  std::vector<TORV_CarController*> cars;
  std::shared_ptr<TORV_Inputs> record = std::make_shared<TORV_Inputs>();

  Fleet(std::string_view prefab, int count) {
    Time::SetFixedDeltaTime(kStep);
    TORV_DemoGrounds::RegisterAssets();
    TORV_DemoCarAddons::Register();
    GameObject* ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({4000, 1, 4000});
    box->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
    roots.push_back(ground);
    record->throttleInput = 0.5f;
    record->steerInput = 0.3f;
    for (int i = 0; i < count; ++i) {
      GameObject* root = Instantiate(prefab, Vector3{(i % 4) * 60.f, 0.6f, (i / 4) * 60.f});
      root->GetComponent<Rigidbody>()->SetInterpolation(RigidbodyInterpolation::None);
      roots.push_back(root);
      cars.push_back(root->GetComponent<TORV_CarController>());
    }
    for (int i = 0; i < 100; ++i) Step();
  }
  ~Fleet() {
    for (GameObject* root : roots) Object::DestroyImmediate(root);
  }
  void Step() {
    for (TORV_CarController* car : cars) car->VehicleInput()->OverrideInputs(record);
    runtime.Step();
  }
};

void BM_EquippedCarsAgainstCoreCars(benchmark::State& state) {
  constexpr int kCars = 10;
  double core = 0.0, equipped = 0.0;
  long allocations = 0;
  {
    Fleet fleet(TORV_DemoCarPrefab::kCoreName, kCars);
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      fleet.Step();
      core += Seconds(std::chrono::steady_clock::now() - start);
    }
  }
  // The core car with this package's add-ons and damage (and no sounds, lamps or particles).
  if (!Prefabs::Has("Bench Core Car With Addons")) {
    Prefabs::Register("Bench Core Car With Addons", [](GameObject& root) {
      TORV_DemoCarPrefab::BuildCore(root);
      TORV_DemoCarAddons::Add(root);
    });
  }
  Fleet fleet("Bench Core Car With Addons", kCars);
  // The hood is a body of its own on a joint: it is measured apart (argument 1).
  if (state.range(0) == 0) {
    for (TORV_CarController* car : fleet.cars) {
      Object::DestroyImmediate(&car->GetTransform().Find("Hood")->GetGameObject());
    }
  }
  for (int i = 0; i < static_cast<int>(state.iterations()); ++i) {
    const long before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    fleet.Step();
    equipped += Seconds(std::chrono::steady_clock::now() - start);
    allocations += bench::AllocationCount() - before;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["core_us/car"] = core / n / kCars * 1e6;
  state.counters["equipped_us/car"] = equipped / n / kCars * 1e6;
  state.counters["ratio"] = equipped / core;
  state.counters["allocs/step"] = static_cast<double>(allocations) / n;
}

BENCHMARK(BM_DentOf5000VertexBody)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepairOf5000VertexBody)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAndLoadDamageRecord)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquippedCarsAgainstCoreCars)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

// Costs of the vehicle package's AI driver, replay and camera, each on top of the cars they
// drive or watch.
// - AI: 20 AI cars lap the demo circuit. The drivers' own work (planning, rays, decision, the
//   hand-over of commands) is timed apart from the world's step: the engine's calls are
//   switched off and the same calls are made by the benchmark around the step.
//   `ai_us/car` is per car per physics step; `ai_allocs/step` counts the drivers' allocations.
// - Replay: 20 cars drive circles from commands, then replay their recordings of the same
//   circles, in alternating blocks of steps; `playback_us/car` is the difference per car per
//   step. `clip_kB` is the memory of one minute's recording at 50 steps per second.
// - Camera: one car drives circles past walls while the vehicle camera follows it with the
//   occlusion test and collision avoidance on; `camera_us/frame` is the rig's work per frame
//   (one physics step per frame), timed apart as for the AI.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_circuit.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.02f;

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// The driver with the engine's calls made by the benchmark instead.
class TimedAI final : public TORV_AI {
 public:
  void Decide() { FixedUpdate(); }
  void Frame() { Update(); }
};

class TimedCamera final : public TORV_Camera {
 public:
  void Step() { FixedUpdate(); }
  void Frame() {
    Update();
    LateUpdate();
  }
};

struct World {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = kStep}};
  World() {
    Time::SetFixedDeltaTime(kStep);
    TORV_DemoGrounds::RegisterAssets();
    TORV_DemoCarPrefab::Register();
  }
  ~World() {
    for (GameObject* root : roots) Object::DestroyImmediate(root);
  }
  GameObject& Car(const Vector3& place, const Quaternion& rotation = Quaternion::Identity()) {
    GameObject* root = Instantiate(TORV_DemoCarPrefab::kCoreName, place, rotation);
    // Nothing is drawn here.
    root->GetComponent<Rigidbody>()->SetInterpolation(RigidbodyInterpolation::None);
    roots.push_back(root);
    return *root;
  }
  void Ground(float size) {
    GameObject* ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({size, 1, size});
    box->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
    roots.push_back(ground);
  }
  std::vector<GameObject*> roots;
};

TORV_OtherAddons& AddonsOf(GameObject& root) {
  return *TORV_ComponentSearch::FindInDirectChildren<TORV_OtherAddons>(root.GetTransform());
}

void BM_AIDrivers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world;
  TORV_DemoCircuit::Build();
  const std::vector<Vector3> route = TORV_DemoCircuit::RoutePoints();
  std::vector<TimedAI*> drivers;
  for (int i = 0; i < count; ++i) {
    const int first = static_cast<int>(route.size()) * i / count;
    const Vector3 goal = route[static_cast<std::size_t>(first)];
    const Vector3 from = route[(static_cast<std::size_t>(first) + route.size() - 1) % route.size()];
    const Vector3 heading = (goal - from).Normalized();
    GameObject& car =
        world.Car(goal - heading * 12.f + Vector3{0, 0.6f, 0}, Quaternion::LookRotation(heading));
    auto* driver = GameObject::Create("AI", &AddonsOf(car).GetTransform())->AddComponent<TimedAI>();
    driver->waypointReachDistance = TORV_DemoCircuit::kReachDistance;
    driver->waypointIndex = first;
    drivers.push_back(driver);
  }
  world.runtime.Step();  // the mesh is baked and the drivers make their planners
  for (TimedAI* driver : drivers) {
    driver->SetEnabled(false);
    driver->CarController()->externalControl = true;
  }
  double aiSeconds = 0.0;
  double worldSeconds = 0.0;
  long aiAllocations = 0;
  long worldAllocations = 0;
  // One physics step with the drivers' work around it, as the engine's frame would call it.
  auto drive = [&] {
    const long before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (TimedAI* driver : drivers) driver->Decide();
    const auto decided = std::chrono::steady_clock::now();
    const long beforeStep = bench::AllocationCount();
    world.runtime.Step();
    const long afterStep = bench::AllocationCount();
    const auto stepped = std::chrono::steady_clock::now();
    for (TimedAI* driver : drivers) driver->Frame();
    const auto end = std::chrono::steady_clock::now();
    aiSeconds += Seconds(decided - start) + Seconds(end - stepped);
    worldSeconds += Seconds(stepped - decided);
    worldAllocations += afterStep - beforeStep;
    aiAllocations += bench::AllocationCount() - before - (afterStep - beforeStep);
  };
  for (int i = 0; i < 200; ++i) drive();  // the route is planned
  aiSeconds = worldSeconds = 0.0;
  aiAllocations = worldAllocations = 0;
  for (auto _ : state) drive();
  const double steps = static_cast<double>(state.iterations());
  int laps = 0;
  for (TimedAI* driver : drivers) laps += driver->lapCount;
  state.counters["ai_us/car"] = aiSeconds / steps / count * 1e6;
  state.counters["world_us/car"] = worldSeconds / steps / count * 1e6;
  state.counters["ai_allocs/step"] = aiAllocations / steps;
  state.counters["world_allocs/step"] = worldAllocations / steps;
  state.counters["laps"] = laps;
  state.counters["kmh"] = drivers.front()->CarController()->AbsoluteSpeed();
}

// 60 s of driving per run, so that every car sees both bends more than once.
BENCHMARK(BM_AIDrivers)->Arg(20)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_ReplayPlayback(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  constexpr int kRecordSteps = 3000;  // one minute at 50 steps per second
  constexpr int kBlock = 50;
  World world;
  world.Ground(4000.f);
  auto record = std::make_shared<TORV_Inputs>();
  record->throttleInput = 0.5f;
  record->steerInput = 0.3f;
  std::vector<TORV_CarController*> cars;
  std::vector<TORV_Recorder*> recorders;
  for (int i = 0; i < count; ++i) {
    GameObject& car = world.Car({(i % 5) * 60.f, 0.6f, (i / 5) * 60.f});
    cars.push_back(car.GetComponent<TORV_CarController>());
    recorders.push_back(AddonsOf(car).GetRecorder());
  }
  auto drive = [&] {
    for (TORV_CarController* car : cars) car->VehicleInput()->OverrideInputs(record);
    world.runtime.Step();
  };
  for (int i = 0; i < 50; ++i) drive();
  for (TORV_Recorder* recorder : recorders) recorder->ToggleRecord();
  for (int i = 0; i < kRecordSteps; ++i) drive();
  const std::size_t recordingBytes =
      recorders.front()->recordedInputs.capacity() * sizeof(VehicleInput) +
      recorders.front()->recordedTransforms.capacity() * sizeof(VehicleTransform) +
      recorders.front()->recordedVelocities.capacity() * sizeof(VehicleVelocity);
  for (TORV_Recorder* recorder : recorders) recorder->ToggleRecord();
  const RecordedClip& clip = *recorders.front()->recorded;
  const std::size_t clipBytes = sizeof(RecordedClip) +
                                clip.inputs.capacity() * sizeof(VehicleInput) +
                                clip.transforms.capacity() * sizeof(VehicleTransform) +
                                clip.rigids.capacity() * sizeof(VehicleVelocity);
  std::vector<double> playing;
  std::vector<double> driven;
  bool replaying = false;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      // Alternate blocks: replay from the start of each car's own circle, or drive it on.
      replaying = !replaying;
      for (TORV_Recorder* recorder : recorders) {
        if (replaying) {
          recorder->PlayClip(recorder->recorded);
        } else {
          recorder->StopPlayback();
        }
      }
      left = kBlock;
      (replaying ? playing : driven).push_back(0.0);
    }
    const auto start = std::chrono::steady_clock::now();
    if (replaying) {
      world.runtime.Step();
    } else {
      drive();
    }
    (replaying ? playing : driven).back() += Seconds(std::chrono::steady_clock::now() - start);
    --left;
  }
  auto median = [](std::vector<double> blocks) {
    if (blocks.size() > 1) blocks.pop_back();  // the last one may be cut short
    std::sort(blocks.begin(), blocks.end());
    return blocks.empty() ? 0.0 : blocks[blocks.size() / 2];
  };
  const double perStep = (median(playing) - median(driven)) / kBlock;
  state.counters["playback_us/car"] = perStep / count * 1e6;
  state.counters["car_us/car"] = median(driven) / kBlock / count * 1e6;
  state.counters["clip_kB"] = static_cast<double>(clipBytes) / 1024.0;
  state.counters["recording_kB"] = static_cast<double>(recordingBytes) / 1024.0;
}

BENCHMARK(BM_ReplayPlayback)->Arg(20)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_CameraFrame(benchmark::State& state) {
  const auto variant = static_cast<TPSMode>(state.range(0));
  World world;
  world.Ground(1000.f);
  // Walls round the circle the car drives, for the line casts to meet.
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 30.f;
    GameObject* wall = GameObject::Create(
        "Wall", Quaternion::Euler(0, angle, 0) * Vector3{0, 1, 30}, Quaternion::Euler(0, angle, 0));
    wall->AddComponent<BoxCollider>()->SetSize({6.f, 2.f, 0.5f});
    world.roots.push_back(wall);
  }
  GameObject& car = world.Car({0, 0.6f, 0});
  TORV_CarController* controller = car.GetComponent<TORV_CarController>();
  GameObject* rig = GameObject::Create("Rig");
  GameObject::Create("View", &rig->GetTransform())->AddComponent<Camera>();
  auto* camera = rig->AddComponent<TimedCamera>();
  world.roots.push_back(rig);
  camera->tpsVariant = variant;
  camera->SetTarget(controller);
  camera->SetEnabled(false);
  auto record = std::make_shared<TORV_Inputs>();
  record->throttleInput = 0.5f;
  record->steerInput = 0.3f;
  double cameraSeconds = 0.0;
  long allocations = 0;
  auto frame = [&](bool timed) {
    controller->VehicleInput()->OverrideInputs(record);
    world.runtime.Step();
    const long before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    camera->Step();
    camera->Frame();
    if (!timed) return;
    cameraSeconds += Seconds(std::chrono::steady_clock::now() - start);
    allocations += bench::AllocationCount() - before;
  };
  for (int i = 0; i < 200; ++i) frame(false);
  for (auto _ : state) frame(true);
  const double frames = static_cast<double>(state.iterations());
  state.counters["camera_us/frame"] = cameraSeconds / frames * 1e6;
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["occluded"] = camera->isOccluded ? 1 : 0;
}

BENCHMARK(BM_CameraFrame)->Arg(1)->Arg(0)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

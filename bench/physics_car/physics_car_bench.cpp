// Cost of the physical car per 50 Hz physics step: CarPhysics with its WheelSet and four
// CarWheels (engine, gearbox, brakes, steering, friction shaping, wheel-mesh rays, anti-roll bar)
// on the engine's wheel colliders, against the engine's bare four-wheel rig (the same body and
// wheels with fixed torques, as in bench/physics_vehicles). `vs_bare` is the car's time over the
// bare rig's with as many cars (goal: at most 1.3); `allocs/step` counts heap allocations per
// step (goal: none). Wheels below 5 m/s solve their tyres in five sub-steps and faster ones in
// one, so the rig is timed twice: crawling from rest as in bench/physics_vehicles (`vs_bare`),
// and launched at a cruising speed like the car's (`vs_bare_cruising`, the like-for-like
// figure). `BM_BareFourWheelRig` runs the bare rig alone (0 crawling, 1 cruising), side by side,
// so that a profile can tell the engine's share from the car's. Replay playback: `BM_ReplayGhosts`
// moves 10 replay cars along a recorded drive and reports the time per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/content/game_parts.hpp"
#include "game/data/replay/ghost_car.hpp"
#include "game/data/replay/replay_player.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/prefabs/physics_car_prefab.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.02f;
constexpr float kSpacing = 40.0f;
constexpr int kWarmUpFrames = 50;
constexpr int kTimedFrames = 500;
// The cruising rig: launched straight ahead well above the wheels' 5 m/s sub-step threshold and
// steered about as the car is at speed.
constexpr float kCruiseSpeed = 12.0f;  // m/s
constexpr float kCruiseSteer = 4.0f;   // degrees
constexpr float kCrawlSteer = 10.0f;   // degrees

Vector3 Place(int index) {
  return {(index % 10) * kSpacing, 0.6f, (index / 10) * kSpacing};
}

GameObject* Ground() {
  GameObject* ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
  ground->SetLayer(23);
  ground->AddComponent<BoxCollider>()->SetSize({4000, 1, 4000});
  return ground;
}

// Seconds of `frames` one-step frames of a runtime.
template <class Each>
double TimeFrames(Runtime& runtime, int frames, Each each) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    each();
    runtime.Step();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The bare rig: the prefab's body and wheel colliders with nothing of the car on them.
std::vector<GameObject*> BuildBareRigs(int count, bool cruising) {
  std::vector<GameObject*> rigs;
  for (int i = 0; i < count; ++i) {
    GameObject* root = GameObject::Create("Rig", Place(i), Quaternion::Identity());
    root->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 4.0f});
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(1500.0f);
    if (cruising) body->SetVelocity({0, 0, kCruiseSpeed});
    const Vector3 places[4] = {
        {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    for (int w = 0; w < 4; ++w) {
      GameObject* object = GameObject::Create("Wheel", &root->GetTransform());
      object->GetTransform().SetLocalPosition(places[w]);
      auto* wheel = object->AddComponent<WheelCollider>();
      wheel->SetRadius(0.35f);
      wheel->SetSuspensionDistance(0.3f);
      wheel->SetSuspensionSpring({35000.0f, 4500.0f, 0.5f});
      if (w >= 2) wheel->SetMotorTorque(100.0f);
      if (w < 2) wheel->SetSteerAngle(cruising ? kCruiseSteer : kCrawlSteer);
    }
    rigs.push_back(root);
  }
  return rigs;
}

double BareRigSeconds(int count, bool cruising) {
  Runtime runtime{Runtime::Settings{true, kStep}};
  GameObject* ground = Ground();
  const std::vector<GameObject*> rigs = BuildBareRigs(count, cruising);
  TimeFrames(runtime, kWarmUpFrames, [] {});
  const double seconds = TimeFrames(runtime, kTimedFrames, [] {});
  for (GameObject* rig : rigs) Object::DestroyImmediate(rig);
  Object::DestroyImmediate(ground);
  return seconds;
}

// The bare rig on its own, for a profile of the engine's share.
void BM_BareFourWheelRig(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Runtime runtime{Runtime::Settings{true, kStep}};
  GameObject* ground = Ground();
  const std::vector<GameObject*> rigs = BuildBareRigs(count, state.range(1) != 0);
  TimeFrames(runtime, kWarmUpFrames, [] {});
  for (auto _ : state) runtime.Step();
  double speed = 0;
  for (GameObject* rig : rigs) speed += rig->GetComponent<Rigidbody>()->GetVelocity().Magnitude();
  state.counters["m/s"] = speed / count;
  for (GameObject* rig : rigs) Object::DestroyImmediate(rig);
  Object::DestroyImmediate(ground);
  state.counters["per_car"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CarPhysicsCars(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  RegisterGameParts();
  Runtime runtime{Runtime::Settings{true, kStep}};
  GroundSurfaces::GetOrCreate();
  GameObject* ground = Ground();
  std::vector<CarPhysics*> cars;
  for (int i = 0; i < count; ++i) {
    cars.push_back(PhysicsCarPrefab::Build("Car", Place(i))->GetComponent<CarPhysics>());
  }
  auto drive = [&cars] {
    for (CarPhysics* car : cars) {
      car->Throttle(0.6f);
      car->Steer(0.3f);
    }
  };
  TimeFrames(runtime, kWarmUpFrames, drive);
  const long allocationsBefore = bench::AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    drive();
    runtime.Step();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double steps = static_cast<double>(state.iterations());
  const long allocations = bench::AllocationCount() - allocationsBefore;
  double speed = 0;
  double metres = 0;
  for (CarPhysics* car : cars) {
    speed += car->Speed() / count;
    metres += car->GetGameObject().GetComponent<Rigidbody>()->GetVelocity().Magnitude() / count;
  }
  for (CarPhysics* car : cars) Object::DestroyImmediate(&car->GetGameObject());
  Object::DestroyImmediate(ground);
  state.counters["kmh"] = speed;
  state.counters["m/s"] = metres;
  state.counters["allocs/step"] = allocations / steps;
  state.counters["per_car"] =
      benchmark::Counter(steps * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["vs_bare"] = seconds / BareRigSeconds(count, false);
  state.counters["vs_bare_cruising"] = seconds / BareRigSeconds(count, true);
}

void BM_ReplayGhosts(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  RegisterGameParts();
  Runtime runtime{Runtime::Settings{true, 1.0f / 60.0f}};
  auto recording = std::make_shared<ReplayRecording>();
  recording->group2.number = ReplayFiles::kSampleInterval;
  for (int i = 0; i < 20000; ++i) {
    const float t = static_cast<float>(i) * ReplayFiles::kSampleInterval;
    recording->samples.emplace_back(Vector3(std::sin(t * 0.1f) * 3.0f, 0, 20.0f * t),
                                    Quaternion::Euler(0, std::cos(t * 0.1f) * 10.0f, 0), 3.0f, t);
  }
  std::vector<GameObject*> ghosts;
  for (int i = 0; i < count; ++i) {
    GameObject* ghost = GameObject::Create("Ghost", Place(i), Quaternion::Identity());
    ghost->AddComponent<ReplayPlayer>();
    auto* g = ghost->AddComponent<GhostCar>();
    g->mode = GhostMode::REPLAY;
    g->InitGhost();
    g->PlayGhost(true, recording);
    ghosts.push_back(ghost);
  }
  for (int i = 0; i < kWarmUpFrames; ++i) runtime.Step();
  const long allocationsBefore = bench::AllocationCount();
  for (auto _ : state) runtime.Step();
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - allocationsBefore) /
      static_cast<double>(state.iterations());
  for (GameObject* ghost : ghosts) Object::DestroyImmediate(ghost);
}

BENCHMARK(BM_CarPhysicsCars)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareFourWheelRig)
    ->ArgsProduct({{1, 10, 100}, {0, 1}})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayGhosts)->Arg(10)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

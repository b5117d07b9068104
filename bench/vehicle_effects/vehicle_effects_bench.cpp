// What the vehicle package's sounds, lamps, effects, skidmarks, cockpit, wheel blur and wheel
// followers cost.
//
// BM_CarFrame: one 50 Hz frame (one physics step and the frame's updates) per car, for the demo
//   car with all of them and without its customization (`full`) and the same car without (`core`,
//   the car of the package benchmark), both driving circles under part throttle with the low beams
//   on, once their gear has settled. `allocs/frame` counts heap allocations (the goal is none);
//   `ratio` (in the full run) is its cost over the core car's, measured in the same process (the
//   goal is at most 1.2). The third kind (`off`) is the full car with every one of those
//   components switched off once warmed up: what their objects alone cost the car.
// BM_SkidmarksRebuild: four wheels laying marks every step for 60 s on one ground: the main
//   thread's cost per frame of the rebuild, inline and on a worker (which has the rest of the
//   frame to finish; run it with two cores), and the mesh's vertex count, which the ring's size
//   bounds.
// BM_MixCarSources: mixing 60 ms of the demo car's sources at 44.1 kHz on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/package_world.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/shapes.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/tasks/main_thread_queue.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/audio/audio.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/particles/exhaust.hpp"
#include "game/vehicle/particles/particles.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"
#include "game/vehicle/visuals/wheel_follower.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/skidmarks/skidmarks.hpp"

namespace vex {
namespace {

constexpr float kStep = bench::PackageWorld::kStep;
// 16 s: the circle's speed and gear have settled (the full car's gear changes are heard, and
// their clack sounds, made and destroyed as the design has it, allocate).
constexpr int kWarmUpFrames = 800;
constexpr int kMeasuredFrames = 500;

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// The demo car with its sounds, lamps and effects, without the customization the demo scenes
// add to it.
constexpr std::string_view kEffectsCar = "TORV Demo Car (effects)";

// The demo cars driving circles with their low beams on, once their gear has settled.
struct CarWorld : bench::PackageWorld {
  CarWorld(std::string_view prefab, int count)
      : bench::PackageWorld(Registered(prefab), count, 0.5f, 0.3f, 60.f) {
    for (TORV_CarController* car : cars) {
      if (TORV_Lights* lights = car->Lights()) lights->lowBeamHeadLightsOn = true;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) Step();
  }
  static std::string_view Registered(std::string_view prefab) {
    TORV_DemoCarPrefab::Register();
    if (!Prefabs::Has(kEffectsCar))
      Prefabs::Register(std::string(kEffectsCar), TORV_DemoCarPrefab::Build);
    return prefab;
  }
  // Seconds per frame, and allocations per frame.
  std::pair<double, double> Measure(int frames) {
    const long before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) Step();
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    return {seconds / frames, static_cast<double>(bench::AllocationCount() - before) / frames};
  }
  void SwitchEffectsOff() {
    for (TORV_CarController* car : cars) {
      SwitchOff<TORV_Audio, TORV_Lights, TORV_Light, TORV_Particles, TORV_Exhaust, TORV_Dashboard,
                TORV_WheelBlur, TORV_WheelFollower>(car->GetGameObject());
    }
    Step();
  }
  template <class... Effects>
  static void SwitchOff(GameObject& car) {
    (
        [&] {
          for (Effects* effect : car.GetComponentsInChildren<Effects>(true))
            effect->SetEnabled(false);
        }(),
        ...);
  }
};

enum class CarKind { Core, Full, EffectsOff };

// arg 0: cars; arg 1: the CarKind.
void BM_CarFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto kind = static_cast<CarKind>(state.range(1));
  const bool full = kind != CarKind::Core;
  double core = 0.0;
  if (full) {
    CarWorld reference(TORV_DemoCarPrefab::kCoreName, count);
    core = reference.Measure(kMeasuredFrames).first;
  }
  CarWorld world(full ? kEffectsCar : TORV_DemoCarPrefab::kCoreName, count);
  if (kind == CarKind::EffectsOff) world.SwitchEffectsOff();
  double seconds = 0.0;
  double allocations = 0.0;
  for (auto _ : state) {
    const auto [perFrame, allocs] = world.Measure(kMeasuredFrames);
    seconds += perFrame;
    allocations += allocs;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["us/car"] = seconds / runs / count * 1e6;
  state.counters["allocs/frame"] = allocations / runs;
  if (full) state.counters["ratio"] = seconds / runs / core;
  state.counters["kmh"] = world.cars.front()->AbsoluteSpeed();
}

BENCHMARK(BM_CarFrame)
    ->ArgsProduct({{1, 10}, {0, 1, 2}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// arg: 1 for the build on a worker.
void BM_SkidmarksRebuild(benchmark::State& state) {
  const bool background = state.range(0) == 1;
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = kStep}};
  TORV_DemoGrounds::RegisterAssets();
  if (background) {
    // The scene manager's one-second probe decides on simulated time, faster than a worker may
    // answer here: the worker's part is taken as working.
    TORV_SceneManager& scene = TORV_SceneManager::Instance();
    runtime.RunSeconds(1.2f);
    scene.multithreadingSupported = true;
  }
  TORV_Skidmarks* marks = nullptr;
  {
    LifeCycle::ConstructionScope building;
    GameObject* object = GameObject::Create("Marks");
    AddShape(*object, std::make_shared<Mesh>(), SolidMaterial("Marks", Color::White()));
    marks = object->AddComponent<TORV_Skidmarks>();
  }
  constexpr int kFrames = 60 * 50;
  int most = 0;
  double busiest = 0.0;
  double total = 0.0;
  long frames = 0;
  for (auto _ : state) {
    int last[4] = {-1, -1, -1, -1};
    marks->Clear();
    for (int frame = 0; frame < kFrames; ++frame) {
      // Four wheels on a wide circle, each leaving a mark per step.
      const float angle = static_cast<float>(frame) * 0.004f;
      for (int wheel = 0; wheel < 4; ++wheel) {
        const float radius = 40.f + static_cast<float>(wheel) * 0.8f;
        last[wheel] = marks->AddSkidMark({radius * std::cos(angle), 0.f, radius * std::sin(angle)},
                                         Vector3::Up(), 0.6f, 0.25f, last[wheel]);
      }
      const auto start = std::chrono::steady_clock::now();
      runtime.Step();
      const double seconds = Seconds(std::chrono::steady_clock::now() - start);
      // A frame lasts 20 ms: the worker is done before the next one, which takes its mesh in.
      while (background && marks->building && MainThreadQueue::PendingCount() == 0) {
        std::this_thread::yield();
      }
      total += seconds;
      busiest = std::max(busiest, seconds);
      most = std::max(most, marks->mesh->VertexCount());
      ++frames;
    }
  }
  state.counters["ms/frame"] = total / static_cast<double>(frames) * 1e3;
  state.counters["slowest_ms"] = busiest * 1e3;
  state.counters["vertices"] = most;
  state.counters["ring_vertices"] = 4.0 * marks->maxMarks;
}

BENCHMARK(BM_SkidmarksRebuild)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MixCarSources(benchmark::State& state) {
  CarWorld world(kEffectsCar, 1);
  AudioMixer mixer(44100);
  std::vector<float> block(2 * static_cast<std::size_t>(44100 * 0.06));
  int sources = 0;
  for (AudioSource* source : AudioSource::AllEnabled()) sources += source->IsPlaying() ? 1 : 0;
  for (auto _ : state) {
    mixer.Mix(block);
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["playing_sources"] = sources;
}

BENCHMARK(BM_MixCarSources)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

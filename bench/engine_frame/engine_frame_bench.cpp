// Cost of one frame of the loop with many per-frame hooks and running routines: behaviours with
// Update and LateUpdate (no FixedUpdate), and one routine per ten behaviours waiting a frame.
// Goals: 10,000 behaviours and 1,000 routines in at most 150 us per frame, the same cost per
// behaviour from 1,000 to 10,000 (`per_object`), and no allocation in a frame.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

class Spinner : public Behaviour {
 public:
  float angle = 0.f;

 protected:
  void Update() override { angle += 1.f; }
  void LateUpdate() override { angle *= 0.5f; }
};

Routine Ticker(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

void BM_Frame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  Runtime runtime;
  int ticks = 0;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < objects; ++i)
    spinners.push_back(GameObject::Create("spinner")->AddComponent<Spinner>());
  for (int i = 0; i < routines; ++i) spinners[i % objects]->StartRoutine(Ticker(ticks));
  runtime.RunFrames(3);  // starts done, steady state
  const long allocationsBefore = bench::AllocationCount();
  for (auto _ : state) runtime.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocationsBefore) /
      static_cast<double>(state.iterations());
  Scene::Active().DestroyAllRoots();  // the next case starts from an empty scene
  state.counters["per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["objects"] = objects;
  state.counters["routines"] = routines;
  benchmark::DoNotOptimize(ticks);
}

BENCHMARK(BM_Frame)
    ->Args({100, 10})
    ->Args({1000, 100})
    ->Args({10000, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

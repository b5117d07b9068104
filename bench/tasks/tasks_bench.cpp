// What handing work between threads costs a frame: posting to and draining the main-thread
// queue, and one background job's round trip from start to its continuation.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/tasks/main_thread_queue.hpp"
#include "engine/tasks/task_pool.hpp"

namespace vex {
namespace {

void BM_PostAndDrain(benchmark::State& state) {
  MainThreadQueue::Attach();
  const int actions = static_cast<int>(state.range(0));
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < actions; ++i) MainThreadQueue::Post([&ran] { ++ran; });
    MainThreadQueue::Drain();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * actions);
}
BENCHMARK(BM_PostAndDrain)->Arg(1)->Arg(64)->Arg(1024);

void BM_TaskRoundTrip(benchmark::State& state) {
  MainThreadQueue::Attach();
  for (auto _ : state) {
    auto task = TaskPool::Shared().Run([](std::stop_token) { return 1; });
    while (!task->IsDone()) {
      MainThreadQueue::Drain();
      std::this_thread::yield();
    }
    benchmark::DoNotOptimize(task->Result());
  }
}
BENCHMARK(BM_TaskRoundTrip)->UseRealTime();

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

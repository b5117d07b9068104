#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/storage/key_value_store.hpp"

namespace vex {
namespace {

constexpr int kWritesPerFrame = 1000;

// A store in a fresh temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vexroad-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    KeyValueStore::Instance().Open(folder_ / "prefs.sqlite3");
  }
  ~BenchStore() {
    KeyValueStore::Instance().Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back("progress.car" + std::to_string(i));
  return keys;
}

// The frame loop's end-of-frame call, which is where the store hands its changes to the writer.
void EndFrame() {
  EngineSystems::ForEach([](EngineSystem& system) { system.OnEndOfFrame(); });
}

// The end of a frame, then the wait until the writer has committed: the whole commit's cost.
void EndFrameAndWaitForTheWriter() {
  EndFrame();
  KeyValueStore::Instance().WaitForWriter();
}

// 1,000 integer writes to keys that exist already, then the commit.
void BM_ThousandIntWritesThenCommit(benchmark::State& state) {
  BenchStore store;
  const std::vector<std::string> keys = Keys();
  KeyValueStore& values = KeyValueStore::Instance();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kWritesPerFrame; ++i) values.SetInt(keys[i], round + i);
    EndFrameAndWaitForTheWriter();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_ThousandIntWritesThenCommit)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same with texts of `range(0)` bytes, as encoded values are stored.
void BM_ThousandTextWritesThenCommit(benchmark::State& state) {
  BenchStore store;
  const std::vector<std::string> keys = Keys();
  std::string text(static_cast<std::size_t>(state.range(0)), 'v');
  KeyValueStore& values = KeyValueStore::Instance();
  char round = 'a';
  for (auto _ : state) {
    round = round == 'z' ? 'a' : static_cast<char>(round + 1);
    text[0] = round;
    for (int i = 0; i < kWritesPerFrame; ++i) values.SetString(keys[i], text);
    EndFrameAndWaitForTheWriter();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
  state.SetBytesProcessed(state.iterations() * kWritesPerFrame * state.range(0));
}
BENCHMARK(BM_ThousandTextWritesThenCommit)
    ->Arg(32)
    ->Arg(1024)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The writes alone (cache only, the commit left out of the timing).
void BM_ThousandIntWritesWithoutCommit(benchmark::State& state) {
  BenchStore store;
  const std::vector<std::string> keys = Keys();
  KeyValueStore& values = KeyValueStore::Instance();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kWritesPerFrame; ++i) values.SetInt(keys[i], round + i);
    state.PauseTiming();
    EndFrameAndWaitForTheWriter();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_ThousandIntWritesWithoutCommit)->Unit(benchmark::kMicrosecond);

// The game's usual frame: ten keys changed (six numbers, four texts of the length an encoded
// value has), then the end-of-frame commit, which hands the changes to the store's writer
// thread. Between frames the writer is given the time to finish, as it has at 60 frames a
// second (a commit takes tens of microseconds); that wait is not timed. Each frame is timed on
// its own, for the median and the 99th percentile; allocations are those of the frame's thread.
void BM_TenChangedKeysPerFrame(benchmark::State& state) {
  constexpr int kKeys = 10;
  constexpr double kGoalMicroseconds = 5.0;
  BenchStore store;
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("progress.value" + std::to_string(i));
  std::string text(24, 'Q');
  KeyValueStore& values = KeyValueStore::Instance();
  std::vector<double> frameMicroseconds;
  frameMicroseconds.reserve(static_cast<std::size_t>(state.max_iterations));
  int round = 0;
  const auto playFrame = [&] {
    ++round;
    text[round % text.size()] = static_cast<char>('A' + round % 26);
    for (int i = 0; i < 4; ++i) values.SetInt(keys[i], round + i);
    for (int i = 4; i < 6; ++i) values.SetFloat(keys[i], static_cast<float>(round) * 0.5f);
    for (int i = 6; i < kKeys; ++i) values.SetString(keys[i], text);
    EndFrame();
  };
  // The first frames give the store's hand-over buffers their size.
  for (int frame = 0; frame < 8; ++frame) {
    playFrame();
    values.WaitForWriter();
  }
  long allocations = 0;
  for (auto _ : state) {
    const long allocationsBefore = bench::ThisThreadAllocationCount();
    const auto start = std::chrono::steady_clock::now();
    playFrame();
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::ThisThreadAllocationCount() - allocationsBefore;
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    frameMicroseconds.push_back(seconds * 1e6);
    values.WaitForWriter();
  }
  std::sort(frameMicroseconds.begin(), frameMicroseconds.end());
  const auto percentile = [&](double p) {
    return frameMicroseconds[static_cast<std::size_t>(p * (frameMicroseconds.size() - 1))];
  };
  state.counters["median_us"] = percentile(0.5);
  state.counters["p99_us"] = percentile(0.99);
  state.counters["goal_us"] = kGoalMicroseconds;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenChangedKeysPerFrame)
    ->Iterations(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A read of a cached value, as settings are read every frame.
void BM_CachedIntRead(benchmark::State& state) {
  BenchStore store;
  KeyValueStore& values = KeyValueStore::Instance();
  values.SetInt("settings.sensitivity", 5);
  EndFrame();
  const long allocationsBefore = bench::ThisThreadAllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(values.GetInt("settings.sensitivity"));
  state.counters["allocs_per_read"] =
      static_cast<double>(bench::ThisThreadAllocationCount() - allocationsBefore) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_CachedIntRead);

// Reads of a long text (1 KB): into a new string (for comparison), into the caller's buffer,
// and in place. Allocations per read are counted.
enum class TextRead { kNewString, kIntoBuffer, kInPlace };

void BM_LongTextRead(benchmark::State& state) {
  const auto how = static_cast<TextRead>(state.range(0));
  BenchStore store;
  KeyValueStore& values = KeyValueStore::Instance();
  values.SetString("garage.paint", std::string(1024, 'p'));
  EndFrame();
  std::string buffer;
  values.ReadString("garage.paint", buffer);  // sized once, as a caller keeps its buffer
  const long allocationsBefore = bench::ThisThreadAllocationCount();
  for (auto _ : state) {
    switch (how) {
      case TextRead::kNewString:
        benchmark::DoNotOptimize(values.GetString("garage.paint"));
        break;
      case TextRead::kIntoBuffer:
        values.ReadString("garage.paint", buffer);
        benchmark::DoNotOptimize(buffer.data());
        break;
      case TextRead::kInPlace:
        benchmark::DoNotOptimize(values.ViewString("garage.paint").data());
        break;
    }
  }
  state.counters["allocs_per_read"] =
      static_cast<double>(bench::ThisThreadAllocationCount() - allocationsBefore) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_LongTextRead)->ArgName("new0_buffer1_view2")->DenseRange(0, 2);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

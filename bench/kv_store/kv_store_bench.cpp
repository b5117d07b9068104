#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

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

// The frame loop's end-of-frame call, which is where the store commits.
void EndFrame() {
  EngineSystems::ForEach([](EngineSystem& system) { system.OnEndOfFrame(); });
}

// 1,000 integer writes to keys that exist already, then the end-of-frame commit.
void BM_ThousandIntWritesThenCommit(benchmark::State& state) {
  BenchStore store;
  const std::vector<std::string> keys = Keys();
  KeyValueStore& values = KeyValueStore::Instance();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kWritesPerFrame; ++i) values.SetInt(keys[i], round + i);
    EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_ThousandIntWritesThenCommit)->Unit(benchmark::kMillisecond);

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
    EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
  state.SetBytesProcessed(state.iterations() * kWritesPerFrame * state.range(0));
}
BENCHMARK(BM_ThousandTextWritesThenCommit)->Arg(32)->Arg(1024)->Unit(benchmark::kMillisecond);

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
    EndFrame();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_ThousandIntWritesWithoutCommit)->Unit(benchmark::kMicrosecond);

// A read of a cached value, as settings are read every frame.
void BM_CachedIntRead(benchmark::State& state) {
  BenchStore store;
  KeyValueStore& values = KeyValueStore::Instance();
  values.SetInt("settings.sensitivity", 5);
  EndFrame();
  for (auto _ : state) benchmark::DoNotOptimize(values.GetInt("settings.sensitivity"));
}
BENCHMARK(BM_CachedIntRead);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

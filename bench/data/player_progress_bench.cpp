// Reads and writes of the stored progress: the values read every frame must come from the cache,
// the per-frame density write of an endless run goes through the cipher and the store.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/application.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/content/game_parts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"

namespace vex {
namespace {

void OpenStore() {
  static const bool opened = [] {
    RegisterGameParts();
    const auto folder = std::filesystem::temp_directory_path() / "vexroad_data_bench";
    std::filesystem::create_directories(folder);
    Application::SetPersistentDataPath(folder);
    KeyValueStore::Instance().Open(folder / "prefs.sqlite3");
    return true;
  }();
  (void)opened;
}

void BM_CachedFloatRead(benchmark::State& state) {
  OpenStore();
  PlayerProgress& progress = PlayerProgress::Instance();
  progress.SetSensitivity(0.4f);
  for (auto _ : state) benchmark::DoNotOptimize(progress.GetSensitivity());
}
BENCHMARK(BM_CachedFloatRead);

void BM_TextRead(benchmark::State& state) {
  OpenStore();
  PlayerProgress& progress = PlayerProgress::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(progress.GetSelectedCar());
}
BENCHMARK(BM_TextRead);

void BM_FloatWrite(benchmark::State& state) {
  OpenStore();
  PlayerProgress& progress = PlayerProgress::Instance();
  float density = 7;
  for (auto _ : state) progress.SetTrafficDensity(density += 0.01f);
}
BENCHMARK(BM_FloatWrite);

void BM_ExportAll(benchmark::State& state) {
  OpenStore();
  LevelCatalog::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerProgress::Instance().ExportAll());
}
BENCHMARK(BM_ExportAll);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

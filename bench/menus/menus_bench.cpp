// Launch to an interactive home menu, headless on a simulated clock with the services' stand-ins
// answering at once, split into its stages; and the cost of one frame of the idle home menu.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "bench/support/allocation_counter.hpp"
#include "engine/core/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/menus/home_manager.hpp"

namespace vex {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Milliseconds from the process's start (as the kernel counts it, in clock ticks) until now.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: the start time
  const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::ifstream uptime("/proc/uptime");
  double upSeconds = 0;
  uptime >> upSeconds;
  return (upSeconds - startSeconds) * 1000.0;
}

const std::filesystem::path& DataFolder() {
  static const auto folder = [] {
    auto path = std::filesystem::temp_directory_path() / "vexroad_menus_bench";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// Measured once per process: later launches in the same process would be warm.
void BM_LaunchToInteractiveMenu(benchmark::State& state) {
  for (auto _ : state) {
    const double beforeMain = MillisecondsSinceProcessStart();
    const auto start = Clock::now();
    Application::SetPersistentDataPath(DataFolder());
    Application::SetHeadless(true);
    RegisterGameContent();
    Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
    const auto engine = Clock::now();
    KeyValueStore::Instance().Open(DataFolder() / "prefs.sqlite3");
    const auto store = Clock::now();
    SceneManager::LoadSceneNow(scene_index::kLaunch);
    runtime.Step();
    const auto launch = Clock::now();
    SceneManager::LoadSceneNow(scene_index::kMenu);
    const auto menuBuilt = Clock::now();
    int frames = 0;
    while (!HomeManager::Instance()->IsInteractive()) {
      runtime.Step();
      ++frames;
    }
    const auto interactive = Clock::now();
    state.counters["process_start_ms"] = beforeMain;
    state.counters["engine_ms"] = Milliseconds(start, engine);
    state.counters["store_open_ms"] = Milliseconds(engine, store);
    state.counters["launch_scene_ms"] = Milliseconds(store, launch);
    state.counters["menu_build_ms"] = Milliseconds(launch, menuBuilt);
    state.counters["menu_frames_ms"] = Milliseconds(menuBuilt, interactive);
    state.counters["menu_frames"] = frames;
    state.counters["total_ms"] = beforeMain + Milliseconds(start, interactive);
  }
}

void BM_MenuFrame(benchmark::State& state) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f});
  if (!HomeManager::Instance()) {
    state.SkipWithError("the launch benchmark runs first");
    return;
  }
  runtime.RunFrames(120);
  // The launch's first writes are on disk: what follows is the menu's steady state.
  KeyValueStore::Instance().Save();
  const long before = bench::AllocationCount();
  for (auto _ : state) runtime.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / state.iterations();
}

BENCHMARK(BM_LaunchToInteractiveMenu)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

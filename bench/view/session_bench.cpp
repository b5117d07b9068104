// Peak memory of the headless scripted session, in a program of its own so that nothing else
// has raised the peak before it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program.hpp"
#include "app/session/scripted_session.hpp"

namespace vex {
namespace {

void BM_HeadlessSessionPeakMemory(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "vexroad-session-bench";
  for (auto _ : state) {
    ProgramOptions options;
    options.headless = true;
    options.dataDir = data;
    benchmark::DoNotOptimize(RunProgram(options));
  }
  state.counters["peak_MB"] = PeakMemoryMegabytes();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessSessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();

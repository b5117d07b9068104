#include "game/race/common/run_random.hpp"

#include <random>

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

// Each stream of a run gets a seed of its own, spread from the run's seed and the stream's
// number, so that no two streams play the same numbers.
enum class Stream : std::uint32_t { Traffic = 1, Rules = 2 };

std::uint32_t StreamSeed(std::uint32_t runSeed, Stream stream) {
  std::seed_seq spread{runSeed, static_cast<std::uint32_t>(stream)};
  std::uint32_t seed = 0;
  spread.generate(&seed, &seed + 1);
  return seed;
}

struct RunStreams {
  explicit RunStreams(std::uint32_t runSeed)
      : traffic(StreamSeed(runSeed, Stream::Traffic)), rules(StreamSeed(runSeed, Stream::Rules)) {}
  RandomStream traffic;
  RandomStream rules;
};

RunStreams& Streams() {
  static RunStreams streams(RunRandom::kStartSeed);
  return streams;
}

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { RunRandom::Seed(RunRandom::kStartSeed); });
  return true;
}();

}  // namespace

void RunRandom::Seed(std::uint32_t seed) {
  Streams() = RunStreams(seed);
}

RandomStream& RunRandom::Traffic() {
  return Streams().traffic;
}

RandomStream& RunRandom::Rules() {
  return Streams().rules;
}

}  // namespace vex

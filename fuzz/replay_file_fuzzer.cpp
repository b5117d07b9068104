// The replay reader, fed any file content from the data folder: it either refuses the file or
// gives samples that are all finite and as many as the file holds.
#include <cmath>

#include "engine/storage/data_files.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/data/replay/replay_recording.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kName = "replays/fuzz.replay";
  if (!vex::DataFiles::WriteAllText(kName, vex::fuzz::AsText(data, size))) std::abort();
  const auto recording = vex::ReplayFiles::LoadRecording(kName);
  if (!recording) return 0;
  if (recording->samples.empty()) vex::fuzz::Fail("a replay without samples");
  const std::size_t most = size / (2 * vex::ReplayFiles::kLinesPerSample);
  if (recording->samples.size() > most) vex::fuzz::Fail("more samples than the file holds");
  for (const auto& sample : recording->samples) {
    for (float value : {sample.mPosition.x, sample.mPosition.y, sample.mPosition.z,
                        sample.mRotation.x, sample.mRotation.y, sample.mRotation.z,
                        sample.mRotation.w, sample.mSteerAngle, sample.mTime}) {
      if (!std::isfinite(value)) vex::fuzz::Fail("a value that is not finite");
    }
  }
  // What was read writes back and reads again the same.
  const auto lines = vex::ReplayFiles::ToLines(*recording);
  const auto again = vex::ReplayFiles::FromLines(lines, kName);
  if (!again || again->samples.size() != recording->samples.size()) {
    vex::fuzz::Fail("a replay that does not read back");
  }
  return 0;
}

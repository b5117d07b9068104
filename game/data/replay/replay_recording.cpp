/*
 * Converts replays between memory and a text file with one value per line, and names the file that
 * belongs to the current selection. ToLines and FromLines mirror each other: a sample count, the
 * car name, three groups of four lines, then nine lines for each sample, so a change of order in
 * one has to be made in the other. Saving joins those lines and replaces the file; loading checks
 * the size, reads the lines and lets FromLines accept the recording whole or refuse it with a
 * warning and a null pointer.
 */
#include "game/data/replay/replay_recording.hpp"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/math/number_text.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/time/time.hpp"
#include "game/data/selection/level_catalog.hpp"

namespace vex {
namespace {

// The folder, separator and suffix make up the names on disk, so changing one leaves replays saved
// earlier unfound.
constexpr std::string_view kFolder = "replays/";
constexpr std::string_view kSeparator = "_";
constexpr std::string_view kSuffix = ".replay";
// Written and read back exactly as spelled here; ParseFlag accepts no other spelling or case.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";
// No pose, angle or time of a drive comes near this; larger values would overflow on the way to
// a distance or a speed.
constexpr float kLargestValue = 1e7f;

std::optional<bool> ParseFlag(std::string_view text) {
  if (text == kTrue) return true;
  if (text == kFalse) return false;
  return std::nullopt;
}

// A text takes one line of the file.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    // A line break inside a text would add a line to the file and shift every value after it.
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

// ParseGroup reads these four lines back by position, so their order is part of the file format.
void AddGroup(std::vector<std::string>& lines, const ReplayRecording::HeaderGroup& group) {
  lines.emplace_back(group.flag ? kTrue : kFalse);
  lines.push_back(FormatFloat(group.number));
  lines.push_back(FormatInt(group.integer));
  lines.push_back(OneLine(group.text));
}

// Needs at least four lines. On failure the group may already hold the new text, but FromLines
// then drops the whole recording.
bool ParseGroup(std::span<const std::string> lines, ReplayRecording::HeaderGroup& group) {
  const auto flag = ParseFlag(lines[0]);
  const auto number = ParseFloat(lines[1]);
  const auto integer = ParseInt(lines[2]);
  group.text = lines[3];
  if (!flag || !number || !integer) return false;
  group.flag = *flag;
  group.number = *number;
  group.integer = *integer;
  return true;
}

}  // namespace

std::string ReplayFiles::RecordedCarName() {
  return LevelCatalog::Instance().selectedCar;
}

std::string ReplayFiles::ReplayFileName() {
  const LevelCatalog& catalog = LevelCatalog::Instance();
  // A negative index counts as 0 here and for the car, so the name is always complete. Environment
  // 2 with car 5 gives "E2_5.replay", and a later replay of the same pair uses the same name.
  const int environment = std::max(0, catalog.EnvironmentIndex(catalog.CurrentEnvironment()));
  const int car = std::max(0, catalog.CarIndex(catalog.selectedCar));
  return "E" + FormatInt(environment) + std::string(kSeparator) + FormatInt(car) +
         std::string(kSuffix);
}

std::string ReplayFiles::ReplayPath(std::string_view fileName) {
  return std::string(kFolder) + std::string(fileName);
}

float ReplayFiles::RunTime() {
  // The run's own clock is preferred; without one in the scene, time counts from the scene load.
  if (const ReplayClock* run = FindObjectOfType<ReplayClock>()) return run->ElapsedTime();
  return Time::TimeSinceSceneLoad();
}

std::vector<std::string> ReplayFiles::ToLines(const ReplayRecording& recording) {
  std::vector<std::string> lines;
  // The header is 2 + 3 × 4 = 14 lines and a sample takes 9, so two samples make 32 lines.
  // kHeaderLines and kLinesPerSample must agree with what is pushed below, because FromLines finds
  // each sample by them.
  lines.reserve(kHeaderLines + recording.samples.size() * kLinesPerSample);
  lines.push_back(FormatInt(static_cast<std::int64_t>(recording.samples.size())));
  lines.push_back(OneLine(recording.carName));
  AddGroup(lines, recording.group1);
  AddGroup(lines, recording.group2);
  AddGroup(lines, recording.group3);
  for (const Recording::VexMainRecordE& sample : recording.samples) {
    // The rotation goes out with w first, an order FromLines has to undo.
    for (float value : {sample.mPosition.x, sample.mPosition.y, sample.mPosition.z,
                        sample.mRotation.w, sample.mRotation.x, sample.mRotation.y,
                        sample.mRotation.z, sample.mSteerAngle, sample.mTime}) {
      lines.push_back(FormatFloat(value));
    }
  }
  return lines;
}

std::shared_ptr<ReplayRecording> ReplayFiles::FromLines(std::span<const std::string> lines,
                                                        std::string_view source) {
  // Comes before any indexing, since the header lines are then read by fixed positions.
  if (lines.size() < kHeaderLines) {
    Log::Warning("Replay {} refused: its header is cut short", source);
    return nullptr;
  }
  const auto count = ParseInt(lines[0]);
  // Zero and negative counts stop here, before the cast to an unsigned type below would turn -1
  // into a huge number.
  if (!count || *count <= 0) {
    Log::Warning("Replay {} refused: no sample count", source);
    return nullptr;
  }
  // The count is only believed as far as the file holds the samples it announces.
  const std::size_t available = (lines.size() - kHeaderLines) / kLinesPerSample;
  // The division rounds down, so a sample cut short does not count: 25 lines after the header hold
  // 2 samples, and a count of 3 is refused. Lines beyond the announced samples are ignored.
  if (static_cast<std::size_t>(*count) > available) {
    Log::Warning("Replay {} refused: it announces {} samples and holds {}", source, *count,
                 available);
    return nullptr;
  }
  auto recording = std::make_shared<ReplayRecording>();
  recording->carName = lines[1];
  recording->fileName = std::string(source);
  const bool header = ParseGroup(lines.subspan(2, 4), recording->group1) &&
                      ParseGroup(lines.subspan(6, 4), recording->group2) &&
                      ParseGroup(lines.subspan(10, 4), recording->group3);
  if (!header) {
    Log::Warning("Replay {} refused: its header does not read", source);
    return nullptr;
  }
  // The check above bounds this by the real length of the file, so a false count cannot reserve a
  // huge block.
  recording->samples.reserve(static_cast<std::size_t>(*count));
  for (int i = 0; i < *count; ++i) {
    float values[kLinesPerSample];
    const std::size_t first = kHeaderLines + static_cast<std::size_t>(i) * kLinesPerSample;
    for (int v = 0; v < kLinesPerSample; ++v) {
      const auto value = ParseFloat(lines[first + v]);
      if (!value || std::abs(*value) > kLargestValue) {
        Log::Warning("Replay {} refused: sample {} does not read", source, i);
        return nullptr;
      }
      values[v] = *value;
    }
    // The constructor takes x, y, z, w while the file holds w, x, y, z from index 3, hence 4, 5, 6
    // and then 3.
    const Quaternion rotation(values[4], values[5], values[6], values[3]);
    // A rotation of no length cannot be turned into a pose.
    if (!(Quaternion::Dot(rotation, rotation) > 1e-6f)) {
      // The negated comparison brings a NaN length here as well, since NaN is not greater than
      // anything.
      Log::Warning("Replay {} refused: sample {} has no rotation", source, i);
      return nullptr;
    }
    recording->samples.emplace_back(Vector3(values[0], values[1], values[2]), rotation, values[7],
                                    values[8]);
  }
  return recording;
}

// Adds the folder to the recording's fileName itself, whereas LoadRecording expects a name that
// already has it, as ReplayPath makes it.
bool ReplayFiles::SaveRecording(const ReplayRecording& recording) {
  // Replaced whole: a kill or a full disk during the save leaves the last replay as it was.
  const std::string text = DataFiles::JoinLines(ToLines(recording));
  if (!DataFiles::ReplaceAtomically(ReplayPath(recording.fileName), text)) {
    Log::Warning("Replay {} could not be saved", recording.fileName);
    return false;
  }
  return true;
}

std::shared_ptr<ReplayRecording> ReplayFiles::LoadRecording(std::string_view dataFileName) {
  const auto path = DataFiles::PathOf(dataFileName);
  if (!path) return nullptr;
  std::error_code error;
  // A missing file answers null without a warning, unlike a file that is there but cannot be used.
  if (!std::filesystem::is_regular_file(*path, error)) return nullptr;
  const auto size = std::filesystem::file_size(*path, error);
  // A size that cannot be read ends here too, with the same warning, before any content is loaded
  // into memory.
  if (error || size > kMaxFileBytes) {
    Log::Warning("Replay {} refused: too large to be a replay", dataFileName);
    return nullptr;
  }
  const auto lines = DataFiles::ReadAllLines(dataFileName, kMaxFileBytes);
  if (!lines) {
    Log::Warning("Replay {} refused: it cannot be read", dataFileName);
    return nullptr;
  }
  return FromLines(*lines, dataFileName);
}

}  // namespace vex

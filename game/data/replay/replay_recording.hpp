#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

namespace Recording {

// One pose of a recorded drive.
struct VexMainRecordE {
  VexMainRecordE() = default;
  VexMainRecordE(const Vector3& aPosition, const Quaternion& aRotation, float aSteerAngle,
                 float aTime)
      : mPosition(aPosition), mRotation(aRotation), mSteerAngle(aSteerAngle), mTime(aTime) {}

  Vector3 mPosition;
  Quaternion mRotation;
  float mSteerAngle = 0.0f;  // the car's display steer angle, degrees
  float mTime = 0.0f;        // the run's elapsed time, s
};

}  // namespace Recording

// A recorded drive: its poses and a small header. Group 2's number is the sample interval.
struct ReplayRecording {
  struct HeaderGroup {
    bool flag = false;
    float number = 0.0f;
    int integer = 0;
    std::string text;
  };

  std::vector<Recording::VexMainRecordE> samples;
  HeaderGroup group1;
  HeaderGroup group2;
  HeaderGroup group3;
  std::string carName;
  // For a recording made by the recorder, its name in the replay folder; for one read from a
  // file, the data-folder name it was read from.
  std::string fileName;
};

// The clock a recording stamps its samples with: the run manager's elapsed time of the run.
class ReplayClock {
 public:
  virtual ~ReplayClock() = default;
  virtual float ElapsedTime() const = 0;
};

// The replay files: naming, the sample interval and the text format (one value per line:
// sample count, car name, three header groups of flag/number/integer/text, then nine lines per
// sample: position x y z, rotation w x y z, steer angle, time). Numbers are written and read in
// the invariant form, so a file reads back the same on every device. Files are outside input:
// a bad one is refused with one log line.
class ReplayFiles {
 public:
  static constexpr float kSampleInterval = 0.16f;
  static constexpr int kHeaderLines = 14;
  static constexpr int kLinesPerSample = 9;
  // Larger files are refused before they are read: a lap holds a few thousand samples.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

  static std::string RecordedCarName();
  // Built from the selected environment's and car's positions in the catalog, never from
  // their stored names, so that no stored text can steer where a replay is written.
  static std::string ReplayFileName();
  // The data-folder name of a replay file.
  static std::string ReplayPath(std::string_view fileName);
  // The run's elapsed time (the scene's time when no run is going).
  static float RunTime();

  static std::vector<std::string> ToLines(const ReplayRecording& recording);
  // The recording held by `lines`, or none (with one log line naming `source`).
  static std::shared_ptr<ReplayRecording> FromLines(std::span<const std::string> lines,
                                                    std::string_view source);

  // Writes the recording to its replay path; false (with one log line) when it cannot.
  static bool SaveRecording(const ReplayRecording& recording);
  // Reads a replay file by its data-folder name; none when it is missing or refused.
  static std::shared_ptr<ReplayRecording> LoadRecording(std::string_view dataFileName);
};

}  // namespace vex

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// Files in the persistent data folder, named relative to it ("replays/run.txt"). Failures are
// answered (nullopt / false), never thrown.
//
// Names sometimes come from stored or downloaded text, so every name is checked first: an
// empty or absolute name, one with a NUL or a ".." part, one that names a folder ("a/", "a/."),
// or one that resolves outside the data folder (through a link, say) is refused with a log line
// and nothing is touched. Writes also refuse a link at the file's own name, wherever it points.
class DataFiles {
 public:
  // The full path of `relativeName`, or nullopt when the name is refused.
  static std::optional<std::filesystem::path> PathOf(std::string_view relativeName);

  static bool Exists(std::string_view relativeName);

  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view relativeName);
  // The lines of a text file, split at "\n"; a "\r" before it is dropped too, and a final line
  // end does not start another line.
  static std::optional<std::vector<std::string>> ReadAllLines(std::string_view relativeName);

  // Writes create or overwrite the file, and create missing folders on the way to it.
  static bool WriteAllBytes(std::string_view relativeName, std::span<const std::uint8_t> bytes);
  static bool WriteAllText(std::string_view relativeName, std::string_view text);
  // Every line is followed by "\n". A line holding "\n" itself reads back as several.
  static bool WriteAllLines(std::string_view relativeName, std::span<const std::string> lines);
  // Adds `text` at the end of the file, creating it when missing.
  static bool AppendText(std::string_view relativeName, std::string_view text);

  // Replaces the file's content so that a crash or a reader never sees half of it.
  static bool ReplaceAtomically(std::string_view relativeName, std::span<const std::uint8_t> bytes);
};

}  // namespace vex

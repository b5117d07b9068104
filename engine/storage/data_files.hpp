#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/file_io.hpp"

namespace vex {

// Files in the persistent data folder, named relative to it ("replays/run.txt"). Failures are
// answered (nullopt / false), never thrown.
//
// Names sometimes come from stored or downloaded text, so every name is checked first: an
// empty or absolute name, one with a NUL or a ".." part, one that names a folder ("a/", "a/."),
// or one that resolves outside the data folder (through a link, say) is refused with a log line
// and nothing is touched. The reads and writes then go through FileIo, which refuses links,
// named pipes and devices, and for writes in place files with a second name.
class DataFiles {
 public:
  // The full path of `relativeName`, or nullopt when the name is refused.
  static std::optional<std::filesystem::path> PathOf(std::string_view relativeName);
  // The same as the data folder and a name below it, for FileIo (on any thread).
  static std::optional<FileLocation> LocationOf(std::string_view relativeName);

  static bool Exists(std::string_view relativeName);
  // The size of a regular file; nothing when it is missing or refused.
  static std::optional<std::uintmax_t> SizeOf(std::string_view relativeName);

  // A file larger than `maxBytes` is refused with a log line, and never read into memory.
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(
      std::string_view relativeName, std::size_t maxBytes = FileIo::kNoLimit);
  // The last `maxBytes` of the file.
  static std::optional<std::vector<std::uint8_t>> ReadEnd(std::string_view relativeName,
                                                          std::size_t maxBytes);
  // The lines of a text file, split at "\n"; a "\r" before it is dropped too, and a final line
  // end does not start another line.
  static std::optional<std::vector<std::string>> ReadAllLines(
      std::string_view relativeName, std::size_t maxBytes = FileIo::kNoLimit);
  // Every line followed by "\n", as WriteAllLines writes them.
  static std::string JoinLines(std::span<const std::string> lines);

  // Writes create or overwrite the file, and create missing folders on the way to it.
  static bool WriteAllBytes(std::string_view relativeName, std::span<const std::uint8_t> bytes);
  static bool WriteAllText(std::string_view relativeName, std::string_view text);
  // Every line is followed by "\n". A line holding "\n" itself reads back as several.
  static bool WriteAllLines(std::string_view relativeName, std::span<const std::string> lines);
  // Adds `text` at the end of the file, creating it when missing.
  static bool AppendText(std::string_view relativeName, std::string_view text);

  // Replaces the file's content so that a crash or a reader never sees half of it.
  static bool ReplaceAtomically(std::string_view relativeName, std::span<const std::uint8_t> bytes);
  static bool ReplaceAtomically(std::string_view relativeName, std::string_view text);
  // Renames a file, replacing what held the new name.
  static bool Rename(std::string_view fromName, std::string_view toName);
  // Removes a file; a missing one counts as removed.
  static bool Remove(std::string_view relativeName);
};

}  // namespace vex

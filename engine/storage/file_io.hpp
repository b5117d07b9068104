#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace vex {

// Where a file lives: a folder taken as it stands, and a relative name below it. Every step of
// the name is opened from the folder before it, never through a link, so a folder on the way
// that is swapped for a link (even between a check of the name and the write) cannot lead the
// read or the write out of `folder`.
struct FileLocation {
  std::filesystem::path folder;
  std::filesystem::path name;  // relative; "." steps are skipped, ".." is refused

  // A full path, split into its folder and its file name.
  static FileLocation Of(const std::filesystem::path& file);
  std::filesystem::path FullPath() const { return folder / name; }
};

// Whole-file reads and writes, reporting failure instead of throwing. Callers check names first
// (DataFiles); this class moves bytes, and refuses with one log line what must not be touched: a
// link on the way or at the file's name, anything but a regular file (a named pipe or a device
// would hold the game for good), a file over the caller's size limit, and for a write in place
// a file with more than one name (a hard link would carry the write to the other name). Missing
// parent folders are created for writes. Safe to call from any thread.
class FileIo {
 public:
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  static std::optional<std::vector<std::uint8_t>> ReadAll(const FileLocation& file,
                                                          std::size_t maxBytes = kNoLimit);
  // The last `maxBytes` of the file (all of it when it is shorter).
  static std::optional<std::vector<std::uint8_t>> ReadEnd(const FileLocation& file,
                                                          std::size_t maxBytes);
  // The size of a regular file; nothing when it is missing or cannot be used.
  static std::optional<std::uintmax_t> SizeOf(const FileLocation& file);

  // Creates or truncates the file.
  static bool WriteAll(const FileLocation& file, std::span<const std::uint8_t> bytes);
  // Adds `bytes` at the end of the file, creating it when missing. A write that fails half-way
  // (a full disk) takes its part back, so the file never ends in a torn record.
  static bool Append(const FileLocation& file, std::span<const std::uint8_t> bytes);
  // Writes a temporary file in the same folder, flushes it to disk and renames it over `file`:
  // a reader (or a crash) sees either the old content or the new, never a part of it.
  static bool ReplaceAtomically(const FileLocation& file, std::span<const std::uint8_t> bytes);
  // Gives `from` the name `to` (in the same folder tree), replacing what was there.
  static bool Rename(const FileLocation& from, const FileLocation& to);
  // Removes a file; a missing one counts as removed.
  static bool Remove(const FileLocation& file);

  // Runs before every write opens its file: lets a test change the folders in the middle of a
  // write, as a program racing the game would. Empty by default.
  static void SetBeforeOpenHook(std::function<void()> hook);
};

}  // namespace vex

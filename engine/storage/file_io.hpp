#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace vex {

// Whole-file reads and writes on full paths, reporting failure instead of throwing. Callers
// check names first (DataFiles); this class only moves bytes. Safe to call from any thread.
class FileIo {
 public:
  static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& file);

  // Creates or truncates the file. Missing parent folders are created. Writes never go through
  // a link at the file's own name: such a write fails.
  static bool WriteAll(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
  // Adds `bytes` at the end of the file, creating it (and its folders) when missing.
  static bool Append(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

  // Writes a temporary file in the same folder, flushes it to disk and renames it over `file`:
  // a reader (or a crash) sees either the old content or the new, never a part of it.
  static bool ReplaceAtomically(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes);
};

}  // namespace vex

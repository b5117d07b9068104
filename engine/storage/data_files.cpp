/*
 * Gives access to files by a name relative to the data folder, with one gate in front of the file
 * system. LocationOf checks and resolves a name, and the operations here start from it, directly
 * or through another method. An accepted name becomes a folder plus a path below it, which FileIo
 * then works on. Refusals are logged and come back as an empty optional or false, so to the caller
 * they look like a failed read or write. The text and line methods only convert and pass on to the
 * byte methods.
 */
#include "engine/storage/data_files.hpp"

#include <algorithm>
#include <system_error>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/file_io.hpp"

namespace vex {
namespace {

constexpr std::size_t kLoggedNameLength = 120;

// Returning nullopt_t lets a check log and leave in one return statement, whatever optional type
// the caller gives back.
std::nullopt_t Refuse(std::string_view name, std::string_view reason) {
  // The name may be long or hold any byte: only a bounded, escaped part of it reaches the log.
  const std::string shown(name.substr(0, kLoggedNameLength));
  Log::Warning("Data files: refused the file name {:?} ({})", shown, reason);
  return std::nullopt;
}

// Compares whole path components, not characters: "/data/a" is inside "/data", but "/database/a"
// is not, since "database" differs from "data" as a component. Both paths must already be
// resolved.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const auto [folderEnd, pathAt] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // `path` must go on below the folder: the folder itself is not a file in it.
  return folderEnd == folder.end() && pathAt != path.end();
}

// A view of the same memory, not a copy, so it must not outlive the text.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::filesystem::path> DataFiles::PathOf(std::string_view relativeName) {
  const auto location = LocationOf(relativeName);
  if (!location) return std::nullopt;
  return location->FullPath();
}

std::optional<FileLocation> DataFiles::LocationOf(std::string_view relativeName) {
  if (relativeName.empty()) return Refuse(relativeName, "empty");
  // System calls end a name at the first NUL, so the file opened would not be the one whose name
  // was checked here.
  if (relativeName.find('\0') != std::string_view::npos) return Refuse(relativeName, "holds a NUL");

  const std::filesystem::path relative(relativeName);
  // Has to come before the join below: joining a folder with an absolute path drops the folder and
  // keeps just the absolute path.
  if (relative.has_root_path()) return Refuse(relativeName, "not relative");
  for (const auto& part : relative) {
    // Refused at any position, so "a/../b" is turned down even though it would stay in the folder.
    if (part == "..") return Refuse(relativeName, "climbs out with \"..\"");
  }
  // Checked before anything is made: a write to "a/." must not leave a folder "a" behind.
  const std::filesystem::path last = relative.filename();
  // "a/" has an empty last component and "a/." has ".", so both are caught.
  if (last.empty() || last == ".") return Refuse(relativeName, "names a folder, not a file");

  // Resolving links catches a name that leaves the folder through a symbolic link inside it.
  std::error_code error;
  // The weak form allows the end of a path to be missing, so a file can be named before its first
  // write. The folder is resolved as well, because the comparison below needs both sides free of
  // links.
  const std::filesystem::path folder =
      std::filesystem::weakly_canonical(Application::PersistentDataPath(), error);
  if (error) return Refuse(relativeName, "the data folder cannot be resolved");
  const std::filesystem::path resolved =
      std::filesystem::weakly_canonical(folder / relative, error);
  if (error) return Refuse(relativeName, "cannot be resolved");
  // The result keeps the resolved path: if "link" points to the folder "real" beside it, "link/x"
  // is returned as "real/x".
  if (!IsInside(folder, resolved)) return Refuse(relativeName, "resolves outside the data folder");
  // The reads and writes themselves walk down from the folder without following links: a
  // folder swapped for a link after this check cannot lead them out.
  return FileLocation{folder, resolved.lexically_relative(folder)};
}

bool DataFiles::Exists(std::string_view relativeName) {
  const auto path = PathOf(relativeName);
  std::error_code error;
  // The overload with an error code answers false when the lookup fails, where the other would
  // throw. A refused name also gives false, after its log line.
  return path && std::filesystem::exists(*path, error);
}

std::optional<std::uintmax_t> DataFiles::SizeOf(std::string_view relativeName) {
  const auto location = LocationOf(relativeName);
  return location ? FileIo::SizeOf(*location) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> DataFiles::ReadAllBytes(std::string_view relativeName,
                                                                 std::size_t maxBytes) {
  const auto location = LocationOf(relativeName);
  if (!location) return std::nullopt;
  return FileIo::ReadAll(*location, maxBytes);
}

std::optional<std::vector<std::uint8_t>> DataFiles::ReadEnd(std::string_view relativeName,
                                                            std::size_t maxBytes) {
  const auto location = LocationOf(relativeName);
  if (!location) return std::nullopt;
  return FileIo::ReadEnd(*location, maxBytes);
}

// Nothing means that the file could not be read, while an empty file gives an empty list.
std::optional<std::vector<std::string>> DataFiles::ReadAllLines(std::string_view relativeName,
                                                                std::size_t maxBytes) {
  const auto bytes = ReadAllBytes(relativeName, maxBytes);
  if (!bytes) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());

  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\r\n\nb" gives "a", an empty line and "b". A final newline adds no further line, because
  // start then equals the size and the loop ends.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack a newline; it then runs to the end of the text, and the start
    // computed from it ends the loop.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Copied into a string, as the bytes behind the view are gone when this method returns.
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

bool DataFiles::WriteAllBytes(std::string_view relativeName, std::span<const std::uint8_t> bytes) {
  const auto location = LocationOf(relativeName);
  return location && FileIo::WriteAll(*location, bytes);
}

bool DataFiles::WriteAllText(std::string_view relativeName, std::string_view text) {
  return WriteAllBytes(relativeName, AsBytes(text));
}

// Each line gets a newline, the last one too, so that ReadAllLines gives the same list back. This
// holds as long as no line contains a newline or ends in a carriage return.
std::string DataFiles::JoinLines(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

bool DataFiles::WriteAllLines(std::string_view relativeName, std::span<const std::string> lines) {
  return WriteAllText(relativeName, JoinLines(lines));
}

bool DataFiles::AppendText(std::string_view relativeName, std::string_view text) {
  const auto location = LocationOf(relativeName);
  return location && FileIo::Append(*location, AsBytes(text));
}

bool DataFiles::ReplaceAtomically(std::string_view relativeName,
                                  std::span<const std::uint8_t> bytes) {
  const auto location = LocationOf(relativeName);
  return location && FileIo::ReplaceAtomically(*location, bytes);
}

bool DataFiles::ReplaceAtomically(std::string_view relativeName, std::string_view text) {
  return ReplaceAtomically(relativeName, AsBytes(text));
}

bool DataFiles::Rename(std::string_view fromName, std::string_view toName) {
  const auto from = LocationOf(fromName);
  // The second name is checked only when the first was accepted, so a refused source gives a
  // single log line. It also means that a value in `to` implies one in `from`, and the return line
  // can use both after testing one.
  const auto to = from ? LocationOf(toName) : std::nullopt;
  return to && FileIo::Rename(*from, *to);
}

bool DataFiles::Remove(std::string_view relativeName) {
  const auto location = LocationOf(relativeName);
  return location && FileIo::Remove(*location);
}

}  // namespace vex

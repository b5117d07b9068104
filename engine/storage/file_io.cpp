#include "engine/storage/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"

namespace vex {
namespace {

// Reasons of our own, next to the errno values a failed step answers.
constexpr int kNotRegular = -1;
constexpr int kManyNames = -2;
constexpr int kTooLarge = -3;
constexpr int kClimbsOut = -4;

// Closes a file descriptor with its owner.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
  }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int Get() const { return descriptor_; }
  bool IsValid() const { return descriptor_ >= 0; }
  // Closes now, reporting what close reports (a late write error shows up here).
  bool Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_ = -1;
};

std::function<void()>& BeforeOpenHook() {
  static std::function<void()> hook;
  return hook;
}

// A folder opened step by step, and the name of the file in it; `error` is 0 or why not.
struct OpenedParent {
  FileDescriptor folder;
  std::string leaf;
  int error = 0;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens the folder that holds `file`, from its own folder down, one step at a time and never
// through a link (O_NOFOLLOW on each step). `create` makes missing folders on the way.
OpenedParent OpenParent(const FileLocation& file, bool create) {
  OpenedParent opened;
  if (create) {
    std::error_code error;
    std::filesystem::create_directories(file.folder, error);
  }
  opened.folder = FileDescriptor(::open(file.folder.c_str(), kFolderFlags));
  if (!opened.folder.IsValid()) {
    opened.error = errno;
    return opened;
  }
  const std::filesystem::path parent = file.name.parent_path();
  for (const auto& step : parent) {
    if (step.empty() || step == ".") continue;
    if (step == ".." || step.has_root_path()) {
      opened.error = kClimbsOut;
      return opened;
    }
    int next = ::openat(opened.folder.Get(), step.c_str(), kFolderFlags | O_NOFOLLOW);
    if (next < 0 && errno == ENOENT && create) {
      if (::mkdirat(opened.folder.Get(), step.c_str(), 0755) != 0 && errno != EEXIST) {
        opened.error = errno;
        return opened;
      }
      next = ::openat(opened.folder.Get(), step.c_str(), kFolderFlags | O_NOFOLLOW);
    }
    if (next < 0) {
      // A link on the way answers ELOOP, or ENOTDIR for some file systems: both mean the
      // name does not lead through real folders.
      opened.error = errno == ENOTDIR ? ELOOP : errno;
      return opened;
    }
    opened.folder = FileDescriptor(next);
  }
  opened.leaf = file.name.filename().string();
  if (opened.leaf.empty() || opened.leaf == "." || opened.leaf == "..") opened.error = EISDIR;
  return opened;
}

// Opens the file itself, without following a link and without waiting (a named pipe would
// otherwise hold the open until someone opens its other end), and checks what it is.
FileDescriptor OpenLeaf(const OpenedParent& parent, int flags, bool writesInPlace, int& error) {
  FileDescriptor descriptor(::openat(parent.folder.Get(), parent.leaf.c_str(),
                                     flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (!descriptor.IsValid()) {
    // A pipe with no reader answers ENXIO to a write-only open that does not wait.
    error = errno == ENXIO ? kNotRegular : errno;
    return {};
  }
  struct stat status {};
  if (::fstat(descriptor.Get(), &status) != 0) {
    error = errno;
    return {};
  }
  if (!S_ISREG(status.st_mode)) {
    error = kNotRegular;
    return {};
  }
  if (writesInPlace && status.st_nlink > 1) {
    error = kManyNames;
    return {};
  }
  error = 0;
  return descriptor;
}

bool WriteFully(int descriptor, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) return false;
    if (result == 0) {
      errno = EIO;
      return false;
    }
    written += static_cast<std::size_t>(result);
  }
  return true;
}

// Reads from `offset` to the end of the file (it may have grown since its size was taken), at
// most `maxBytes`. A file still going on past them fails as too large when `refuseMore` is set.
std::optional<std::vector<std::uint8_t>> ReadFrom(int descriptor, off_t offset,
                                                  std::size_t expected, std::size_t maxBytes,
                                                  bool refuseMore, int& error) {
  std::vector<std::uint8_t> bytes(expected);
  std::size_t read = 0;
  for (;;) {
    if (read == bytes.size()) {
      if (read >= maxBytes) {
        char probe = 0;
        if (refuseMore && ::pread(descriptor, &probe, 1, offset + static_cast<off_t>(read)) > 0) {
          error = kTooLarge;
          return std::nullopt;
        }
        break;
      }
      bytes.resize(std::min(maxBytes, bytes.size() + 4096));
    }
    const ssize_t result = ::pread(descriptor, bytes.data() + read, bytes.size() - read,
                                   offset + static_cast<off_t>(read));
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) {
      error = errno;
      return std::nullopt;
    }
    if (result == 0) break;
    read += static_cast<std::size_t>(result);
  }
  bytes.resize(read);
  return bytes;
}

std::string TemporaryName(const std::string& leaf) {
  static std::atomic<unsigned> counter{0};
  return "." + leaf + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

std::string Reason(int error) {
  switch (error) {
    case ELOOP:
      return "it is a link, or lies behind one, and links are never followed";
    case kNotRegular:
      return "it is not a regular file";
    case kManyNames:
      return "it has another name too (a hard link), and is never written through it";
    case kClimbsOut:
      return "its name climbs out of its folder";
    default:
      return std::generic_category().message(error);
  }
}

bool ReportWrite(const FileLocation& file, int error) {
  if (error != 0) {
    Log::Warning("Data files: cannot write {} ({})", file.FullPath().string(), Reason(error));
  }
  return error == 0;
}

// A missing file is an ordinary answer for a reader; everything else is said once here.
void ReportRead(const FileLocation& file, int error, std::size_t maxBytes) {
  if (error == ENOENT) return;
  if (error == kTooLarge) {
    Log::Warning("Data files: refused to read {} (it is larger than {} bytes)",
                 file.FullPath().string(), maxBytes);
  } else {
    Log::Warning("Data files: cannot read {} ({})", file.FullPath().string(), Reason(error));
  }
}

// Opens `file` for reading; `size` gets its size.
FileDescriptor OpenForReading(const FileLocation& file, std::uintmax_t& size, int& error) {
  const OpenedParent parent = OpenParent(file, /*create=*/false);
  if (parent.error != 0) {
    error = parent.error;
    return {};
  }
  FileDescriptor descriptor = OpenLeaf(parent, O_RDONLY, /*writesInPlace=*/false, error);
  struct stat status {};
  if (descriptor.IsValid() && ::fstat(descriptor.Get(), &status) == 0) {
    size = static_cast<std::uintmax_t>(status.st_size);
  }
  return descriptor;
}

std::optional<std::vector<std::uint8_t>> Read(const FileLocation& file, std::size_t maxBytes,
                                              bool keepEnd) {
  int error = 0;
  std::uintmax_t size = 0;
  std::optional<std::vector<std::uint8_t>> bytes;
  FileDescriptor descriptor = OpenForReading(file, size, error);
  if (descriptor.IsValid()) {
    if (size > maxBytes && !keepEnd) {
      error = kTooLarge;
    } else {
      const std::uintmax_t kept = std::min<std::uintmax_t>(size, maxBytes);
      bytes = ReadFrom(descriptor.Get(), static_cast<off_t>(size - kept),
                       static_cast<std::size_t>(kept), keepEnd ? kept : maxBytes,
                       /*refuseMore=*/!keepEnd, error);
    }
  }
  if (!bytes) ReportRead(file, error, maxBytes);
  return bytes;
}

// Opens the file for a write in place: `flags` add to a write-only open that creates it.
FileDescriptor OpenForWriting(const FileLocation& file, int flags, int& error) {
  if (const auto& hook = BeforeOpenHook()) hook();
  const OpenedParent parent = OpenParent(file, /*create=*/true);
  if (parent.error != 0) {
    error = parent.error;
    return {};
  }
  return OpenLeaf(parent, O_WRONLY | O_CREAT | flags, /*writesInPlace=*/true, error);
}

}  // namespace

FileLocation FileLocation::Of(const std::filesystem::path& file) {
  return {file.has_parent_path() ? file.parent_path() : std::filesystem::path("."),
          file.filename()};
}

std::optional<std::vector<std::uint8_t>> FileIo::ReadAll(const FileLocation& file,
                                                         std::size_t maxBytes) {
  return Read(file, maxBytes, /*keepEnd=*/false);
}

std::optional<std::vector<std::uint8_t>> FileIo::ReadEnd(const FileLocation& file,
                                                         std::size_t maxBytes) {
  return Read(file, maxBytes, /*keepEnd=*/true);
}

std::optional<std::uintmax_t> FileIo::SizeOf(const FileLocation& file) {
  int error = 0;
  std::uintmax_t size = 0;
  const FileDescriptor descriptor = OpenForReading(file, size, error);
  if (!descriptor.IsValid()) {
    ReportRead(file, error, kNoLimit);
    return std::nullopt;
  }
  return size;
}

bool FileIo::WriteAll(const FileLocation& file, std::span<const std::uint8_t> bytes) {
  int error = 0;
  // Truncated only once it is known to be ours alone: O_TRUNC would empty a hard-linked file
  // before its names could be counted.
  FileDescriptor descriptor = OpenForWriting(file, 0, error);
  if (descriptor.IsValid()) {
    if (::ftruncate(descriptor.Get(), 0) != 0 || !WriteFully(descriptor.Get(), bytes)) {
      error = errno;
    } else if (!descriptor.Close()) {
      error = errno;
    }
  }
  return ReportWrite(file, error);
}

bool FileIo::Append(const FileLocation& file, std::span<const std::uint8_t> bytes) {
  int error = 0;
  FileDescriptor descriptor = OpenForWriting(file, O_APPEND, error);
  if (descriptor.IsValid()) {
    const off_t end = ::lseek(descriptor.Get(), 0, SEEK_END);
    if (!WriteFully(descriptor.Get(), bytes)) {
      error = errno;
      // What part of the record made it to the disk is taken back.
      if (end >= 0) (void)!::ftruncate(descriptor.Get(), end);
    } else if (!descriptor.Close()) {
      error = errno;
    }
  }
  return ReportWrite(file, error);
}

bool FileIo::ReplaceAtomically(const FileLocation& file, std::span<const std::uint8_t> bytes) {
  if (const auto& hook = BeforeOpenHook()) hook();
  const OpenedParent parent = OpenParent(file, /*create=*/true);
  if (parent.error != 0) return ReportWrite(file, parent.error);
  const std::string temporary = TemporaryName(parent.leaf);
  const int folder = parent.folder.Get();
  int error = 0;
  {
    FileDescriptor descriptor(::openat(folder, temporary.c_str(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!descriptor.IsValid() || !WriteFully(descriptor.Get(), bytes) ||
        ::fsync(descriptor.Get()) != 0 || !descriptor.Close()) {
      error = errno;
    }
  }
  // The rename replaces whatever held the name (a link or a pipe included) with the new file.
  if (error == 0 && ::renameat(folder, temporary.c_str(), folder, parent.leaf.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlinkat(folder, temporary.c_str(), 0);
    return ReportWrite(file, error);
  }
  // Makes the rename durable: the new directory entry is on disk once this returns.
  ::fsync(folder);
  return true;
}

bool FileIo::Rename(const FileLocation& from, const FileLocation& to) {
  const OpenedParent source = OpenParent(from, /*create=*/false);
  const OpenedParent target = OpenParent(to, /*create=*/true);
  int error = source.error != 0 ? source.error : target.error;
  if (error == 0 && ::renameat(source.folder.Get(), source.leaf.c_str(), target.folder.Get(),
                               target.leaf.c_str()) != 0) {
    error = errno;
  }
  return ReportWrite(to, error);
}

bool FileIo::Remove(const FileLocation& file) {
  const OpenedParent parent = OpenParent(file, /*create=*/false);
  int error = parent.error;
  if (error == 0 && ::unlinkat(parent.folder.Get(), parent.leaf.c_str(), 0) != 0) error = errno;
  if (error == ENOENT) error = 0;
  return ReportWrite(file, error);
}

void FileIo::SetBeforeOpenHook(std::function<void()> hook) {
  BeforeOpenHook() = std::move(hook);
}

}  // namespace vex

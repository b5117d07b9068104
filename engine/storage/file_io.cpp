#include "engine/storage/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"

namespace vex {
namespace {

// Closes a file descriptor with its owner.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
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
  int descriptor_;
};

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

// Makes a finished rename durable: the new directory entry is on disk once this returns.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsValid()) ::fsync(directory.Get());
}

std::filesystem::path TemporarySibling(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary.replace_filename("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                             "-" + std::to_string(counter++));
  return temporary;
}

// Every write opens with O_NOFOLLOW: a link planted at the file's own name (even one pointing at
// a file that does not exist yet, which no check of the resolved name can see) makes the open
// fail instead of creating or changing a file somewhere else.
constexpr int kWriteFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;

// Opens `file` with `flags` and writes `bytes`; answers 0 or the errno of the failed step.
int WriteOpened(const std::filesystem::path& file, int flags, std::span<const std::uint8_t> bytes,
                bool sync) {
  FileDescriptor descriptor(::open(file.c_str(), flags, 0644));
  if (!descriptor.IsValid()) return errno;
  if (!WriteFully(descriptor.Get(), bytes)) return errno;
  if (sync && ::fsync(descriptor.Get()) != 0) return errno;
  return descriptor.Close() ? 0 : errno;
}

// Creates or truncates `file` and writes `bytes`.
int WriteNew(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, bool sync) {
  return WriteOpened(file, kWriteFlags | O_TRUNC, bytes, sync);
}

// Missing parent folders are made first; answers 0 or an errno.
int EnsureParentFolder(const std::filesystem::path& file) {
  if (!file.has_parent_path()) return 0;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return error.value();
}

bool ReportWrite(const std::filesystem::path& file, int error) {
  if (error == ELOOP) {
    Log::Warning("Data files: cannot write {} (it is a link, and links are never written through)",
                 file.string());
  } else if (error != 0) {
    Log::Warning("Data files: cannot write {} ({})", file.string(),
                 std::generic_category().message(error));
  }
  return error == 0;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FileIo::ReadAll(const std::filesystem::path& file) {
  FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor.IsValid()) return std::nullopt;
  struct stat status {};
  if (::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t read = 0;
  for (;;) {
    // The size is only a first guess: a file that grows while it is read is read to its end.
    if (read == bytes.size()) bytes.resize(bytes.size() + 4096);
    const ssize_t result = ::read(descriptor.Get(), bytes.data() + read, bytes.size() - read);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) return std::nullopt;
    if (result == 0) break;
    read += static_cast<std::size_t>(result);
  }
  bytes.resize(read);
  return bytes;
}

bool FileIo::WriteAll(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  int error = EnsureParentFolder(file);
  if (error == 0) error = WriteNew(file, bytes, false);
  return ReportWrite(file, error);
}

bool FileIo::Append(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  int error = EnsureParentFolder(file);
  if (error == 0) error = WriteOpened(file, kWriteFlags | O_APPEND, bytes, false);
  return ReportWrite(file, error);
}

bool FileIo::ReplaceAtomically(const std::filesystem::path& file,
                               std::span<const std::uint8_t> bytes) {
  int error = EnsureParentFolder(file);
  if (error != 0) return ReportWrite(file, error);
  const std::filesystem::path temporary = TemporarySibling(file);
  error = WriteNew(temporary, bytes, true);
  if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return ReportWrite(file, error);
  }
  SyncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
  return true;
}

}  // namespace vex

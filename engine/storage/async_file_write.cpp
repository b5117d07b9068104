/*
 * Resolves the target on the calling thread, then makes the bytes and replaces the file on a
 * worker; both outcomes finish through End.
 */
#include "engine/storage/async_file_write.hpp"

#include "engine/storage/data_files.hpp"
#include "engine/storage/file_io.hpp"

namespace vex {

AsyncFileWrite::AsyncFileWrite(std::string_view relativeName, std::vector<std::uint8_t> bytes,
                               EndedCallback onEnded)
    : AsyncFileWrite(
          relativeName, [bytes = std::move(bytes)] { return std::optional(bytes); },
          std::move(onEnded)) {}

AsyncFileWrite::AsyncFileWrite(std::string_view relativeName, Producer produce,
                               EndedCallback onEnded) {
  // Resolved here: the data folder setting belongs to the main thread.
  const auto location = DataFiles::LocationOf(relativeName);
  if (!location) {
    // No worker is started here, so the object is already done when the constructor returns.
    End(false, onEnded);
    return;
  }
  worker_ = std::jthread(
      [this, file = *location, produce = std::move(produce), onEnded = std::move(onEnded)] {
        const std::optional<std::vector<std::uint8_t>> bytes = produce();
        // When the producer gives nothing, the replace is skipped and a file already there stays
        // as it was.
        End(bytes && FileIo::ReplaceAtomically(file, *bytes), onEnded);
      });
}

void AsyncFileWrite::End(bool succeeded, const EndedCallback& onEnded) {
  // The callback runs before done_ is set, so it must not call Wait, which would block forever.
  // succeeded_ is stored before done_, so whoever sees done also sees the final result.
  if (onEnded) onEnded(succeeded);
  succeeded_.store(succeeded, std::memory_order_release);
  done_.store(true, std::memory_order_release);
  done_.notify_all();
}

}  // namespace vex

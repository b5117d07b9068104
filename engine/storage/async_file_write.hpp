#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace vex {

// One file of the data folder written on a worker thread, so a large write (a downloaded
// picture) does not stall a frame. The bytes are copied in; the name is checked on the calling
// thread. The file is replaced atomically, so the main thread reading it meanwhile sees the old
// content or the new, never half of it.
//
// Poll `IsDone` (and then `Succeeded`) from any thread, or pass `onEnded`, which runs on the
// worker thread once the write has ended (so it should only set atomics). Destroying the object
// waits for the write to end.
class AsyncFileWrite {
 public:
  using EndedCallback = std::function<void(bool succeeded)>;
  // Makes the bytes on the worker (a picture's encoding, say); nothing fails the write.
  using Producer = std::function<std::optional<std::vector<std::uint8_t>>()>;

  // A refused name ends the write at once, unsuccessful (`onEnded` then runs on this thread).
  AsyncFileWrite(std::string_view relativeName, std::vector<std::uint8_t> bytes,
                 EndedCallback onEnded = {});
  AsyncFileWrite(std::string_view relativeName, Producer produce, EndedCallback onEnded = {});
  AsyncFileWrite(const AsyncFileWrite&) = delete;
  AsyncFileWrite& operator=(const AsyncFileWrite&) = delete;
  ~AsyncFileWrite() = default;

  // True once the write has ended, whether it succeeded or not.
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Meaningful once IsDone: whether the file now holds the bytes.
  bool Succeeded() const { return succeeded_.load(std::memory_order_acquire); }
  // Blocks until the write has ended.
  void Wait() { done_.wait(false, std::memory_order_acquire); }

 private:
  void End(bool succeeded, const EndedCallback& onEnded);

  std::atomic<bool> done_{false};
  std::atomic<bool> succeeded_{false};
  std::jthread worker_;  // last: it joins before the flags it writes are destroyed
};

}  // namespace vex

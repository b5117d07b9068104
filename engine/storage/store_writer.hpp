#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage/stored_value.hpp"

namespace vex {

class PrefsDatabase;

// The changes of one or more frames, in the order they were made: written to the file as one
// transaction. A batch keeps its texts' buffers when cleared, so a store that changes the same
// keys every frame refills it without allocating.
class StoreBatch {
 public:
  struct Change {
    std::string key;
    StoredValue value;
    bool present = true;  // false: the key was deleted
  };

  void AddPut(std::string_view key, const StoredValue& value);
  void AddDelete(std::string_view key);
  // Everything stored before is removed; changes added earlier to this batch are dropped.
  void AddDeleteAll();
  // Takes in `later`'s changes as made after this batch's own: a key already in the batch gets
  // the later change in place, so merging frame after frame keeps one change per key.
  void Merge(const StoreBatch& later);
  void Clear();

  bool IsEmpty() const { return count_ == 0 && !deleteAll_; }
  bool DeletesAll() const { return deleteAll_; }
  std::size_t Size() const { return count_; }
  const Change& operator[](std::size_t index) const { return changes_[index]; }

 private:
  Change& NextSlot();
  Change& SlotOf(std::string_view key);

  // Only the first `count_` are in use; the rest keep their buffers for the next frames.
  std::vector<Change> changes_;
  std::size_t count_ = 0;
  bool deleteAll_ = false;
};

// The one thread that writes the store's file: the frame hands over a batch of copied changes
// and goes on at once, while the writer commits the batches in the order they came, one
// transaction each. It takes one batch while it writes another; until it takes it, the owner
// keeps newer changes for a later hand-over. A batch that could not be written is kept, ahead
// of anything newer, and tried again with the next hand-over.
//
// Waking a sleeping thread costs the frame more than the hand-over itself, so the frame does not
// wake the writer while it is looking for work: after each batch it looks a few times a frame
// for a second, and only then sleeps until it is woken. Waiting calls always wake it.
//
// The writer uses the database only between the first hand-over and its destruction; the owner
// must not touch it meanwhile. Every call comes from the owner's (the main) thread.
class StoreWriter {
 public:
  explicit StoreWriter(PrefsDatabase& database);
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;
  // Writes what was handed over, then ends the thread.
  ~StoreWriter();

  // Whether a hand-over now would not wait (the writer took the last batch).
  bool CanTakeBatch() const;
  // Takes `batch`'s changes (leaving it empty, with the buffers of an earlier batch); waits first
  // while the last batch was not taken. `urgent` wakes the writer at once, for a caller that
  // is about to wait for it. An empty batch only asks the writer to retry what failed before.
  void HandOver(StoreBatch& batch, bool urgent);
  // Blocks until everything handed over was tried. Answers whether all of it is in the file.
  bool Wait();
  // Whether changes handed over are not in the file yet (still queued, being written or failed).
  bool HasUnwritten() const;

  // Whether the last finished try failed, and the database's error then (a copy, so asked for
  // only to report it).
  bool LastTryFailed() const;
  std::string LastError();

 private:
  void Run();
  // With `lock` held: returns once a batch is in the inbox or the writer is to stop.
  void WaitForWork(std::unique_lock<std::mutex>& lock);

  PrefsDatabase& database_;
  std::mutex mutex_;
  std::condition_variable workArrived_;
  std::condition_variable progressMade_;  // a batch was taken or tried
  StoreBatch inbox_;  // guarded by `mutex_`: handed over, not taken by the writer yet
  // Changed under `mutex_`, read without it, so that the frame's questions never contend with
  // the writer for the lock.
  std::atomic<bool> inboxFull_{false};
  std::atomic<std::uint64_t> handedOver_{0};  // hand-overs so far
  std::atomic<std::uint64_t> tried_{0};       // the hand-overs the writer has tried
  std::atomic<bool> failed_{false};  // the last try failed; `writing_` still holds its changes
  std::string error_;                // guarded by `mutex_`
  bool stopping_ = false;            // guarded by `mutex_`
  bool asleep_ = false;              // guarded by `mutex_`: only a notification wakes the writer
  // The writer's own: the batch just taken, and the changes of the transaction being written
  // (or failed).
  StoreBatch taken_;
  StoreBatch writing_;
  std::jthread thread_;  // last: started when everything it uses exists
};

}  // namespace vex

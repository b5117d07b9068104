#pragma once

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
  // Takes `batch`'s changes (leaving it empty, with the buffers of an earlier batch) and wakes
  // the writer; waits first while the last batch was not taken. An empty batch only asks the
  // writer to retry what failed before.
  void HandOver(StoreBatch& batch);
  // Blocks until everything handed over was tried. Answers whether all of it is in the file.
  bool Wait();
  // Whether changes handed over are not in the file yet (still queued, being written or failed).
  bool HasUnwritten() const;

  // Whether the last finished try failed, and the database's error then (a copy, so asked for
  // only to report it).
  bool LastTryFailed() const;
  std::string LastError() const;

 private:
  void Run();

  PrefsDatabase& database_;
  mutable std::mutex mutex_;
  std::condition_variable workArrived_;
  std::condition_variable progressMade_;  // a batch was taken or tried
  // Guarded by `mutex_`:
  StoreBatch inbox_;  // handed over, not taken by the writer yet
  bool inboxFull_ = false;
  std::uint64_t handedOver_ = 0;  // hand-overs so far
  std::uint64_t tried_ = 0;       // the hand-overs the writer has tried
  bool failed_ = false;           // the last try failed; `writing_` still holds its changes
  std::string error_;
  bool stopping_ = false;
  // The writer's own: the batch just taken, and the changes of the transaction being written
  // (or failed).
  StoreBatch taken_;
  StoreBatch writing_;
  std::jthread thread_;  // last: started when everything it uses exists
};

}  // namespace vex

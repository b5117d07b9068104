#include "engine/storage/store_writer.hpp"

#include <chrono>
#include <utility>

#include "engine/storage/prefs_database.hpp"

namespace vex {

void StoreBatch::AddPut(std::string_view key, const StoredValue& value) {
  Change& change = NextSlot();
  change.key.assign(key);
  change.value = value;  // a text of the same type reuses the slot's buffer
  change.present = true;
}

void StoreBatch::AddDelete(std::string_view key) {
  Change& change = NextSlot();
  change.key.assign(key);
  change.present = false;
}

void StoreBatch::AddDeleteAll() {
  count_ = 0;
  deleteAll_ = true;
}

void StoreBatch::Merge(const StoreBatch& later) {
  if (later.deleteAll_) AddDeleteAll();
  for (std::size_t i = 0; i < later.count_; ++i) {
    const Change& change = later.changes_[i];
    Change& slot = SlotOf(change.key);
    slot.present = change.present;
    if (change.present) slot.value = change.value;
  }
}

void StoreBatch::Clear() {
  count_ = 0;
  deleteAll_ = false;
}

StoreBatch::Change& StoreBatch::NextSlot() {
  if (count_ == changes_.size()) changes_.emplace_back();
  return changes_[count_++];
}

StoreBatch::Change& StoreBatch::SlotOf(std::string_view key) {
  // A linear search: merging only happens while writes fail, over one frame's changes.
  for (std::size_t i = 0; i < count_; ++i) {
    if (changes_[i].key == key) return changes_[i];
  }
  Change& change = NextSlot();
  change.key.assign(key);
  return change;
}

namespace {

// How often the writer looks for a batch after the last one, and for how long before it sleeps:
// a commit is started within a frame or so, and an idle game does not keep the thread waking.
constexpr auto kLookInterval = std::chrono::milliseconds(8);
constexpr int kLooksBeforeSleeping = 125;

// One transaction; a failed step rolls back the whole batch.
bool WriteBatch(PrefsDatabase& database, const StoreBatch& batch) {
  bool written = database.Begin();
  if (written && batch.DeletesAll()) written = database.DeleteAll();
  for (std::size_t i = 0; written && i < batch.Size(); ++i) {
    const StoreBatch::Change& change = batch[i];
    written = change.present ? database.Put(change.key, change.value) : database.Delete(change.key);
  }
  written = written && database.Commit();
  if (!written) database.Rollback();
  return written;
}

}  // namespace

StoreWriter::StoreWriter(PrefsDatabase& database)
    : database_(database), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workArrived_.notify_one();
  // `thread_` joins when it is destroyed, before anything it uses.
}

bool StoreWriter::CanTakeBatch() const {
  return !inboxFull_;
}

void StoreWriter::HandOver(StoreBatch& batch, bool urgent) {
  bool wake = urgent;
  {
    std::unique_lock lock(mutex_);
    if (inboxFull_) {
      workArrived_.notify_one();
      progressMade_.wait(lock, [this] { return !inboxFull_; });
    }
    std::swap(inbox_, batch);
    inboxFull_ = true;
    ++handedOver_;
    wake = wake || asleep_;
  }
  batch.Clear();
  if (wake) workArrived_.notify_one();
}

bool StoreWriter::Wait() {
  std::unique_lock lock(mutex_);
  if (tried_ != handedOver_) workArrived_.notify_one();  // it may be between two looks
  progressMade_.wait(lock, [this] { return tried_ == handedOver_; });
  return !failed_;
}

bool StoreWriter::HasUnwritten() const {
  return tried_ != handedOver_ || failed_;
}

bool StoreWriter::LastTryFailed() const {
  return failed_;
}

std::string StoreWriter::LastError() {
  const std::lock_guard lock(mutex_);
  return error_;
}

void StoreWriter::WaitForWork(std::unique_lock<std::mutex>& lock) {
  const auto hasWork = [this] { return stopping_ || inboxFull_; };
  for (int look = 0; look < kLooksBeforeSleeping; ++look) {
    if (workArrived_.wait_for(lock, kLookInterval, hasWork)) return;
  }
  asleep_ = true;
  workArrived_.wait(lock, hasWork);
  asleep_ = false;
}

void StoreWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    WaitForWork(lock);
    // Stopping still writes what was handed over first.
    if (!inboxFull_) return;
    std::swap(taken_, inbox_);
    inboxFull_ = false;
    const std::uint64_t upTo = handedOver_;
    progressMade_.notify_all();
    lock.unlock();

    if (writing_.IsEmpty()) {
      std::swap(writing_, taken_);
    } else {
      writing_.Merge(taken_);  // behind the changes that failed before
      taken_.Clear();
    }
    const bool written = WriteBatch(database_, writing_);
    std::string error = written ? std::string() : std::string(database_.LastError());
    if (written) writing_.Clear();

    lock.lock();
    failed_ = !written;
    error_ = std::move(error);
    tried_ = upTo;
    progressMade_.notify_all();
  }
}

}  // namespace vex

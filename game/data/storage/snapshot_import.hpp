#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/storage/progress_snapshot.hpp"
#include "game/data/storage/value_store.hpp"

namespace vex {

// Reads a parsed snapshot in two steps so that an import applies all of it or nothing: every
// importer first takes the records it needs (noting what is missing or of the wrong kind) and
// queues the writes it would make; `Apply` runs the writes only when nothing was wrong.
class SnapshotImport {
 public:
  explicit SnapshotImport(const ProgressSnapshot& snapshot) : snapshot_(snapshot) {}

  // The record's value; a missing record, one of another kind or a text the store cannot hold
  // spoils the import.
  template <class T>
  std::optional<T> Required(const std::string& key) {
    return Take<T>(key, true);
  }
  // The record's value, or nothing when there is no record; one of another kind spoils the
  // import all the same.
  template <class T>
  std::optional<T> Optional(const std::string& key) {
    return Take<T>(key, false);
  }
  bool Has(const std::string& key) const { return snapshot_.Has(key); }

  void Then(std::function<void()> write) { writes_.push_back(std::move(write)); }

  bool Failed() const { return !failure_.empty(); }
  // The first thing that spoilt the import, for the log.
  const std::string& Failure() const { return failure_; }

  // Runs the queued writes unless the import was spoilt; answers whether it ran them.
  bool Apply();

 private:
  template <class T>
  std::optional<T> Take(const std::string& key, bool required) {
    const SnapshotValue* value = snapshot_.Get(key);
    if (!value) {
      if (required) Spoil(key);
      return std::nullopt;
    }
    const T* typed = std::get_if<T>(value);
    if constexpr (std::is_same_v<T, std::string>) {
      // Its setter would drop it after the other values were written.
      if (typed && !ValueStore::CanStoreText(*typed)) typed = nullptr;
    }
    if (typed) return *typed;
    Spoil(key);
    return std::nullopt;
  }
  void Spoil(const std::string& key) {
    if (failure_.empty()) failure_ = key;
  }

  const ProgressSnapshot& snapshot_;
  std::vector<std::function<void()>> writes_;
  std::string failure_;
};

}  // namespace vex

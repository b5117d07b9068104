#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace vex {

// One value of a snapshot record. The alternatives are the record kinds: integer, float, flag,
// long and text.
using SnapshotValue = std::variant<int, float, bool, std::int64_t, std::string>;

// The whole stored progress as one block of bytes: a flat list of typed records
// "key@value%tag;" written as 16-bit code units, low byte first. Exporters add records one by
// one; importers look them up by key after one parse.
class ProgressSnapshot {
 public:
  using Bytes = std::vector<std::uint8_t>;

  void Clear();
  // Appends one record. A key or value text holding a separator cannot be written: the record is
  // left out with a warning.
  void Add(const std::string& key, const SnapshotValue& value);
  // The byte form of the records added so far; empties the snapshot.
  Bytes ToBytes();

  // Replaces the contents with the records of `bytes`. Answers false, holding nothing, when the
  // bytes are no text at all (odd length, broken code units). Records that are misshapen, carry
  // an unknown tag or a value that does not read as its tag's kind are logged, counted and left
  // out; of two records with one key the first wins.
  bool Parse(const Bytes& bytes);
  // Records the last Parse left out as damaged. A record whose value does not read refuses the
  // whole import: `PlayerProgress::ImportAll` applies nothing while this is not zero, even when
  // the damaged record is one the import could do without (a text, or one it never reads).
  std::size_t DamagedRecordCount() const { return damagedRecords_; }

  const SnapshotValue* Get(const std::string& key) const;
  bool Has(const std::string& key) const { return values_.contains(key); }
  std::size_t RecordCount() const { return values_.size(); }

 private:
  void ParseRecord(const std::string& record);

  std::string text_;
  std::map<std::string, SnapshotValue> values_;
  std::size_t damagedRecords_ = 0;
};

}  // namespace vex

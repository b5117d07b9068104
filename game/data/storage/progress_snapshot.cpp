/*
 * Turns typed values into one text of records and back. Writing appends to `text_`, which
 * `ToBytes` encodes as UTF-16 before emptying the object. Reading decodes the bytes into `text_`,
 * cuts it at the terminators and fills `values_`, where lookups go. Added records are therefore
 * not visible to `Get` until their bytes have been parsed.
 */
#include "game/data/storage/progress_snapshot.hpp"

#include <array>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "engine/storage/text_encoding.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

namespace {

// These three characters are repeated as literals in `HoldsSeparator` and, without the terminator,
// in `ParseRecord`; they have to be changed together.
constexpr char kFirstSeparator = '@';
constexpr char kSecondSeparator = '%';
constexpr char kTerminator = ';';
// The words of a flag's value; reading ignores their case.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

bool HoldsSeparator(const std::string& text) {
  return text.find_first_of("@%;") != std::string::npos;
}

// A value as text, with the text table key of its tag; the tag itself is looked up when the record
// is written.
struct ValueText {
  std::string text;
  std::string_view tagKey;
};

ValueText TextOf(const SnapshotValue& value) {
  // One overload for each alternative of the variant, so each kind gets its own tag. An int 5 and
  // a long 5 have the same text and differ in the tag alone.
  struct Visitor {
    ValueText operator()(int v) const { return {FormatInt(v), DataTexts::kTagInt}; }
    ValueText operator()(float v) const { return {FormatFloat(v), DataTexts::kTagFloat}; }
    ValueText operator()(bool v) const {
      return {std::string(v ? kTrue : kFalse), DataTexts::kTagFlag};
    }
    ValueText operator()(std::int64_t v) const { return {FormatInt(v), DataTexts::kTagLong}; }
    ValueText operator()(const std::string& v) const { return {v, DataTexts::kTagText}; }
  };
  return std::visit(Visitor{}, value);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Lowers only A to Z, whatever the locale, which is enough for the two flag words.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<bool> ParseFlag(std::string_view text) {
  if (EqualsIgnoringCase(text, kTrue)) return true;
  if (EqualsIgnoringCase(text, kFalse)) return false;
  return std::nullopt;
}

// Reads the value text as the kind its tag names; nothing when it does not read.
std::optional<SnapshotValue> ValueOf(const std::string& text, const std::string& tag) {
  // Text is taken as it stands and cannot fail. The other kinds fall through to the empty result
  // when parsing fails, and so does an unknown tag.
  if (tag == Texts::Get(DataTexts::kTagText)) return SnapshotValue(text);
  if (tag == Texts::Get(DataTexts::kTagInt)) {
    if (auto v = ParseInt(text)) return SnapshotValue(*v);
  } else if (tag == Texts::Get(DataTexts::kTagFloat)) {
    if (auto v = ParseFloat(text)) return SnapshotValue(*v);
  } else if (tag == Texts::Get(DataTexts::kTagFlag)) {
    if (auto v = ParseFlag(text)) return SnapshotValue(*v);
  } else if (tag == Texts::Get(DataTexts::kTagLong)) {
    if (auto v = ParseInt64(text)) return SnapshotValue(*v);
  }
  return std::nullopt;
}

}  // namespace

void ProgressSnapshot::Clear() {
  text_.clear();
  values_.clear();
  damagedRecords_ = 0;
}

void ProgressSnapshot::Add(const std::string& key, const SnapshotValue& value) {
  ValueText valueText = TextOf(value);
  // The format has no escapes, so a separator inside a field would change the record's shape: the
  // key "a@b" would read back as four fields instead of three.
  if (HoldsSeparator(key) || HoldsSeparator(valueText.text)) {
    Log::Warning("{}{}", Texts::Get(DataTexts::kSnapshotUnwritable), key);
    return;
  }
  text_ += key;
  text_ += kFirstSeparator;
  text_ += valueText.text;
  text_ += kSecondSeparator;
  text_ += Texts::Get(valueText.tagKey);
  text_ += kTerminator;
}

ProgressSnapshot::Bytes ProgressSnapshot::ToBytes() {
  Bytes bytes = TextEncoding::ToUtf16LeBytes(TextEncoding::Utf8ToUtf16(text_));
  Clear();
  return bytes;
}

bool ProgressSnapshot::Parse(const Bytes& bytes) {
  Clear();
  // Each code unit takes two bytes. The contents are already cleared here, so a refusal leaves the
  // snapshot empty.
  if (bytes.size() % 2 != 0) return false;
  const std::u16string units = TextEncoding::FromUtf16LeBytes(bytes);
  std::string text = TextEncoding::Utf16ToUtf8(units);
  // A lone surrogate comes back as a replacement character: such bytes were not made by us.
  if (TextEncoding::Utf8ToUtf16(text) != units) return false;
  text_ = std::move(text);

  std::size_t start = 0;
  // The end of the text also ends a record, so the last terminator may be missing: "a;b" gives "a"
  // and "b". Empty pieces, such as the one after a final terminator, are skipped and not counted
  // as damaged. The loop ends because `start` moves past the size.
  while (start <= text_.size()) {
    std::size_t end = text_.find(kTerminator, start);
    if (end == std::string::npos) end = text_.size();
    if (end > start) ParseRecord(text_.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

void ProgressSnapshot::ParseRecord(const std::string& record) {
  std::array<std::string, 3> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = record.find_first_of("@%", start);
    // For the last field `end` is npos, and `substr` cuts the huge length down to the rest of the
    // record. Fields beyond the third are counted but not kept, so the shape test below can refuse
    // them.
    if (count < fields.size()) fields[count] = record.substr(start, end - start);
    ++count;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (count != fields.size()) {
    Log::Warning("{}{}", Texts::Get(DataTexts::kSnapshotBadShape), record);
    ++damagedRecords_;
    return;
  }
  // Tested before the value is read, so a repeated key is dropped without a warning and without
  // counting as damaged, even if its value is unreadable.
  if (values_.contains(fields[0])) return;
  std::optional<SnapshotValue> value = ValueOf(fields[1], fields[2]);
  if (!value) {
    Log::Warning("{}{}{}{}", Texts::Get(DataTexts::kSnapshotBadValue), record,
                 Texts::Get(DataTexts::kSnapshotJoin), fields[2]);
    ++damagedRecords_;
    return;
  }
  values_.emplace(fields[0], std::move(*value));
}

const SnapshotValue* ProgressSnapshot::Get(const std::string& key) const {
  const auto found = values_.find(key);
  // The pointer leads into `values_` and holds until the snapshot is cleared, which `Parse` and
  // `ToBytes` also do.
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace vex

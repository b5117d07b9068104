/*
 * Checks the byte form of a progress snapshot: records written as key@value%kind; in UTF-16, low
 * byte first. Add collects records, ToBytes turns them into bytes and empties the snapshot, and
 * Parse replaces the content with what it reads. A damaged record costs only itself, while bytes
 * that are not valid UTF-16 make the whole Parse fail.
 */
#include "game/data/storage/progress_snapshot.hpp"

#include <gtest/gtest.h>

#include "engine/storage/text_encoding.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using ProgressSnapshotTest = testing::DataTest;

// Lets a test write records by hand, including ones that Add would not produce.
ProgressSnapshot::Bytes BytesOf(std::string_view text) {
  return TextEncoding::ToUtf16LeBytes(TextEncoding::Utf8ToUtf16(text));
}

TEST_F(ProgressSnapshotTest, RecordsReadBackAsTheirKinds) {
  ProgressSnapshot snapshot;
  snapshot.Add("i", -3);
  snapshot.Add("f", 0.1f);
  snapshot.Add("b", true);
  // Too large for a 32-bit int, so it needs the 64-bit kind to come back whole.
  snapshot.Add("l", std::int64_t{9999999999});
  snapshot.Add("t", std::string("Vex \xc3\xa9"));
  snapshot.Add("empty", std::string());
  const ProgressSnapshot::Bytes bytes = snapshot.ToBytes();
  // The snapshot is empty after ToBytes, so the values read below can only come from the bytes.
  EXPECT_EQ(snapshot.RecordCount(), 0u);

  ASSERT_TRUE(snapshot.Parse(bytes));
  // std::get throws if the variant holds another type, so these lines check the kind as well as
  // the value.
  EXPECT_EQ(std::get<int>(*snapshot.Get("i")), -3);
  EXPECT_EQ(std::get<float>(*snapshot.Get("f")), 0.1f);
  EXPECT_TRUE(std::get<bool>(*snapshot.Get("b")));
  EXPECT_EQ(std::get<std::int64_t>(*snapshot.Get("l")), 9999999999);
  EXPECT_EQ(std::get<std::string>(*snapshot.Get("t")), "Vex \xc3\xa9");
  EXPECT_EQ(std::get<std::string>(*snapshot.Get("empty")), "");
  EXPECT_EQ(snapshot.Get("missing"), nullptr);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(ProgressSnapshotTest, ByteFormIsUtf16LowByteFirst) {
  ProgressSnapshot snapshot;
  snapshot.Add("k", 1);
  const ProgressSnapshot::Bytes bytes = snapshot.ToBytes();
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes[0], 'k');
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], '@');
}

// The characters @, % and ; mark the parts of a record and are not escaped, so a key or text with
// one of them is refused with a warning. Only "d" remains.
TEST_F(ProgressSnapshotTest, TextHoldingASeparatorIsLeftOut) {
  ProgressSnapshot snapshot;
  snapshot.Add("a", std::string("x;y"));
  snapshot.Add("b@", 1);
  snapshot.Add("c", std::string("50%"));
  snapshot.Add("d", 4);
  ASSERT_TRUE(snapshot.Parse(snapshot.ToBytes()));
  EXPECT_EQ(snapshot.RecordCount(), 1u);
  EXPECT_EQ(WarningsContaining("separator"), 3);
}

TEST_F(ProgressSnapshotTest, BadRecordsAreSkippedAndTheFirstOfAKeyWins) {
  ProgressSnapshot snapshot;
  // The empty record and the second "a" are passed over silently. Four are damaged: "shape" has no
  // kind, "tag" an unknown one, "value" is no integer and "flag" no boolean. "TRUE" counts, so
  // case does not matter. Parse still returns true.
  ASSERT_TRUE(
      snapshot.Parse(BytesOf("a@1%i;;a@2%i;shape@1;tag@1%q;value@x1%i;flag@yes%b;ok@TRUE%b;")));
  EXPECT_EQ(std::get<int>(*snapshot.Get("a")), 1);
  EXPECT_TRUE(std::get<bool>(*snapshot.Get("ok")));
  for (const char* key : {"shape", "tag", "value", "flag"}) EXPECT_EQ(snapshot.Get(key), nullptr);
  EXPECT_EQ(Warnings().size(), 4u);
  EXPECT_EQ(snapshot.DamagedRecordCount(), 4u);  // a second record of a key is no damage
  ASSERT_TRUE(snapshot.Parse(BytesOf("a@1%i;")));
  EXPECT_EQ(snapshot.DamagedRecordCount(), 0u);
}

TEST_F(ProgressSnapshotTest, BytesThatAreNoTextHoldNothing) {
  ProgressSnapshot snapshot;
  // Puts a record in first, so the failed parse below can be seen to clear it.
  ASSERT_TRUE(snapshot.Parse(BytesOf("a@1%i;")));
  ProgressSnapshot::Bytes odd = BytesOf("a@1%i;");
  // Six characters take 12 bytes, and the 11 left cannot be split into 16-bit units.
  odd.pop_back();
  EXPECT_FALSE(snapshot.Parse(odd));
  EXPECT_EQ(snapshot.RecordCount(), 0u);
  // The first unit is 0xD800, half of a surrogate pair, but an ordinary letter follows it.
  const ProgressSnapshot::Bytes loneSurrogate{0x00, 0xD8, 'a', 0};
  EXPECT_FALSE(snapshot.Parse(loneSurrogate));
  // No bytes at all are a valid, empty snapshot.
  EXPECT_TRUE(snapshot.Parse({}));
  EXPECT_EQ(snapshot.RecordCount(), 0u);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace vex

/*
 * Checks the typed value store, which keeps numbers and texts in the key-value store in enciphered
 * form. Setters return whether the value was written, and getters take a default for values that
 * are missing or unreadable. Values are also cached in memory by type, so tests call Relaunch()
 * where a read has to come from the stored form.
 */
#include "game/data/storage/value_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/storage/key_value_store.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using ValueStoreTest = testing::DataTest;

TEST_F(ValueStoreTest, NumbersAndTextsRoundTripAcrossARelaunch) {
  // Values that are easily lost in text: one without an exact decimal form, negative zero, a tiny
  // and a huge one, and the smallest denormal.
  const float floats[] = {0.1f,       -0.f,          1e-7f,
                          123456.79f, 3.4028235e38f, std::numeric_limits<float>::denorm_min()};
  // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be a
  // plain int literal.
  ASSERT_TRUE(ValueStore::SetInt("i", -2147483647 - 1));
  ASSERT_TRUE(ValueStore::SetLong("l", -9223372036854775807LL));
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(ValueStore::SetFloat("f" + std::to_string(i), floats[i]));
  ASSERT_TRUE(ValueStore::SetText("t", "Vex Prime"));
  Relaunch();
  // The default, 7, differs from the stored values, so a failed read cannot pass unnoticed.
  EXPECT_EQ(ValueStore::GetInt("i", 7), -2147483647 - 1);
  EXPECT_EQ(ValueStore::GetLong("l", 7), -9223372036854775807LL);
  for (int i = 0; i < 6; ++i) {
    const float read = ValueStore::GetFloat("f" + std::to_string(i), 7);
    EXPECT_EQ(read, floats[i]) << i;
    // Negative zero equals zero in a comparison, so only the sign bit shows that the sign
    // survived.
    EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
  }
  EXPECT_EQ(ValueStore::GetText("t", "x"), "Vex Prime");
}

TEST_F(ValueStoreTest, StoredFormShowsNoReadableValue) {
  ValueStore::SetInt("coins", 123456);
  ValueStore::SetFloat("level", 0.25f);
  const std::string coins = KeyValueStore::Instance().GetString("coins");
  // Without this check an empty string would satisfy the search below.
  EXPECT_FALSE(coins.empty());
  EXPECT_EQ(coins.find("123456"), std::string::npos);
  EXPECT_EQ(KeyValueStore::Instance().GetString("level").find("0.25"), std::string::npos);
}

TEST_F(ValueStoreTest, StoredFormsOfKnownValues) {
  // The same answers as the cipher's own table: the key-value store holds exactly the symbols,
  // and symbols written there by an earlier version of the game read back as the value.
  ValueStore::SetInt("coins", 1000);
  ValueStore::SetInt("debt", -1);
  // Two symbols for each character: four digits give eight, and "-1" gives four.
  EXPECT_EQ(KeyValueStore::Instance().GetString("coins"), "Lv6jDMXt");
  EXPECT_EQ(KeyValueStore::Instance().GetString("debt"), "3U6d");

  // Written past the value store, straight into the key-value store, so the reads after the
  // relaunch have to decode them.
  KeyValueStore::Instance().SetString("zero", "Ll");
  KeyValueStore::Instance().SetString("car", "QVwNQVbtD1TkQgAt");
  Relaunch();
  EXPECT_EQ(ValueStore::GetInt("zero", 5), 0);
  EXPECT_EQ(ValueStore::GetText("car", "none"), "Vex Road");
}

// Whatever the reason a value cannot be read, the caller gets its own default and no error: an
// absent key, text that was never encoded, foreign symbols, an entry of another type, or text that
// is no number.
TEST_F(ValueStoreTest, MissingOrGarbledValuesReadAsTheDefault) {
  KeyValueStore& store = KeyValueStore::Instance();
  store.SetString("plain", "1000");         // not encoded: decodes to something else
  store.SetString("foreign", "\xc3\xa9x");  // symbols outside the alphabet
  store.SetInt("typed", 5);                 // an integer entry, not a text
  EXPECT_EQ(ValueStore::GetInt("never", 42), 42);
  EXPECT_EQ(ValueStore::GetInt("plain", 42), 42);
  EXPECT_EQ(ValueStore::GetFloat("foreign", 1.5f), 1.5f);
  EXPECT_EQ(ValueStore::GetLong("typed", 9), 9);
  // A number stored as text is no number.
  ValueStore::SetText("word", "twelve");
  EXPECT_EQ(ValueStore::GetInt("word", 3), 3);
  // Reading writes nothing.
  EXPECT_FALSE(store.HasKey("never"));
}

TEST_F(ValueStoreTest, FlagIsTrueOnlyForOne) {
  ValueStore::SetInt("flag", 2);
  // The default applies to a missing value only. A stored 2 is present but is not 1, so it reads
  // as false.
  EXPECT_FALSE(ValueStore::GetFlag("flag", true));
  ValueStore::SetFlag("flag", true);
  EXPECT_EQ(ValueStore::GetInt("flag", 0), 1);
}

// Writing a key as one type does not refresh the cache of another: the int read still gives 5
// after 2.5 was written as a float. A key should therefore be used with one type throughout.
TEST_F(ValueStoreTest, EachNumberTypeHasItsOwnCache) {
  ValueStore::SetInt("shared", 5);
  EXPECT_EQ(ValueStore::GetFloat("shared", 0.5f), 5.f);  // reads the stored text "5"
  ValueStore::SetFloat("shared", 2.5f);
  EXPECT_EQ(ValueStore::GetInt("shared", 0), 5);  // the int cache still answers
}

// An empty text enciphers to an empty string, so the store cannot tell it from a missing one,
// although SetText reports success.
TEST_F(ValueStoreTest, EmptyTextReadsAsTheDefault) {
  ASSERT_TRUE(ValueStore::SetText("name", ""));
  EXPECT_EQ(ValueStore::GetText("name", "fallback"), "fallback");
}

// A refused write leaves the old 2.5 in place. The loop checks this in the running game, and the
// read after the relaunch checks the stored form. Each refusal logs one warning that names the
// key.
TEST_F(ValueStoreTest, FloatThatIsNotFiniteIsNotWritten) {
  ValueStore::SetFloat("speed", 2.5f);
  for (const float bad :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    EXPECT_FALSE(ValueStore::SetFloat("speed", bad));
    EXPECT_EQ(ValueStore::GetFloat("speed", 0), 2.5f);
  }
  Relaunch();
  EXPECT_EQ(ValueStore::GetFloat("speed", 0), 2.5f);
  EXPECT_EQ(WarningsContaining("speed"), 2);
}

TEST_F(ValueStoreTest, UnencodableTextIsNotWritten) {
  ValueStore::SetText("name", "old");
  // The euro sign lies too far from the key's characters to be enciphered, so the write is refused
  // and "old" stays.
  EXPECT_FALSE(ValueStore::SetText("name", "price \xe2\x82\xac"));
  EXPECT_EQ(ValueStore::GetText("name", ""), "old");
  EXPECT_EQ(WarningsContaining("name"), 1);
}

}  // namespace
}  // namespace vex

/*
 * Checks the conversions between numbers and text: floats must survive a round trip bit for bit,
 * and parsers accept nothing but one complete finite number. Output must not depend on the process
 * locale, so one test installs a locale with a decimal comma, for the C library and the C++
 * streams alike, and first proves that it took effect. The remaining tests cover fixed decimals
 * and the {0} style placeholders.
 */
#include "engine/math/number_text.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <sstream>

#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// Plain == would accept 0 for -0, so the bytes are compared.
bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(NumberText, AwkwardFloatsRoundTripExactly) {
  using Limits = std::numeric_limits<float>;
  // 16777217 is 2^24 + 1, which a float cannot hold, so the value tested is 16777216. The pairs
  // around 1e-5 and 1e7 sit on both sides of the switch between plain and exponent form.
  const float values[] = {0.1f,          -0.0f,
                          1.0f / 3.0f,   16777217.0f,
                          Limits::max(), Limits::lowest(),
                          Limits::min(), Limits::denorm_min(),
                          1e-5f,         9.99999e-6f,
                          1e7f,          9999999.0f,
                          123456.789f,   -2.5e-38f,
                          3.14159265f,   0.3f + 0.6f};
  for (float value : values) {
    const std::string text = FormatFloat(value);
    const auto back = ParseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_TRUE(SameBits(*back, value)) << text;
  }
}

TEST(NumberText, FloatTextIsShortAndPlainInTheEverydayRange) {
  struct Case {
    float value;
    const char* text;
  };
  // Plain digits run from 1e-5 to just below 1e7, even where an exponent would be shorter: 100000
  // and not 1e+05.
  const Case cases[] = {{0.0f, "0"},           {-0.0f, "-0"},        {0.1f, "0.1"},
                        {100000.0f, "100000"}, {52.5f, "52.5"},      {1e-5f, "0.00001"},
                        {1e7f, "1e+07"},       {1.5e-6f, "1.5e-06"}, {-1234.5f, "-1234.5"}};
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.value;
}

// A decimal comma for the C++ streams.
class CommaDecimalPoint : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
};

// A locale of the test's own with a decimal comma, so that the check runs on every machine: for
// the C library, the system's built-in C.utf8 locale copied with its decimal point changed to
// ','; for the C++ streams, a facet. Active while the object lives.
class CommaDecimalLocale {
 public:
  // Builds the altered locale in a temporary folder and then points the C library at it. The
  // system's own files are just read.
  CommaDecimalLocale() {
    const std::filesystem::path copy = folder_.Path() / "comma";
    std::filesystem::copy("/usr/lib/locale/C.utf8", copy, std::filesystem::copy_options::recursive);
    std::fstream numeric(copy / "LC_NUMERIC", std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(numeric)), {});
    // The decimal point is kept twice: as a text (".\0") and as a wide character (0x2e 0 0 0).
    const std::size_t text = bytes.find(std::string(".\0", 2));
    const std::size_t wide = bytes.find(std::string(".\0\0\0", 4), text + 1);
    // Leaves active_ false, which the test turns into a failure through IsActive().
    if (text == std::string::npos || wide == std::string::npos) return;
    bytes[text] = ',';
    bytes[wide] = ',';
    // Changing a file stream from reading to writing needs a seek in between. The bytes are
    // replaced one for one, so the length and the offsets inside the file stay valid.
    numeric.seekp(0);
    numeric.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the bytes to disk, which must happen before setlocale reads the file.
    numeric.close();
    // The C library looks for locale folders under LOCPATH, so "comma" below names the copied
    // folder.
    setenv("LOCPATH", folder_.Path().c_str(), 1);
    // setlocale rather than a named std::locale: the C library's newlocale leaks its folder list.
    active_ = std::setlocale(LC_ALL, "comma") != nullptr;
    // The new locale owns the facet and deletes it. Streams created from here on use it; existing
    // ones keep the locale they had.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
  }
  ~CommaDecimalLocale() {
    std::locale::global(std::locale::classic());  // resets the C library's locale too
    unsetenv("LOCPATH");
  }
  bool IsActive() const { return active_; }

 private:
  // Removed after the destructor body has run, so the files outlive the locale that was loaded
  // from them.
  testing::TempDir folder_;
  bool active_ = false;
};

TEST(NumberText, IgnoresTheLocale) {
  const CommaDecimalLocale comma;
  ASSERT_TRUE(comma.IsActive());
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 2.5);
  // Has to be created after the locale object, since a stream takes the global locale when it is
  // constructed.
  std::ostringstream streamed;
  streamed << 2.5;
  // Without these two checks the expectations below would also pass under an ordinary locale and
  // prove nothing.
  ASSERT_STREQ(printed, "2,5") << "the locale did not take effect";
  ASSERT_EQ(streamed.str(), "2,5") << "the locale did not take effect";

  EXPECT_EQ(FormatFloat(2.5f), "2.5");
  // 2.25 is exact in binary, so this is a true tie and goes to the even digit.
  EXPECT_EQ(FormatFloatFixed(2.25f, 1), "2.2");
  EXPECT_EQ(FormatInt(-1234567), "-1234567");
  EXPECT_EQ(ParseFloat("2.5"), 2.5f);
  EXPECT_EQ(ParseDouble("0.25"), 0.25);
  EXPECT_FALSE(ParseFloat("2,5").has_value());
}

TEST(NumberText, FixedDecimalsRoundCorrectly) {
  EXPECT_EQ(FormatFloatFixed(3.14159f, 2), "3.14");
  EXPECT_EQ(FormatFloatFixed(2.5f, 0), "2");
  EXPECT_EQ(FormatFloatFixed(3.5f, 0), "4");
  EXPECT_EQ(FormatFloatFixed(1.005f, 2), "1.00");  // 1.005f lies just below 1.005
  EXPECT_EQ(FormatFloatFixed(-0.25f, 1), "-0.2");
  EXPECT_EQ(FormatFloatFixed(7.0f, 3), "7.000");
  EXPECT_EQ(FormatFloatFixed(1.0f, 25), "1.0000000000");  // decimals clamped to 10
  EXPECT_EQ(FormatFloatFixed(1.0f, -3), "1");
  // The largest float has 39 digits before the point; the point and 10 decimals add 11 more.
  EXPECT_EQ(FormatFloatFixed(std::numeric_limits<float>::max(), 10).size(), 39u + 11u);
}

TEST(NumberText, ParsersTakeOnlyAWholeFiniteNumber) {
  const char* const rejected[] = {"",    " 1",   "1 ",    "+1",  "1.5x", "0x10", "nan",
                                  "inf", "-inf", "1e400", "--1", ".",    "1,5"};
  // One list serves the three parsers, so each entry must be invalid for floats, doubles and
  // integers alike.
  for (const char* text : rejected) {
    EXPECT_FALSE(ParseFloat(text).has_value()) << text;
    EXPECT_FALSE(ParseDouble(text).has_value()) << text;
    EXPECT_FALSE(ParseInt(text).has_value()) << text;
  }
  EXPECT_FALSE(ParseFloat("1e39").has_value());  // beyond float, though fine as a double
  EXPECT_EQ(ParseFloat("-12.5e1"), -125.0f);
  EXPECT_EQ(ParseDouble("0.1"), 0.1);
  EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  // One past the largest value fails instead of wrapping or clamping.
  EXPECT_FALSE(ParseInt("2147483648").has_value());
  // A whole value is not enough for the integer parser: the text itself may not contain a decimal
  // point.
  EXPECT_FALSE(ParseInt("1.0").has_value());
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(ParseInt64("9223372036854775808").has_value());
  EXPECT_EQ(FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(FormatInt(-42), "-42");
}

TEST(NumberText, PlaceholdersAreReplacedByIndex) {
  EXPECT_EQ(FormatPlaceholders("{0} of {1}", {"3", "10"}), "3 of 10");
  EXPECT_EQ(FormatPlaceholders("{1}{0}{1}", {"a", "b"}), "bab");
  EXPECT_EQ(FormatPlaceholders("{2} {x} {} {", {"a"}), "{2} {x} {} {");  // kept as written
  // Doubled braces stand for one literal brace, so {{0}} prints {0} and the argument is not used.
  EXPECT_EQ(FormatPlaceholders("{{0}} }}", {"a"}), "{0} }");
  // Read from the left: {{ gives a brace, {0} gives a, and }} gives the closing brace.
  EXPECT_EQ(FormatPlaceholders("{{{0}}}", {"a"}), "{a}");
  EXPECT_EQ(FormatPlaceholders("no args", {}), "no args");
}

}  // namespace
}  // namespace vex

#include "engine/math/number_text.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

namespace vex {
namespace {

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(NumberText, AwkwardFloatsRoundTripExactly) {
  using Limits = std::numeric_limits<float>;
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
  const Case cases[] = {{0.0f, "0"},           {-0.0f, "-0"},        {0.1f, "0.1"},
                        {100000.0f, "100000"}, {52.5f, "52.5"},      {1e-5f, "0.00001"},
                        {1e7f, "1e+07"},       {1.5e-6f, "1.5e-06"}, {-1234.5f, "-1234.5"}};
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.value;
}

TEST(NumberText, IgnoresTheLocale) {
  // A locale with a decimal comma must change nothing; skip where none is installed.
  const char* const previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  EXPECT_EQ(FormatFloat(2.5f), "2.5");
  EXPECT_EQ(FormatFloatFixed(2.25f, 1), "2.2");
  EXPECT_EQ(ParseFloat("2.5"), 2.5f);
  EXPECT_FALSE(ParseFloat("2,5").has_value());
  std::setlocale(LC_ALL, saved.c_str());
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
  EXPECT_EQ(FormatFloatFixed(std::numeric_limits<float>::max(), 10).size(), 39u + 11u);
}

TEST(NumberText, ParsersTakeOnlyAWholeFiniteNumber) {
  const char* const rejected[] = {"",    " 1",   "1 ",    "+1",  "1.5x", "0x10", "nan",
                                  "inf", "-inf", "1e400", "--1", ".",    "1,5"};
  for (const char* text : rejected) {
    EXPECT_FALSE(ParseFloat(text).has_value()) << text;
    EXPECT_FALSE(ParseDouble(text).has_value()) << text;
    EXPECT_FALSE(ParseInt(text).has_value()) << text;
  }
  EXPECT_FALSE(ParseFloat("1e39").has_value());  // beyond float, though fine as a double
  EXPECT_EQ(ParseFloat("-12.5e1"), -125.0f);
  EXPECT_EQ(ParseDouble("0.1"), 0.1);
  EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_FALSE(ParseInt("2147483648").has_value());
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
  EXPECT_EQ(FormatPlaceholders("{{0}} }}", {"a"}), "{0} }");
  EXPECT_EQ(FormatPlaceholders("{{{0}}}", {"a"}), "{a}");
  EXPECT_EQ(FormatPlaceholders("no args", {}), "no args");
}

}  // namespace
}  // namespace vex

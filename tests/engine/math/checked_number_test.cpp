/*
 * Checks the conversion from a double to a narrower number type, which yields an empty optional
 * instead of a clamped or truncated value. The target type's own limits apply first, and an
 * optional pair of bounds can narrow them further. The integer cases sit right beside the limits,
 * where a double may not hold the exact integer.
 */
#include "engine/math/checked_number.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vex {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CheckedNumberTest, IntegersTakeOnlyWholeFiniteValuesInTheirRange) {
  struct Case {
    double value;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {42.0, 42},
      {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
      // 2^63: the double nearest to the largest int64, one past it.
      {9223372036854775807.0, std::nullopt},
      {1e300, std::nullopt},
      {-1e300, std::nullopt},
      {kInfinity, std::nullopt},
      {kNaN, std::nullopt},
      {2.5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CheckedNumber<std::int64_t>(c.value), c.expected);
  }
  EXPECT_EQ(CheckedNumber<int>(3000000000.0), std::nullopt);
  EXPECT_EQ(CheckedNumber<std::uint32_t>(4294967295.0), 4294967295u);
  EXPECT_EQ(CheckedNumber<std::uint32_t>(4294967296.0), std::nullopt);
  EXPECT_EQ(CheckedNumber<std::uint32_t>(-1.0), std::nullopt);
  // Both bounds are inclusive: 100 passes and 101 does not.
  EXPECT_EQ(CheckedNumber<int>(100.0, 0, 100), 100);
  EXPECT_EQ(CheckedNumber<int>(101.0, 0, 100), std::nullopt);
}

TEST(CheckedNumberTest, FloatsTakeFiniteValuesInTheirRange) {
  EXPECT_EQ(CheckedNumber<float>(0.5), 0.5f);
  // 1e39 is finite as a double but exceeds the largest float, about 3.4e38.
  EXPECT_EQ(CheckedNumber<float>(1e39), std::nullopt);
  EXPECT_EQ(CheckedNumber<float>(-kInfinity), std::nullopt);
  EXPECT_EQ(CheckedNumber<float>(kNaN), std::nullopt);
  EXPECT_EQ(CheckedNumber<float>(86400.0, 0.f, 86400.f), 86400.f);
  // A value just below the lower bound is refused, not raised to 0.
  EXPECT_EQ(CheckedNumber<float>(-0.001, 0.f, 86400.f), std::nullopt);
  EXPECT_EQ(CheckedNumber<double>(1e300), 1e300);
}

}  // namespace
}  // namespace vex

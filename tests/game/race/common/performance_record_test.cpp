/*
 * Checks a record of times at distance marks, where multiples of 800 m and of 1000 m are kept in
 * two arrays but addressed by one ascending slot number, and the text table written from it.
 */
#include "game/race/common/performance_record.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/content/game_parts.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

TEST(PerformanceRecord, MarksAscendMixingBothSeries) {
  const auto& marks = PerformanceRecord::MarksAscending();
  EXPECT_EQ(marks.front(), 800);
  EXPECT_EQ(marks[1], 1000);
  EXPECT_EQ(marks[2], 1600);
  EXPECT_EQ(marks.back(), 20000);
  // Strict order also shows that shared marks such as 4000 m appear once.
  for (std::size_t i = 1; i < marks.size(); ++i) EXPECT_LT(marks[i - 1], marks[i]);
}

TEST(PerformanceRecord, MarkSlotsLandInTheirSeries) {
  PerformanceRecord record;
  record.TimeAtMark(1) = 7.0f;    // 1000 m
  record.TimeAtMark(2) = 11.0f;   // 1600 m
  // 25 x 800 = 20000, hence index 24; this mark belongs to both series and goes to the 800 one.
  record.TimeAtMark(39) = 99.0f;  // 20000 m is a multiple of 800
  EXPECT_EQ(record.timesAt1000[0], 7.0f);
  EXPECT_EQ(record.timesAt800[1], 11.0f);
  EXPECT_EQ(record.timesAt800[24], 99.0f);
}

TEST(PerformanceRecord, TableSkipsTheFirstKilometreAndWritesUnreachedMarksAsZero) {
  RegisterGameParts();
  testing::TempDir dir;
  PerformanceRecord record;
  record.TimeAtMark(0) = 30.5f;  // 800 m
  record.TimeAtMark(1) = 36.0f;  // 1000 m: not written
  const auto file = dir.Path() / "times.txt";
  ASSERT_TRUE(record.WriteTable(file.string()));

  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string table = text.str();
  EXPECT_EQ(table.rfind("800 m: 30.50 s\n1600 m: 0.00 s\n2000 m: 0.00 s\n", 0), 0u);
  // The leading line end keeps 11000 m from matching.
  EXPECT_EQ(table.find("\n1000 m:"), std::string::npos);
  EXPECT_NE(table.find("20000 m: 0.00 s\n"), std::string::npos);
  EXPECT_EQ(table.back(), '\n');  // the last entry's unit, no extra line end
  int lines = 0;
  for (char c : table) lines += c == '\n' ? 1 : 0;
  // 25 marks of 800 and 20 of 1000 share 5, which leaves 40; without 1000 m there are 39.
  EXPECT_EQ(lines, 39);
}

TEST(PerformanceRecord, UnwritableTableReportsFailure) {
  RegisterGameParts();
  testing::TempDir dir;
  const auto blocker = dir.Path() / "file";
  // The temporary stream closes at the end of this statement, leaving a plain file where the path
  // below needs a directory, so opening must fail.
  std::ofstream(blocker) << "x";
  EXPECT_FALSE(PerformanceRecord{}.WriteTable((blocker / "times.txt").string()));
}

}  // namespace
}  // namespace vex

/*
 * Checks how replay recordings are written to and read from line-based text files, and that
 * unusable files give a null recording instead of bad samples. A file has 14 header lines,
 * starting with the sample count, followed by 9 lines per sample. ToLines and FromLines work on
 * the lines alone, while SaveRecording and LoadRecording also go through the disk. TwoSamples
 * supplies the valid recording that the other cases damage, lengthen or mutate, so the line
 * numbers used in the tests depend on this layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/storage/data_files.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/replay/replay_recording.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/game/data/data_test.hpp"
#include "tests/support/child_process.hpp"

namespace vex {
namespace {

using ReplayFile = testing::DataTest;

// The values are picked to strain the text form: a very small and a large coordinate, negative
// numbers, and fractions such as 0.1 that binary floats cannot hold exactly. The tests compare
// them with exact equality after loading, so the written digits must identify each float.
ReplayRecording TwoSamples() {
  ReplayRecording recording;
  recording.carName = "Car03";
  recording.fileName = "test.replay";
  recording.group1 = {false, 120.0f, -1, "distance"};
  recording.group2 = {true, 0.16f, 119, "interval"};
  recording.group3 = {false, -1.0f, -1, "reserved"};
  recording.samples.emplace_back(Vector3(1.5f, 0.25f, -3.0f), Quaternion(0.1f, 0.2f, 0.3f, 0.9f),
                                 12.5f, 0.0f);
  recording.samples.emplace_back(Vector3(1e-6f, 123456.7f, 0.1f), Quaternion(0, 1, 0, 0), -7.0f,
                                 0.17f);
  return recording;
}

TEST_F(ReplayFile, SavesAndLoadsTheSameRecordingInTheInvariantForm) {
  const ReplayRecording recording = TwoSamples();
  ASSERT_TRUE(ReplayFiles::SaveRecording(recording));
  const auto lines = DataFiles::ReadAllLines(ReplayFiles::ReplayPath("test.replay"));
  ASSERT_TRUE(lines);
  // 14 + 2 * 9 = 32 lines. The first sample takes indexes 14 to 22: position at 14 to 16, rotation
  // at 17 to 20, steer angle at 21 and time at 22. The second starts at 23.
  EXPECT_EQ(lines->size(), 14u + 2 * 9);
  EXPECT_EQ((*lines)[0], "2");
  EXPECT_EQ((*lines)[6], "True");
  EXPECT_EQ((*lines)[7], "0.16");
  EXPECT_EQ((*lines)[17], "0.9");  // the rotation's w comes first
  const auto loaded = ReplayFiles::LoadRecording(ReplayFiles::ReplayPath("test.replay"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->carName, "Car03");
  // The loaded recording carries the path it was read from, not the bare name it was saved under.
  EXPECT_EQ(loaded->fileName, ReplayFiles::ReplayPath("test.replay"));
  EXPECT_EQ(loaded->group2.integer, 119);
  EXPECT_TRUE(loaded->group2.flag);
  ASSERT_EQ(loaded->samples.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& a = recording.samples[i];
    const auto& b = loaded->samples[i];
    EXPECT_EQ(a.mPosition, b.mPosition);
    EXPECT_EQ(a.mRotation.x, b.mRotation.x);
    EXPECT_EQ(a.mRotation.w, b.mRotation.w);
    EXPECT_EQ(a.mSteerAngle, b.mSteerAngle);
    EXPECT_EQ(a.mTime, b.mTime);
  }
}

TEST_F(ReplayFile, TheFileNameComesFromCatalogPositionsNeverFromStoredText) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  catalog.InitializeCatalog();
  catalog.SelectCar(catalog.Cars()[4]);
  // The 4 is the index of the selected car in Cars(), and the 0 comes from the environment in the
  // same way.
  EXPECT_EQ(ReplayFiles::ReplayFileName(), "E0_4.replay");
  // A stored name that would climb out of the replay folder is not part of the path.
  catalog.selectedCar = "../../prefs";
  catalog.SetCurrentEnvironment("../..");
  const std::string name = ReplayFiles::ReplayFileName();
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_EQ(name.find(".."), std::string::npos);
}

TEST_F(ReplayFile, BadFilesAreRefusedWithOneLogLine) {
  // Each case below changes this valid form in one place, so a refusal can be put down to that
  // change.
  std::vector<std::string> good = ReplayFiles::ToLines(TwoSamples());
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  auto with = [&good](std::size_t line, std::string text) {
    std::vector<std::string> lines = good;
    lines[line] = std::move(text);
    return lines;
  };
  // Leaves 29 of the 32 lines that the announced two samples need.
  std::vector<std::string> truncated(good.begin(), good.end() - 3);
  const Case cases[] = {
      {"cut inside the header", std::vector<std::string>(good.begin(), good.begin() + 9)},
      {"cut inside a sample", truncated},
      {"no samples announced", with(0, "0")},
      {"a negative count", with(0, "-3")},
      {"a count far beyond the file", with(0, "2000000000")},
      {"a count that is not a number", with(0, "two")},
      {"a flag that is not a flag", with(2, "yes")},
      {"a header number that is not one", with(7, "0,16")},
      {"a locale decimal comma", with(14, "1,5")},
      {"an infinite position", with(15, "inf")},
      {"a position far beyond any road", with(14, "1e38")},
      {"a NaN time", with(22, "nan")},
      {"a rotation of no length",
       [&] {
         auto lines = good;
         for (int i = 17; i <= 20; ++i) lines[i] = "0";
         return lines;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Warnings pile up over the loop, so each case is measured against the count just before it.
    const std::size_t warningsBefore = Warnings().size();
    ASSERT_TRUE(DataFiles::WriteAllLines("replays/bad.replay", c.lines));
    EXPECT_EQ(ReplayFiles::LoadRecording("replays/bad.replay"), nullptr);
    EXPECT_EQ(Warnings().size(), warningsBefore + 1);
  }
  // A missing file and a path that leads out of the data folder also give null; the number of log
  // lines is not checked for these two.
  EXPECT_EQ(ReplayFiles::LoadRecording("replays/missing.replay"), nullptr);
  EXPECT_EQ(ReplayFiles::LoadRecording("../outside.replay"), nullptr);
}

TEST_F(ReplayFile, ASaveThatFailsHalfWayKeepsTheReplayBefore) {
  ASSERT_TRUE(ReplayFiles::SaveRecording(TwoSamples()));
  ReplayRecording longer = TwoSamples();
  // 2000 samples make 14 + 2000 * 9 = 18014 lines. Even at one byte per line that is well over the
  // 4096 bytes allowed below.
  longer.samples.resize(2000, longer.samples.back());
  // The disk fills up during the save.
  const int exitCode = testing::ExitCodeInChild([&] {
    testing::LimitFileSize(4096, /*ignoreSignal=*/true);
    return ReplayFiles::SaveRecording(longer) ? 1 : 0;
  });
  EXPECT_EQ(exitCode, 0) << "1: the failed save reported success, -1: it killed the game";
  const auto loaded = ReplayFiles::LoadRecording(ReplayFiles::ReplayPath("test.replay"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->samples.size(), 2u);
}

TEST_F(ReplayFile, AHugeFileIsRefusedUnread) {
  // One byte over the limit. A single line of digits would be refused as a recording anyway, so
  // the warning text below is what shows that the size was the reason.
  const std::string big(ReplayFiles::kMaxFileBytes + 1, '1');
  ASSERT_TRUE(DataFiles::WriteAllText("replays/huge.replay", big));
  EXPECT_EQ(ReplayFiles::LoadRecording("replays/huge.replay"), nullptr);
  EXPECT_EQ(WarningsContaining("too large"), 1);
}

TEST_F(ReplayFile, RandomAndMutatedFilesNeverGiveBadSamples) {
  const std::vector<std::string> good = ReplayFiles::ToLines(TwoSamples());
  // A fixed seed gives the same edits on each run, so a failing round can be repeated.
  std::mt19937 random(17);
  const std::string pieces[] = {"",   "0",         "-1",  "1e38", "1e39", "nan", "True", "False",
                                "\r", "999999999", "0.5", " 1",   "x",    "-0",  "1e-45"};
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> lines = good;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      switch (random() % 3) {
        case 0:
          lines[random() % lines.size()] = pieces[random() % std::size(pieces)];
          break;
        case 1:
          // The new size is at most the present one, so this cuts lines off and never adds any.
          lines.resize(random() % (lines.size() + 1));
          break;
        default:
          lines.insert(lines.begin() + random() % (lines.size() + 1), pieces[random() % 15]);
      }
      // Picking a line to replace takes a remainder by the line count, which must not be zero in
      // the next edit.
      if (lines.empty()) break;
    }
    const auto recording = ReplayFiles::FromLines(lines, "mutated");
    // Refusal is a fine outcome here; the checks below apply to what was accepted.
    if (!recording) continue;
    ASSERT_FALSE(recording->samples.empty());
    // A recording may not hold more samples than its lines can supply: two samples need at least
    // 32 lines. Extra lines at the end are allowed.
    ASSERT_LE(recording->samples.size() * 9 + 14, lines.size());
    for (const auto& sample : recording->samples) {
      ASSERT_TRUE(std::isfinite(sample.mPosition.Magnitude()));
      ASSERT_TRUE(std::isfinite(sample.mTime));
    }
  }
  std::string bytes;
  for (int round = 0; round < 200; ++round) {
    bytes.resize(random() % 400);
    // About half of the bytes are digits, so that some files get past a first look at the count,
    // and the rest can take any value.
    for (char& c : bytes)
      c = static_cast<char>(random() % 2 ? '0' + random() % 10 : random() % 256);
    ASSERT_TRUE(DataFiles::WriteAllText("replays/random.replay", bytes));
    const auto recording = ReplayFiles::LoadRecording("replays/random.replay");
    if (recording) {
      ASSERT_FALSE(recording->samples.empty());
    }
  }
}

}  // namespace
}  // namespace vex

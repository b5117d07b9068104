/*
 * Checks the English sentences for level objectives and the lines of a level description.
 * EnglishTexts puts ready-made argument strings into its sentences and returns empty texts when
 * another language is set. LevelDescription takes a level's numbers, converts the distance to the
 * player's unit and passes the results on to those sentences.
 */
#include "game/data/texts/english_texts.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/data/texts/level_description.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class EnglishTextsTest : public testing::DataTest {
 protected:
  static const EnglishTexts& English() { return EnglishTexts::GetOrCreate(); }
  Runtime runtime;
};

TEST_F(EnglishTextsTest, ObjectivesInsertTheirArguments) {
  EXPECT_EQ(English().OvertakeObjective("12", "90"), "Overtake 12 cars within 90 seconds");
  EXPECT_EQ(English().PointZoneObjective("2000", "50"), "Collect 2000 points within 50 seconds");
  EXPECT_EQ(English().LevelTitle(10), "Finish with 10 s to spare");
}

// The distance arrives as text and is read as a number to choose the wording. Below 1 the sentence
// says "just"; exactly 1 does not, and neither does text that is no number.
TEST_F(EnglishTextsTest, ShortDistanceOpensWithItsOwnWords) {
  EXPECT_EQ(English().TimeLimitObjective("0.94", "mi", "70"),
            "Drive just 0.94 mi within 70 seconds");
  EXPECT_EQ(English().TimeLimitObjective("1", "km", "70"), "Drive 1 km within 70 seconds");
  EXPECT_EQ(English().TimeLimitObjective("far", "km", "70"), "Drive far km within 70 seconds");
}

TEST_F(EnglishTextsTest, OtherLanguagesGetEmptyTexts) {
  // The language is looked up at each call, so the same object returns empty texts from here on.
  PlayerProgress::Instance().SetLanguage(2);
  EXPECT_EQ(English().Level(), "");
  EXPECT_EQ(English().GameOverTitle(), "");
  EXPECT_EQ(English().LevelTitle(3), "");
  EXPECT_EQ(English().TimeLimitObjective("0.5", "km", "10"), "");
  EXPECT_EQ(English().OvertakeObjective("1", "2"), "");
}

TEST_F(EnglishTextsTest, LevelDescriptionShowsTheDistanceInTheChosenUnit) {
  // A mile counts as 1600 metres: 1500 / 1600 = 0.9375. In kilometres it is 1500 / 1000 = 1.5.
  EXPECT_FLOAT_EQ(LevelDescription::ShownDistance(1500, 1), 0.9375f);
  EXPECT_FLOAT_EQ(LevelDescription::ShownDistance(1500, 0), 1.5f);
  // Builds the levels, without which ByNumber would find none to describe.
  LevelCatalog::Instance();
  PlayerProgress::Instance().SetUnits(1);
  const auto lines = LevelDescription::Describe(*LevelDefinition::ByNumber(2));
  // Level 2 is 1500 metres long, and 0.9375 is shown with two decimals as 0.94. That is below 1,
  // hence "just". The lines after it hold the reward label, the coins, the bonus goal and the
  // gold.
  EXPECT_EQ(lines[0], "Drive just 0.94 mi within 70 seconds");
  EXPECT_EQ(lines[1], "Reward");
  EXPECT_EQ(lines[2], "150");
  EXPECT_EQ(lines[3], "Finish with 10 s to spare");
  EXPECT_EQ(lines[4], "1");
  EXPECT_EQ(LevelDescription::Describe(*LevelDefinition::ByNumber(1))[0],
            "Reach every checkpoint before the clock runs out");
}

}  // namespace
}  // namespace vex

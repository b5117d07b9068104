/*
 * Exercises the stored player state: defaults, persistence, and the rules applied when a value is
 * read or written. Most setters store what they are given, and the getters of selections replace
 * names that match nothing with a usable one. Some writes do more: the throttle flag repacks the
 * controller mode, best scores pass a comparison first, and balances are picked by currency name.
 */
#include "game/data/progress/player_progress.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/text_table.hpp"
#include "game/data/catalog/car_table.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using PlayerProgressTest = testing::DataTest;

// Asks for the instance on each call, so code that runs after Relaunch does not depend on a
// reference taken before it.
PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}

TEST_F(PlayerProgressTest, FreshInstallationReadsTheDefaults) {
  const PlayerProgress& p = Progress();
  EXPECT_EQ(p.GetCoins(), 1000);
  EXPECT_EQ(p.GetGold(), 10);
  EXPECT_EQ(p.GetControllerMode(), 2);
  EXPECT_EQ(p.GetCameraView(), 2);
  EXPECT_EQ(p.GetSensitivity(), 0.5f);
  EXPECT_EQ(p.GetMusicLevel(), 1.f);
  EXPECT_EQ(p.GetSoundEffectLevel(), 1.f);
  EXPECT_EQ(p.GetTrafficDensity(), 15.f);
  EXPECT_EQ(p.GetGameMode(), 1);
  // -1 means no result yet, which keeps it apart from a real score of 0.
  EXPECT_EQ(p.GetBestTimedSingleLine(), -1);
  EXPECT_EQ(p.GetBestTimedDualLine(), -1);
  EXPECT_EQ(p.GetBestEndlessSingleLine(), -1);
  EXPECT_EQ(p.GetBestEndlessDualLine(), -1);
  EXPECT_EQ(p.GetFirstBuildId(), 9999999);
  EXPECT_EQ(p.GetFirstVersionCode(), 99999);
  EXPECT_EQ(p.GetLastVersionCode(), 100);
  EXPECT_TRUE(p.GetMusicOn());
  EXPECT_FALSE(p.GetAutomaticThrottle());
  EXPECT_EQ(p.GetSelectedCar(), CarTable::Name(0));
  EXPECT_EQ(p.GetMapName(), EnvironmentNames::Name(0));
  EXPECT_EQ(p.GetCareerLevel(), "CL1");
  EXPECT_EQ(p.GetSelectedCareerLevel(), "CL1");
  // A level never chosen is level 1 even once the career has moved on.
  Progress().SetCareerLevel("CL7");
  EXPECT_EQ(p.GetSelectedCareerLevel(), "CL1");
}

TEST_F(PlayerProgressTest, WrittenValuesSurviveARelaunch) {
  PlayerProgress& p = Progress();
  p.SetCoins(-50);  // the store keeps what callers write, negative balances included
  p.SetGold(77);
  p.SetSensitivity(0.3f);
  p.SetFirstBuildId(965);
  p.SetMapName(EnvironmentNames::Name(2));
  p.SetSelectedCareerLevel("CL42");
  p.SetExtrasFlag5(true);
  Relaunch();
  EXPECT_EQ(Progress().GetCoins(), -50);
  EXPECT_EQ(Progress().GetGold(), 77);
  EXPECT_EQ(Progress().GetSensitivity(), 0.3f);
  EXPECT_EQ(Progress().GetFirstBuildId(), 965);
  EXPECT_EQ(Progress().GetMapName(), EnvironmentNames::Name(2));
  EXPECT_EQ(Progress().GetSelectedCareerLevel(), "CL42");
  EXPECT_TRUE(Progress().GetExtrasFlag5());
}

TEST_F(PlayerProgressTest, AutomaticGearAlwaysReadsTrue) {
  // The setter accepts false, but the getter does not reflect it.
  Progress().SetAutomaticGear(false);
  EXPECT_TRUE(Progress().GetAutomaticGear());
}

TEST_F(PlayerProgressTest, StoringTheThrottleFlagRepacksTheControllerMode) {
  PlayerProgress& p = Progress();
  p.SetControllerMode(2 * 2);  // steering wheel, throttle off
  p.SetAutomaticThrottle(true);
  EXPECT_EQ(p.GetControllerMode(), 5);
  // Setting the flag twice must not add 1 again: the mode stays 5, because the throttle part is
  // replaced and not added.
  p.SetAutomaticThrottle(true);
  EXPECT_EQ(p.GetControllerMode(), 5);
  p.SetAutomaticThrottle(false);
  EXPECT_EQ(p.GetControllerMode(), 4);
}

TEST_F(PlayerProgressTest, SelectionsThatNameNothingFallBack) {
  PlayerProgress& p = Progress();
  struct Case {
    const char* careerLevel;
    const char* selectedLevel;
    const char* expectedSelected;
  };
  // A selected level must be written exactly as CL1 to CL100. CL0 and CL101 are out of range, and
  // CL09 and CL+5 are not the exact spelling. Such a name falls back to the career level, and to
  // CL1 if that is invalid too. An empty selection means none was made and gives CL1 directly,
  // even with the career at CL7.
  const Case cases[] = {
      {"CL7", "CL9", "CL9"},   {"CL7", "CL0", "CL7"}, {"CL7", "CL101", "CL7"},
      {"CL7", "CL09", "CL7"},  {"CL7", "", "CL1"},    {"nope", "CL+5", "CL1"},
      {"CL100", "x", "CL100"},
  };
  for (const Case& c : cases) {
    p.SetCareerLevel(c.careerLevel);
    p.SetSelectedCareerLevel(c.selectedLevel);
    EXPECT_EQ(p.GetSelectedCareerLevel(), c.expectedSelected) << c.selectedLevel;
  }

  p.SetMapName("Atlantis");
  EXPECT_EQ(p.GetMapName(), EnvironmentNames::Name(0));
  // Read a second time to show that the same unknown name is warned about once, not at every read.
  EXPECT_EQ(p.GetMapName(), EnvironmentNames::Name(0));
  EXPECT_EQ(WarningsContaining("Atlantis"), 1);
  p.SetMapName("");
  EXPECT_EQ(p.GetMapName(), EnvironmentNames::Name(0));

  p.SetSelectedCar(CarTable::Name(5));
  // An empty car name is ignored and car 5 stays selected, unlike an empty map name, which falls
  // back to the first environment. An unknown car name does replace the selection and reads as the
  // first car.
  p.SetSelectedCar("");
  EXPECT_EQ(p.GetSelectedCar(), CarTable::Name(5));
  p.SetSelectedCar("Ghost Car");
  EXPECT_EQ(p.GetSelectedCar(), CarTable::Name(0));
}

TEST_F(PlayerProgressTest, BestScoreIsKeptOnlyWhenBeaten) {
  PlayerProgress& p = Progress();
  // The score is cut to a whole number before it is stored: 0.9 becomes 0, which still beats the
  // initial -1. A second 0 only equals the record and is refused.
  EXPECT_TRUE(p.SubmitBestScore(GameMode::TimedMode, LaneLayout::SingleLine, 0.9f));
  EXPECT_EQ(p.GetBestTimedSingleLine(), 0);
  EXPECT_FALSE(p.SubmitBestScore(GameMode::TimedMode, LaneLayout::SingleLine, 0.f));
  EXPECT_TRUE(p.SubmitBestScore(GameMode::TimedMode, LaneLayout::DualLine, 12.7f));
  EXPECT_EQ(p.GetBestTimedDualLine(), 12);
  // Neither infinity nor NaN is a usable score, so both are refused and the record stays at -1.
  EXPECT_FALSE(p.SubmitBestScore(GameMode::EndlessMode, LaneLayout::DualLine,
                                 std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(p.SubmitBestScore(GameMode::EndlessMode, LaneLayout::DualLine,
                                 std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(p.GetBestEndlessDualLine(), -1);
  // A missing lane layout counts as single line. The value is far beyond int, where a direct
  // conversion is undefined, so it is capped at the largest int.
  EXPECT_TRUE(p.SubmitBestScore(GameMode::EndlessMode, LaneLayout::None, 1e12f));
  EXPECT_EQ(p.GetBestEndlessSingleLine(), std::numeric_limits<int>::max());
  // Free world and career runs have no best score to beat, so even a good result returns false.
  EXPECT_FALSE(p.SubmitBestScore(GameMode::FREEWorld, LaneLayout::SingleLine, 50.f));
  EXPECT_FALSE(p.SubmitBestScore(GameMode::CarrierMode, LaneLayout::SingleLine, 50.f));
}

TEST_F(PlayerProgressTest, AddToBalanceGoesByCurrencyName) {
  PlayerProgress& p = Progress();
  p.AddToBalance(Texts::Get(DataTexts::kCurrencyCoin), 5);
  p.AddToBalance(Texts::Get(DataTexts::kCurrencyGold), -3);
  p.AddToBalance(Texts::Get(DataTexts::kCurrencyExtra), 2);
  // A name that matches no currency leaves all three balances as they were: 1000 + 5 coins, 10 - 3
  // gold and 2 extra.
  p.AddToBalance("Diamonds", 100);
  EXPECT_EQ(p.GetCoins(), 1005);
  EXPECT_EQ(p.GetGold(), 7);
  EXPECT_EQ(p.GetExtraBalance(), 2);
}

}  // namespace
}  // namespace vex

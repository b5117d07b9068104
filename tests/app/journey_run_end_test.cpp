#include <gtest/gtest.h>

#include <string>

#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/journey.hpp"

namespace vex {
namespace {

using testing::Journey;
using namespace testing::screens;

constexpr const char* kOfferTitle = "DrivingHudCanvas/ContinuePanel/ContinueTitle";
constexpr const char* kReviveForCoins = "DrivingHudCanvas/ContinuePanel/ReviveCoinButton";
constexpr const char* kTimeUp = "DrivingHudCanvas/TimeUpBanner";
constexpr const char* kTimeAdded = "DrivingHudCanvas/TimeAddedBanner";
constexpr float kScreenMiddle = 960.f;

// When the time runs out a banner flies across the screen and only then is the revive offered,
// under the time-up title; a revive then announces the added time with a banner of its own.
TEST_F(Journey, ATimeUpFliesItsBannerAcrossBeforeTheOfferAndARevivalAnnouncesTheAddedTime) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  PlayerProgress::Instance().SetCoins(2000);
  ASSERT_TRUE(DriveNow(GameMode::TimedMode));
  CoreManager::Find()->ObjectiveTimer().SetRemaining(0.1f);

  ASSERT_TRUE(StepUntil([] { return Shows(kTimeUp); }, 2.f, "the time-up banner"));
  EXPECT_LT(ScreenX(kTimeUp), 0.f) << "it comes in from the left";
  StepSeconds(0.6f);
  EXPECT_NEAR(ScreenX(kTimeUp), kScreenMiddle, 1.f);
  EXPECT_TRUE(Draws("TIME'S UP"));
  // The three time readouts along the top stop at zero, never below it.
  for (const char* readout : {"DrivingHudCanvas/TimePanel/Timer", "DrivingHudCanvas/RemainingTime",
                              "DrivingHudCanvas/TimeAttackPanel/TimeAttack"}) {
    EXPECT_EQ(TextAt(readout), "0") << readout;
  }
  EXPECT_FALSE(Shows(kOffer)) << "the offer waits for the banner";
  StepSeconds(1.f);
  EXPECT_GT(ScreenX(kTimeUp), kScreenMiddle) << "it leaves to the right";
  ASSERT_TRUE(StepUntil([] { return !Shows(kTimeUp); }, 0.5f, "the banner gone"));
  EXPECT_FALSE(Shows(kOffer));
  ASSERT_TRUE(StepUntil([] { return Shows(kOffer); }, 0.5f, "the offer"));
  EXPECT_EQ(TextAt(kOfferTitle), "Time's Up");

  ASSERT_TRUE(Tap(kReviveForCoins));
  ASSERT_TRUE(Shows(kTimeAdded));
  StepSeconds(0.5f);
  EXPECT_NEAR(ScreenX(kTimeAdded), kScreenMiddle, 1.f);
  EXPECT_TRUE(Draws("TIME ADDED"));
  StepSeconds(2.f);
  EXPECT_GT(ScreenX(kTimeAdded), kScreenMiddle);
  StepSeconds(0.5f);
  EXPECT_FALSE(Shows(kTimeAdded));
  EXPECT_FALSE(Draws("TIME ADDED"));
}

// A crash offers the revive at once, and no banner flies.
TEST_F(Journey, ACrashOffersTheReviveWithoutTheTimeBanners) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  PlayerProgress::Instance().SetCoins(2000);
  ASSERT_TRUE(DriveNow(GameMode::TimedMode));
  StepSeconds(1.f);
  Crash();
  ASSERT_TRUE(StepUntil([] { return Shows(kOffer); }, 3.f, "the offer"));
  EXPECT_FALSE(Shows(kTimeUp));
  EXPECT_EQ(TextAt(kOfferTitle), "Game Over");
  ASSERT_TRUE(Tap(kReviveForCoins));
  StepSeconds(0.5f);
  EXPECT_FALSE(Shows(kTimeAdded));
}

// A countdown that runs out is a failed run: the mode's transition to the results may show a
// full-screen ad, when the ad settings switch it on. A refusal by the player shows none.
TEST_F(Journey, ACountdownThatRunsOutShowsTheFailedRunsAdOverTheResults) {
  WriteServiceFile("remote_config.json",
                   R"({"GameplayToEndless": "1_1", "end_of_run_min_levels": 0})");
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  WriteServiceFile("ad_server.json", R"({"mode": "fill"})");

  struct Case {
    const char* how;
    bool refused;
    bool adShown;
  };
  for (const Case& c :
       {Case{"the countdown runs out", false, true}, Case{"the player refuses", true, false}}) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
    StepSeconds(1.f);
    Crash();
    ASSERT_TRUE(StepUntil([] { return Shows(kOffer); }, 3.f, "the offer"));
    if (c.refused) {
      ASSERT_TRUE(StepUntil([] { return Tappable("DrivingHudCanvas/ContinuePanel/NoThanks"); }, 3.f,
                            "the refusal"));
      ASSERT_TRUE(Tap("DrivingHudCanvas/ContinuePanel/NoThanks"));
    }
    ASSERT_TRUE(StepUntil([] { return Shows(kResults); }, 10.f, "the results"));
    StepSeconds(1.f);
    EXPECT_EQ(AdShown(), c.adShown);
    if (AdShown()) {
      ASSERT_TRUE(Tap(kAdClose));
    }
  }
}

// A crash offers a revive: for coins, after a watched ad, or refused, which ends on the results.
TEST_F(Journey, TheReviveOfferIsTakenForCoinsOrAnAdOrRefused) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  WriteServiceFile("ad_server.json", R"({"mode": "fill", "adSeconds": 1})");
  PlayerProgress::Instance().SetCoins(2000);
  struct Case {
    const char* button;
    bool racesOn;
    int coinsPaid;
  };
  for (const Case& c : {Case{"ReviveCoinButton", true, 500}, Case{"ReviveAdButton", true, 0},
                        Case{"NoThanks", false, 0}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
    StepSeconds(1.f);
    const int coins = PlayerProgress::Instance().GetCoins();
    Crash();
    const std::string button = std::string(kOffer) + "/" + c.button;
    ASSERT_TRUE(StepUntil([&] { return Tappable(button); }, 4.f, "the button"));
    ASSERT_TRUE(Tap(button));
    if (AdShown()) {
      ASSERT_TRUE(StepUntil([] { return !AdShown(); }, 3.f, "the ad's end"));
    }
    if (c.racesOn) {
      ASSERT_TRUE(WaitForRacing());
      EXPECT_FALSE(Shows(kOffer));
      EXPECT_FALSE(Shows(kResults));
    } else {
      ASSERT_TRUE(StepUntil([] { return Shows(kResults); }, 10.f, "the results"));
    }
    if (c.racesOn) {
      EXPECT_EQ(PlayerProgress::Instance().GetCoins(), coins - c.coinsPaid);
    }
  }
}

// After a failed run the results' RESTART drives the run again and HOME goes to the home menu,
// with no mode selection open.
TEST_F(Journey, TheResultsOfAFailedRunRestartOrGoHome) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  for (const char* button : {"ResultRestart", "ResultHome"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
    StepSeconds(1.f);
    Crash();
    const std::string refuse = std::string(kOffer) + "/NoThanks";
    ASSERT_TRUE(StepUntil([&] { return Tappable(refuse); }, 4.f, "the refusal"));
    ASSERT_TRUE(Tap(refuse));
    const std::string tap = std::string(kResults) + "/ResultButtons/" + button;
    ASSERT_TRUE(StepUntil([&] { return Tappable(tap); }, 10.f, "the results' buttons"));
    ASSERT_TRUE(Tap(tap));
    if (std::string(button) == "ResultRestart") {
      ASSERT_TRUE(WaitForRacing());
      EXPECT_EQ(LevelCatalog::Instance().CurrentMode(), GameMode::EndlessMode);
    } else {
      ASSERT_TRUE(WaitForMenu());
      EXPECT_TRUE(Shows("MenuCanvas/HomePanel"));
      EXPECT_FALSE(Shows("MenuCanvas/ModeSelectPanel"));
    }
  }
}

}  // namespace
}  // namespace vex

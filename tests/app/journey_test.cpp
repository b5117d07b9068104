#include "tests/app/journey.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/scene_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/services/url_opener.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

using testing::Journey;
using namespace testing::screens;

constexpr const char* kReviveForCoins = "DrivingHudCanvas/ContinuePanel/ReviveCoinButton";
constexpr const char* kNext = "DrivingHudCanvas/LevelCompletePanel/ResultButtons/ResultNext";

// A new player's first launch: the launch screen gives way to the home menu, which shows the
// starting balance.
TEST_F(Journey, ALaunchLandsOnTheHomeMenu) {
  ASSERT_TRUE(LaunchToMenu());
  EXPECT_TRUE(Shows(kHome));
  EXPECT_FALSE(Shows(kModes));
  EXPECT_TRUE(Draws(std::to_string(PlayerProgress::Instance().GetCoins())));
}

// PLAY, a mode, a time of day and a road start the run; each panel opens over the one before.
TEST_F(Journey, TheMenuChoicesStartTheCareerRun) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(Tap(std::string(kHome) + "/PlayButton"));
  EXPECT_TRUE(Shows(kModes));
  ASSERT_TRUE(Tap(std::string(kModes) + "/CareerMode"));
  EXPECT_TRUE(Shows(kTimes));
  ASSERT_TRUE(Tap(std::string(kTimes) + "/Morning"));
  EXPECT_TRUE(Shows(kRoads));
  ASSERT_TRUE(Tap(std::string(kRoads) + "/OneWay"));
  ASSERT_TRUE(WaitForRacing());
}

// A won career level's NEXT button goes back to the menu with the mode selection open, for the
// next choice.
TEST_F(Journey, NextAfterAWonLevelOpensTheModeSelection) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  LevelDefinition* first = LevelDefinition::ByNumber(1);
  ASSERT_NE(first, nullptr);
  first->distance = 120;  // a short first level
  first->target = 1;
  for (const char* button : {"HomePanel/PlayButton", "ModeSelectPanel/CareerMode",
                             "DayNightSelectPanel/Morning", "SelectWayPanel/OneWay"}) {
    ASSERT_TRUE(Tap(std::string("MenuCanvas/") + button)) << button;
  }
  ASSERT_TRUE(WaitForRacing());
  InputFeed::KeyDown(KeyCode::UpArrow);
  ASSERT_TRUE(StepUntil([] { return Shows(kResults); }, 60.f, "a win"));
  InputFeed::KeyUp(KeyCode::UpArrow);
  ASSERT_TRUE(StepUntil([] { return Tappable(kNext); }, 10.f, "the NEXT button"));
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForMenu());
  EXPECT_TRUE(Shows(kModes));
  EXPECT_FALSE(Shows(kTimes));
}

// The hub's short messages reach the screen of the scene the player is in.
TEST_F(Journey, MessagesAreDrawnOnTheScreenThePlayerIsOn) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  PlayerProgress::Instance().SetCoins(0);
  ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  StepSeconds(1.f);

  // A revive for coins the player does not have.
  Crash();
  ASSERT_TRUE(StepUntil([] { return Tappable(kReviveForCoins); }, 5.f, "the revive offer"));
  ASSERT_TRUE(Tap(kReviveForCoins));
  StepSeconds(0.3f);
  EXPECT_TRUE(Draws("Not enough coins"));
  ASSERT_TRUE(Tap("DrivingHudCanvas/MessagePanel/MessageBox/MessageClose"));
  EXPECT_FALSE(Shows("DrivingHudCanvas/MessagePanel"));
  EXPECT_FALSE(Draws("Not enough coins"));

  // The empty nitro button asks for an ad that cannot come offline.
  ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  NitroStock::Instance().Change(-NitroStock::kMax);
  CoreManager::Find()->Car()->SetNitroAmount(0.f);
  SetOnline(false);
  Step();
  ASSERT_TRUE(Tap("DrivingHudCanvas/NitroButton"));
  StepSeconds(0.3f);
  EXPECT_TRUE(Draws("No internet connection"));
}

// The settings screen and the pause panel both open the privacy policy in the browser: the
// address the remote values brought when there is one, else the game's own.
TEST_F(Journey, TheSettingsAndThePausePanelOpenThePrivacyPolicy) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(Tap("MenuCanvas/HomePanel/BottomButtons/SettingsButton"));
  ASSERT_TRUE(Tap("MenuCanvas/SettingPanel/TabADVANCED"));
  ASSERT_TRUE(Tap("MenuCanvas/SettingPanel/SlotsADVANCED/PrivacyPolicy"));
  ASSERT_FALSE(UrlOpener::Opened().empty());
  EXPECT_EQ(UrlOpener::Opened().back(), AdAndAnalyticsManager::PrivacyPolicyAddress());
  ASSERT_TRUE(Tap("MenuCanvas/SettingPanel/Close"));
  EXPECT_TRUE(Shows(kHome));

  AdAndAnalyticsManager::PrivacyPolicyLink = "https://privacy.example/vex";
  ASSERT_TRUE(DriveNow(GameMode::EndlessMode));
  ASSERT_TRUE(Tap("DrivingHudCanvas/Pause"));
  ASSERT_TRUE(Tap("DrivingHudCanvas/PausePanel/GeneralSlots/More/PrivacyPolicy"));
  EXPECT_EQ(UrlOpener::Opened().back(), "https://privacy.example/vex");
}

}  // namespace
}  // namespace vex

#include <gtest/gtest.h>

#include <string>

#include "game/data/catalog/catalog_types.hpp"
#include "tests/app/journey.hpp"

namespace vex {
namespace {

using testing::Journey;

constexpr const char* kMenuOffline = "MenuCanvas/NoInternetPanel";
constexpr const char* kMenuRetry = "MenuCanvas/NoInternetPanel/NoInternetBox/Retry";
constexpr const char* kRaceOffline = "DrivingHudCanvas/NoInternetPanel";

// Without a connection the menu stops behind the no-connection screen; a Retry that still finds
// none keeps it, one that finds the network lets the player go on.
TEST_F(Journey, OfflineTheMenuWaitsBehindTheNoConnectionScreenUntilARetryFindsTheNetwork) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  SetOnline(false);
  ASSERT_TRUE(StepUntil([] { return Shows(kMenuOffline); }, 3.f, "the no-connection screen"));
  EXPECT_TRUE(Draws("NO INTERNET CONNECTION"));
  EXPECT_FALSE(Tap("MenuCanvas/HomePanel/PlayButton"));  // the screen covers the menu

  ASSERT_TRUE(Tap(kMenuRetry));
  EXPECT_TRUE(Draws("CHECKING"));
  EXPECT_FALSE(Shows(kMenuRetry));
  StepSeconds(3.2f);
  EXPECT_TRUE(Shows(kMenuOffline));
  EXPECT_TRUE(Tappable(kMenuRetry));

  SetOnline(true);
  ASSERT_TRUE(Tap(kMenuRetry));
  StepSeconds(3.7f);
  EXPECT_FALSE(Shows(kMenuOffline));
  ASSERT_TRUE(Tap("MenuCanvas/HomePanel/PlayButton"));
  EXPECT_TRUE(Shows("MenuCanvas/ModeSelectPanel"));
}

// Losing the connection mid-race pauses the run under the screen; its close button hides it and
// leaves the player on the pause panel.
TEST_F(Journey, OfflineMidRaceTheRunPausesUnderTheNoConnectionScreen) {
  ReturningPlayer();
  ASSERT_TRUE(LaunchToMenu());
  ASSERT_TRUE(DriveNow(GameMode::CarrierMode));
  SetOnline(false);
  ASSERT_TRUE(StepUntil([] { return Shows(kRaceOffline); }, 3.f, "the no-connection screen"));
  EXPECT_TRUE(Draws("NO INTERNET CONNECTION"));
  ASSERT_TRUE(Tap(std::string(kRaceOffline) + "/NoInternetBox/Close"));
  EXPECT_FALSE(Shows(kRaceOffline));
  EXPECT_TRUE(Shows("DrivingHudCanvas/PausePanel"));
}

}  // namespace
}  // namespace vex

/*
 * Drives the no-connection screen through a fake reachability switch and simulated time, and
 * checks what it does to the time scale, the audio, the run and the banners. Each test builds the
 * screen, lets it run connected for a moment, cuts the network and waits 1.1 seconds for the
 * panel. A retry is then given 3.1 seconds to reach its verdict. Reachability, stored flags and
 * time scale are global, so the order of those steps decides the outcome.
 */
#include "game/ads/no_internet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/time/pause_reasons.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/ads/ad_timer.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

// Keeps the pause and continue calls in arrival order, so a test can check their sequence as well
// as their number.
struct RecordingRun : RunPauseButtons {
  std::vector<std::string> calls;
  void GamePause() override { calls.push_back("pause"); }
  void PauseToContinue() override { calls.push_back("continue"); }
};

class NoInternetTest : public AdsFixture {
 protected:
  // The panel starts hidden, and its references are filled in before the next frame runs. With no
  // run given, the screen works without pause buttons, as in a menu.
  NoInternet& MakeScreen(RunPauseButtons* run = nullptr) {
    GameObject* root = GameObject::Create("NoInternet");
    panel = GameObject::Create("Panel", &root->GetTransform());
    panel->SetActive(false);
    retry = GameObject::Create("Retry", &root->GetTransform());
    screen = root->AddComponent<NoInternet>();
    screen->uiEventForwarder = run;
    screen->noInternetPanel = panel;
    screen->retryButton = retry;
    return *screen;
  }

  void Disconnect() { Reachability::SetOverride(NetworkReachability::NotReachable); }
  void Reconnect() { Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork); }

  GameObject* panel = nullptr;
  GameObject* retry = nullptr;
  NoInternet* screen = nullptr;
};

TEST_F(NoInternetTest, InAMenuTheGameStopsAndARetryAfterReconnectingRestoresTheExactScale) {
  StartedHub();
  GoTo(kMenu);
  MakeScreen();
  // An unusual scale shows that the old value is put back: a reset to 1 would fail the check for
  // 0.7 below.
  Time::SetTimeScale(0.7f);
  runtime.RunSeconds(1.5f);
  Disconnect();
  runtime.RunSeconds(1.1f);
  ASSERT_TRUE(screen->PanelShown());
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);
  EXPECT_TRUE(AudioListener::Paused());

  // A retry with the network still down keeps the panel and brings the Retry button back.
  screen->OnRetry();
  // The button stays hidden while the retry is being decided, and its return after 3.1 seconds
  // marks a failed attempt.
  EXPECT_FALSE(retry->IsActiveSelf());
  runtime.RunSeconds(3.1f);
  EXPECT_TRUE(screen->PanelShown());
  EXPECT_TRUE(retry->IsActiveSelf());

  Reconnect();
  screen->OnRetry();
  runtime.RunSeconds(3.1f);
  EXPECT_FALSE(screen->PanelShown());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.7f);
  EXPECT_FALSE(AudioListener::Paused());
  runtime.RunSeconds(0.5f);
  EXPECT_FALSE(panel->IsActiveSelf()) << "closed in real time while the game stood still";
}

// An ad overlay that goes away under the panel must not start the game behind it.
TEST_F(NoInternetTest, AnOverlayEndingUnderThePanelLeavesTheGameStill) {
  StartedHub();
  GoTo(kMenu);
  MakeScreen();
  runtime.RunSeconds(1.5f);
  Disconnect();
  runtime.RunSeconds(1.1f);
  ASSERT_TRUE(PauseReasons::IsHeld(NoInternet::kPauseReason));
  // The overlay's failure would set its own scale of 1.2, but the panel's pause reason is still
  // held, so the scale must stay 0 until the retry succeeds.
  AdTimer::Create()->Failed();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);
  Reconnect();
  screen->OnRetry();
  runtime.RunSeconds(3.1f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.2f) << "the overlay's menu scale once the panel is gone";
}

TEST_F(NoInternetTest, OverTheResultScreenTheRunIsNotPausedButTheBannerComesBack) {
  StartedHub();
  GoTo(kRace);
  RecordingRun run;
  MakeScreen(&run);
  runtime.RunSeconds(1.5f);
  // This stored flag stands for the result screen being up. While it is 1 the run gets neither
  // call; set back to 0 further down, the same outage yields one pause and one continue.
  KeyValueStore::Instance().SetInt(AdTexts::kWinResultShown, 1);
  Disconnect();
  runtime.RunSeconds(1.1f);
  EXPECT_TRUE(screen->PanelShown());
  EXPECT_TRUE(run.calls.empty());
  Reconnect();
  screen->OnRetry();
  runtime.RunSeconds(3.1f);
  EXPECT_TRUE(run.calls.empty());
  EXPECT_TRUE(hub->HasBanner(BannerSize::MediumRectangle)) << "the win square banner again";

  KeyValueStore::Instance().SetInt(AdTexts::kWinResultShown, 0);
  Disconnect();
  runtime.RunSeconds(1.1f);
  Reconnect();
  screen->OnRetry();
  runtime.RunSeconds(3.1f);
  EXPECT_EQ(run.calls, (std::vector<std::string>{"pause", "continue"}));
}

TEST_F(NoInternetTest, SwitchedOffTheScreenNeverShowsAndLeavesTheResultFlags) {
  MakeHub();
  // The check is switched off before the screen exists, so its start already sees the setting.
  AdSettings::Current().NoInternetCheckEnabled = false;
  KeyValueStore::Instance().SetInt(AdTexts::kFailResultShown, 1);
  MakeScreen();
  Disconnect();
  runtime.RunSeconds(3.f);
  EXPECT_FALSE(screen->PanelShown());
  EXPECT_EQ(KeyValueStore::Instance().GetInt(AdTexts::kFailResultShown), 1);
}

}  // namespace
}  // namespace vex::testing

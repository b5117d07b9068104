/*
 * Checks the overlay that fills a bar while the player waits: how long it stays, which time scale
 * it leaves behind and how it lets a held scene go on. The static AdTimer::instance points at the
 * newest overlay.
 */
#include "game/ads/ad_timer.hpp"

#include <gtest/gtest.h>

#include "engine/time/time.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

class AdTimerTest : public AdsFixture {};

TEST_F(AdTimerTest, TheBarIsFullAfterTheWaitAndTheOverlayClosesASecondLater) {
  GoTo(kRace);
  // The overlay must remember this scale when it is created, because the 0 set afterwards is not
  // the one to restore.
  Time::SetTimeScale(0.5f);
  AdTimer* overlay = AdTimer::Create();
  Time::SetTimeScale(0.f);  // the game is paused while the player waits
  // The waits add up to 29.9 s, 30.1 s and 31.05 s, on either side of the full bar and the close,
  // and they pass although the time scale is 0.
  runtime.RunSeconds(29.9f);
  ASSERT_EQ(AdTimer::instance, overlay);
  EXPECT_LT(overlay->Fill(), 1.f);
  runtime.RunSeconds(0.2f);
  ASSERT_EQ(AdTimer::instance, overlay);
  EXPECT_FLOAT_EQ(overlay->Fill(), 1.f);
  runtime.RunSeconds(0.95f);
  EXPECT_EQ(AdTimer::instance, nullptr);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f) << "a race gets back the scale it had";
}

TEST_F(AdTimerTest, InTheMenuTheOverlayLeavesTheMenuTimeScale) {
  GoTo(kMenu);
  Time::SetTimeScale(0.f);
  AdTimer::Create()->Failed();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.2f);
}

TEST_F(AdTimerTest, FailedBeforeTheFirstTickReleasesAHeldScene) {
  std::shared_ptr<SceneLoadOperation> load = SceneManager::LoadSceneAsync(kMenu);
  SceneLoader::pendingLoad = load;
  SceneLoader::HoldSceneActivation = true;
  load->SetAllowSceneActivation(false);
  AdTimer::Create()->Failed();
  EXPECT_FALSE(SceneLoader::HoldSceneActivation);
  EXPECT_TRUE(runtime.RunUntil([] { return Scene::Active().GetBuildIndex() == kMenu; }, 30));
}

TEST_F(AdTimerTest, AnOlderOverlayGoingAwayLeavesTheNewerOneInPlace) {
  AdTimer* older = AdTimer::Create();
  AdTimer* newer = AdTimer::Create();
  ASSERT_EQ(AdTimer::instance, newer);
  older->Failed();
  EXPECT_EQ(AdTimer::instance, newer);
  newer->Failed();
  EXPECT_EQ(AdTimer::instance, nullptr);
}

}  // namespace
}  // namespace vex::testing

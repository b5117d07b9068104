/*
 * Runs the small scene components around ads against the real hub: a button arms an interstitial,
 * the next scene's trigger uses it up, buttons and panels report to analytics, and a layout moves
 * two objects to make room for a banner. The armed trigger is held in the static
 * TransitionInterstitialTrigger::armed, which is how it outlives the scene change between Press
 * and ArriveInScene. Tests that need counters, events or banners call StartedHub first.
 */
#include "game/ads/ad_scene_helpers.hpp"

#include <gtest/gtest.h>

#include "engine/services/analytics_log.hpp"
#include "engine/services/banner_view.hpp"
#include "engine/ui/button.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

class AdSceneHelpersTest : public AdsFixture {
 protected:
  // The step comes before the click so that the new components have a frame to start in. The click
  // then goes through the button's own OnClick event, as a real press would.
  void Press(InterstitialTrigger trigger) {
    GameObject* button = GameObject::Create("Button");
    button->AddComponent<Button>();
    button->AddComponent<LoadInterstitialOnClick>()->interstitialTypes = trigger;
    runtime.Step();
    button->GetComponent<Button>()->OnClick().Invoke();
  }
  // The trigger is created after the load, so it belongs to the new scene, and it does its work in
  // the single step that follows.
  void ArriveInScene(int buildIndex) {
    GoTo(buildIndex);
    GameObject::Create("Trigger")->AddComponent<TransitionInterstitialTrigger>();
    runtime.Step();
  }
};

TEST_F(AdSceneHelpersTest, AnArmedTransitionFiresOnceInTheNextScene) {
  StartedHub();
  GoTo(kRace);
  Press(InterstitialTrigger::GameWin2Menu);
  ArriveInScene(kMenu);
  EXPECT_EQ(hub->TransitionCounter(AdTransition::Win2others_Levels), 0) << "requested, so reset";
  EXPECT_TRUE(SceneLoader::HoldSceneActivation);
  EXPECT_EQ(TransitionInterstitialTrigger::armed, InterstitialTrigger::None);

  SceneLoader::HoldSceneActivation = false;
  // With an interval of 5, a counted transition would stay above 0 instead of being reset at once,
  // so the 0 below shows that an arrival with nothing armed is not counted.
  AdSettings::Current().Rule(AdTransition::Win2others_Levels).every = 5;
  ArriveInScene(kRace);
  EXPECT_EQ(hub->TransitionCounter(AdTransition::Win2others_Levels), 0) << "nothing armed";

  Press(InterstitialTrigger::Pause2Menu);
  ArriveInScene(kMenu);
  EXPECT_EQ(TransitionInterstitialTrigger::armed, InterstitialTrigger::None);
}

TEST_F(AdSceneHelpersTest, WithoutAHubTheTriggerStaysArmed) {
  Press(InterstitialTrigger::GameOver2Menu);
  ArriveInScene(kMenu);
  EXPECT_EQ(TransitionInterstitialTrigger::armed, InterstitialTrigger::GameOver2Menu);
}

TEST_F(AdSceneHelpersTest, AnalyticsButtonsAndPanelsReportByName) {
  StartedHub();
  // Drops the events of the hub's start-up, so that the single event expected below comes from
  // this test.
  AnalyticsLog::ClearMemory();
  GameObject* button = GameObject::Create("Button");
  button->AddComponent<Button>();
  button->AddComponent<ButtonAnalytics>()->buttonName = "shop_open";
  GameObject* unnamed = GameObject::Create("Panel");
  // The component is added while the panel is inactive, which makes SetActive(true) the moment of
  // opening. It gets no event name, and the count of one event shows that it sent nothing.
  unnamed->SetActive(false);
  unnamed->AddComponent<PanelOpenEvent>();
  unnamed->SetActive(true);
  runtime.Step();
  button->GetComponent<Button>()->OnClick().Invoke();
  const auto events = AnalyticsLog::Find("main", "event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "shop_open");
  EXPECT_EQ(AdAndAnalyticsManager::LastButtonName, "shop_open");
}

TEST_F(AdSceneHelpersTest, OfflineTheLayoutMakesNoRoomAndHidesEveryBanner) {
  StartedHub();
  AdSettings::Current().Banner(BannerPlacement::BannerMenu) = true;
  hub->ShowBanner(BannerPlacement::BannerMenu);
  GameObject* canvas = GameObject::Create("Canvas");
  RectTransform* primary =
      GameObject::Create("A", &canvas->GetTransform())->AddComponent<RectTransform>();
  RectTransform* secondary =
      GameObject::Create("B", &canvas->GetTransform())->AddComponent<RectTransform>();
  BannerLayoutAdjuster& layout = *canvas->AddComponent<BannerLayoutAdjuster>();
  layout.primaryObject = primary;
  layout.secondaryObject = secondary;
  layout.shownPosition = {10.f, 150.f, 0.f};
  layout.hiddenPosition = {10.f, 40.f, 0.f};
  layout.mode = BannerLayoutMode::show;

  layout.BannerOpenAndClose();
  EXPECT_EQ(primary->AnchoredPosition(), (Vector2{10.f, 150.f}));
  EXPECT_EQ(secondary->AnchoredPosition(), (Vector2{10.f, -73.f}));

  // Mode and positions stay as they were, so the move from y 150 to y 40 and the hidden banner
  // both come from the lost connection.
  Reachability::SetOverride(NetworkReachability::NotReachable);
  layout.BannerOpenAndClose();
  EXPECT_EQ(primary->AnchoredPosition(), (Vector2{10.f, 40.f}));
  EXPECT_FALSE(network->Banner(BannerSize::Adaptive)->IsVisible());
}

}  // namespace
}  // namespace vex::testing

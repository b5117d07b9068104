/*
 * Shows an interstitial over a small game screen and sends touches through the input feed, to
 * check that the overlay takes the taps until its close button is pressed. The fixture builds the
 * game UI first, then loads and shows the ad. Tap and CloseButton work on the screen as laid out,
 * so frames have to run between the steps.
 */
#include "engine/services/ad_overlay_screen.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/net/reachability.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/services/full_screen_ad.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// A game screen with one full-screen button under a shown interstitial.
struct AdOnScreen : ::testing::Test {
  testing::TempDir dataDir;
  Runtime runtime;
  std::shared_ptr<InterstitialAd> ad;
  int gameTaps = 0;

  void SetUp() override {
    Application::SetPersistentDataPath(dataDir.Path());
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Screen::SetResolution(1000, 500);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* game = GameObject::Create("Game UI");
    RectTransform::Require(*game);
    game->AddComponent<Canvas>();
    GameObject* play = GameObject::Create("Play", &game->GetTransform());
    RectTransform& rect = RectTransform::Require(*play);
    // Full anchors with a zero size delta stretch the button over the whole 1000 x 500 screen, so
    // a tap at (500, 250) would hit it if nothing lay above.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    play->AddComponent<Image>();
    play->AddComponent<Button>()->OnClick().AddListener([this] { ++gameTaps; });

    InterstitialAd::Load(
        "unit", {},
        [&](std::shared_ptr<InterstitialAd> given, std::optional<AdError>) { ad = given; });
    runtime.RunSeconds(0.6f);
    ASSERT_NE(ad, nullptr);
    ad->Show();
    // One frame lets the overlay build its objects, which the test looks up through
    // AdOverlayScreen::Root.
    runtime.Step();
  }

  void Tap(Vector2 screen) {
    InputFeed::TouchDown(0, screen);
    // Down and up go into separate frames, so the UI sees a press and then a release.
    runtime.Step();
    InputFeed::TouchUp(0, screen);
    runtime.RunFrames(2);
  }

  // The centre of the overlay's close button, in screen pixels (from the bottom-left corner).
  static Vector2 CloseButton() {
    // Call this only while the overlay is up, as Root is null once it has gone.
    for (Button* button : AdOverlayScreen::Root()->GetComponentsInChildren<Button>()) {
      if (button->GetGameObject().GetName() != "Close") continue;
      const RectTransform& rect = *RectTransform::Of(button->GetGameObject());
      return rect.LocalPointToScreenPoint(rect.GetRect().Center());
    }
    ADD_FAILURE() << "no close button shown";
    // ADD_FAILURE does not return, so a point off the screen is handed back for the tap.
    return {-1, -1};
  }
};

TEST_F(AdOnScreen, CoversTheGameAndClosesByItsButton) {
  ASSERT_NE(AdOverlayScreen::Root(), nullptr);
  Tap({500, 250});
  EXPECT_EQ(gameTaps, 0) << "the game under the ad takes no taps";
  EXPECT_TRUE(AdOverlay::IsShowing());

  Tap(CloseButton());
  EXPECT_FALSE(AdOverlay::IsShowing());
  runtime.Step();
  EXPECT_EQ(AdOverlayScreen::Root(), nullptr);
  Tap({500, 250});
  EXPECT_EQ(gameTaps, 1);
}

}  // namespace
}  // namespace vex

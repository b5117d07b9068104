#include "game/menus/panel_fade.hpp"

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/content/game_parts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/loading_screen_manager.hpp"
#include "game/menus/value_tween.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

class PanelFadeTest : public ::testing::Test {
 protected:
  PanelFadeTest() {
    panel = GameObject::Create("Panel");
    panel->SetActive(false);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Step();
  }
  float Alpha() const { return panel->GetComponent<CanvasGroup>()->Alpha(); }

  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}};
  GameObject* panel = nullptr;
};

TEST_F(PanelFadeTest, ShowDuringAHideTurnsItRoundAndEndsShown) {
  PanelFade fade(panel);
  fade.SetVisible(true);
  int hidden = 0;
  int shown = 0;
  fade.Hide(0.2f, 0, [&] { ++hidden; });
  Frames(4);
  EXPECT_FALSE(fade.IsShown());
  const float turnedAt = Alpha();
  EXPECT_LT(turnedAt, 1);
  fade.Show(0.2f, 0, [&] { ++shown; });
  EXPECT_FLOAT_EQ(Alpha(), turnedAt) << "from where it stands, no jump";
  Frames(15);
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 0);  // the hide was called off, not finished
}

TEST_F(PanelFadeTest, CallsBackAtOnceWhenThereIsNothingToDo) {
  PanelFade fade(panel);
  int done = 0;
  fade.Hide(0.2f, 0, [&] { ++done; });  // already hidden
  EXPECT_EQ(done, 1);
  fade.Show(0, 0, [&] { ++done; });  // no length: shown at once
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(panel->IsActiveSelf());
  fade.Show(0.2f, 0, [&] { ++done; });  // already shown
  EXPECT_EQ(done, 3);
  PanelFade missing(nullptr);
  missing.Show(0.2f, 0, [&] { ++done; });  // no panel: nothing, not even the call back
  missing.Hide(0.2f, 0, [&] { ++done; });
  EXPECT_EQ(done, 3);
}

TEST_F(PanelFadeTest, FadesBetweenItsHiddenAlphaAndTheAlphaThePanelHad) {
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.6f);
  PanelFade fade(panel, 0.2f);
  int done = 0;
  fade.Show(0.1f, 0.1f, [&] { ++done; });
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  EXPECT_TRUE(fade.IsBusy());
  fade.Show(0.1f, 0, [&] { ++done; });  // a second show while it runs is ignored
  Frames(3);
  EXPECT_FLOAT_EQ(Alpha(), 0.2f) << "still waiting out its delay";
  Frames(10);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(fade.IsBusy());
  EXPECT_FLOAT_EQ(Alpha(), 0.6f);
  fade.Hide(0.1f, 0, nullptr);
  Frames(10);
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
}

TEST_F(PanelFadeTest, FadesInRealTimeWhileTheGameIsFrozen) {
  PanelFade fade(panel);
  Time::SetTimeScale(0);
  int done = 0;
  fade.Show(0.1f, 0, [&] { ++done; });
  Frames(8);
  Time::SetTimeScale(1);
  EXPECT_EQ(done, 1);
}

// A fade of no length waits out a delay longer than the shortest tween in real time, and does a
// shorter one at once.
TEST_F(PanelFadeTest, ShortFadesSetTheirEndAtOnceOrAfterTheirDelay) {
  struct Case {
    float delay;
    int framesUntilDone;
  };
  for (const Case c : {Case{0.1f, 5}, Case{0.02f, 0}, Case{0.03f, 0}}) {
    SCOPED_TRACE(c.delay);
    ValueTween tween;
    int done = 0;
    tween.Start(panel, 0, 1, 0, c.delay, [&] { ++done; });
    int frames = 0;
    while (done == 0 && frames < 20) {
      EXPECT_FLOAT_EQ(Alpha(), 0);
      ++frames;
      runtime.Step();
    }
    EXPECT_NEAR(frames, c.framesUntilDone, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(tween.IsRunning());
  }
}

TEST_F(PanelFadeTest, TweensAreNumberedAndAStoppedOneNeverCallsBack) {
  const int first = ValueTween::NextId();
  ValueTween tween;
  int done = 0;
  tween.Start(panel, 0, 1, 0.2f, 0, [&] { ++done; });
  EXPECT_EQ(tween.Id(), first);
  EXPECT_EQ(ValueTween::NextId(), first + 1);
  Frames(3);
  tween.Stop();
  const float stoppedAt = Alpha();
  Frames(20);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(Alpha(), stoppedAt);
  {
    ValueTween gone;
    gone.Start(panel, 0, 1, 0.2f, 0, [&] { ++done; });
  }  // dropped with its owner: its tween ends without calling back
  Frames(20);
  EXPECT_EQ(done, 0);
  ValueTween nothing;
  nothing.Start(nullptr, 0, 1, 0.2f, 0, [&] { ++done; });
  EXPECT_FALSE(nothing.IsRunning());
  EXPECT_EQ(done, 0);
}

// The notice of the home menu: opening it is busy until it has faded in, a second open while
// busy does nothing, and a close during the opening ends with the menu back home.
TEST_F(PanelFadeTest, NoticeStatesFollowTheFades) {
  testing::TempDir dir;
  Application::SetPersistentDataPath(dir.Path());
  RegisterGameParts();
  HomeManager* home = GameObject::Create("Home")->AddComponent<HomeManager>();
  home->noticePanel = std::make_unique<PanelFade>(panel);
  PanelFade& fade = *home->noticePanel;
  runtime.Step();
  home->OpenNotice("", 0, 1);
  EXPECT_EQ(home->GetScreen(), MenuScreen::Busy);
  home->OpenNotice("", 0, 1);
  EXPECT_EQ(home->GetScreen(), MenuScreen::Busy);
  Frames(12);
  EXPECT_EQ(home->GetScreen(), MenuScreen::Notice);
  int closed = 0;
  home->AddScreenClosed([&] { ++closed; });
  home->CloseNotice();
  Frames(2);
  home->OpenNotice("", 0, 1);  // during the close: the notice comes back
  Frames(12);
  EXPECT_TRUE(fade.IsShown());
  EXPECT_EQ(home->GetScreen(), MenuScreen::Notice);
  home->CloseNotice();
  Frames(12);
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_EQ(home->GetScreen(), MenuScreen::Home);
  EXPECT_EQ(closed, 0);  // closing onto the home screen closes nothing more
}

TEST(LoadingScreen, OneCallbackShowsTheCoverAndFollowsTheProgress) {
  Runtime runtime;
  GameObject* cover = GameObject::Create("Cover");
  cover->SetActive(false);
  Image* fill = GameObject::Create("Fill")->AddComponent<Image>();
  auto* screen = GameObject::Create("Screen")->AddComponent<LoadingScreenManager>();
  screen->loadingPanel = cover;
  screen->fillImage = fill;
  const auto* first = &screen->ProgressCallback();
  EXPECT_EQ(first, &screen->ProgressCallback());
  EXPECT_FALSE(cover->IsActiveSelf());
  screen->ProgressCallback()(0.4f);
  EXPECT_TRUE(cover->IsActiveSelf());
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
  // A report after the cover is gone (the new scene replaced it) is dropped.
  const auto callback = screen->ProgressCallback();
  Object::DestroyImmediate(&screen->GetGameObject());
  callback(0.9f);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
}

}  // namespace
}  // namespace vex

/*
 * Checks the movement helpers of the menus and the pop-ups built on a sliding panel. PanelSlide
 * takes the place where its panel stands as home and moves it between there and an offset, while
 * the move tweens go to a given point. The pop-up tests share the same panel and add a backdrop,
 * then follow requests, buttons and closing through to the callbacks. Time is simulated, so the
 * order of calls and the seconds run between them decide what each check sees.
 */
#include "game/menus/panel_slide.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/menus/looping_slide.hpp"
#include "game/menus/menu_popup_a.hpp"
#include "game/menus/menu_popup_b.hpp"
#include "game/menus/object_move_tween.hpp"
#include "game/menus/panel_move_tween.hpp"

namespace vex {
namespace {

constexpr Vector3 kHome{100, 50, 0};

class PanelSlideTest : public ::testing::Test {
 protected:
  // The position is set before a test builds its PanelSlide, which takes it as home. The panel
  // starts inactive so that the first slide in has something to do.
  PanelSlideTest() {
    panel = GameObject::Create("Panel");
    panel->GetTransform().SetLocalPosition(kHome);
    panel->SetActive(false);
  }
  void Seconds(float seconds) { runtime.RunSeconds(seconds); }
  Vector3 Position() const { return panel->GetTransform().GetLocalPosition(); }

  // With 0.02 s frames a slide of 0.2 s takes ten steps; the 0.3 s the tests run leaves a margin,
  // and no real waiting is involved.
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}};
  GameObject* panel = nullptr;
};

TEST_F(PanelSlideTest, SlidesInFromItsOffsetToWhereItStoodAndOutAgain) {
  PanelSlide slide(panel);
  std::vector<std::string> calls;
  // The first callback runs at the end of the slide and the second at its start, which is why
  // "start" comes before "in" in the list.
  slide.SlideIn(
      0.2f, 0, [&] { calls.push_back("in"); }, [&] { calls.push_back("start"); });
  EXPECT_TRUE(panel->IsActiveSelf());
  // The jump to the offset happens inside SlideIn, before a frame is drawn, so the panel is never
  // seen at home first.
  EXPECT_FLOAT_EQ(Position().x, kHome.x + PanelSlide::kDefaultOffset.x);
  slide.SlideIn(0.2f, 0, [&] { calls.push_back("again"); });  // ignored while it runs
  Seconds(0.3f);
  EXPECT_EQ(Position(), kHome);
  EXPECT_FALSE(slide.IsSliding());
  slide.SlideIn(0.2f, 0, [&] { calls.push_back("shown"); });  // already in: at once
  slide.SlideOut(0.2f, 0, [&] { calls.push_back("out"); });
  slide.SlideOut(0.2f, 0, [&] { calls.push_back("again"); });  // ignored while it runs
  Seconds(0.3f);
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FLOAT_EQ(Position().x, kHome.x + PanelSlide::kDefaultOffset.x);
  slide.SlideOut(0.2f, 0, [&] { calls.push_back("hidden"); });  // already out: at once
  // An ignored call loses its callback, so "again" is missing, while a call that finds the panel
  // already in place still reports back.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "in", "shown", "out", "hidden"}));
}

TEST_F(PanelSlideTest, SlideInDuringASlideOutTurnsRoundAndEndsShown) {
  PanelSlide slide(panel, Vector3{0, -800, 0});
  // A length of zero puts the panel at home at once, so the slide out below starts from a shown
  // panel without running frames.
  slide.SlideIn(0, 0, nullptr);
  int out = 0;
  int in = 0;
  slide.SlideOut(0.2f, 0, [&] { ++out; });
  // Halfway through the slide out, y lies somewhere between home at 50 and the hidden end at 50 -
  // 800 = -750.
  Seconds(0.1f);
  const float turnedAt = Position().y;
  EXPECT_LT(turnedAt, kHome.y);
  EXPECT_FALSE(slide.IsShown());
  slide.SlideIn(0.2f, 0, [&] { ++in; });
  EXPECT_FLOAT_EQ(Position().y, turnedAt) << "from where it stands, no jump";
  Seconds(0.4f);
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_EQ(Position(), kHome);
  EXPECT_EQ(in, 1);
  // Turning round drops the callback of the slide out, since the panel never got to its hidden
  // place.
  EXPECT_EQ(out, 0);
}

TEST_F(PanelSlideTest, SlidesInRealTimeAndAMissingPanelDoesNothing) {
  PanelSlide slide(panel, 0.2f, 0);
  // Game time stands still here, so the panel can only arrive if both the delay and the slide
  // count real time.
  Time::SetTimeScale(0);
  slide.SlideIn(0.2f, 0.05f, nullptr);
  Seconds(0.3f);
  Time::SetTimeScale(1);
  EXPECT_EQ(Position(), kHome);
  int done = 0;
  slide.SlideOutDefault([&] { ++done; });
  Seconds(0.3f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(panel->IsActiveSelf());
  // Shifts home by the given amount rather than replacing it: y becomes 50 + 30 = 80, and the next
  // slide in ends there.
  slide.MoveHome({0, 30, 0});
  slide.SlideIn(0, 0, nullptr);
  EXPECT_EQ(Position(), (Vector3{100, 80, 0}));

  PanelSlide missing(nullptr);
  missing.SlideIn(0.2f, 0, [&] { ++done; });
  missing.SlideOut(0.2f, 0, [&] { ++done; });
  // Still the 1 from SlideOutDefault: without a panel neither direction calls back, so a caller
  // must not wait for it.
  EXPECT_EQ(done, 1);
}

TEST(MoveTweens, EaseNumbersPickTheirCurves) {
  struct Case {
    int number;
    Ease panel;
    Ease object;
  };
  // The two helpers read the same number differently. In these rows the object's curve follows the
  // sign alone: kC below zero, kA at zero, kB above. The panel's tells 1 from 2 and gives kD to
  // both 0 and -5.
  const Case cases[] = {{-1, MoveEases::kC, MoveEases::kC},
                        {0, MoveEases::kD, MoveEases::kA},
                        {1, MoveEases::kB, MoveEases::kB},
                        {2, MoveEases::kA, MoveEases::kB},
                        {-5, MoveEases::kD, MoveEases::kC}};
  for (const Case& c : cases) {
    EXPECT_EQ(PanelMoveTween::EaseOf(c.number), c.panel) << c.number;
    EXPECT_EQ(ObjectMoveTween::EaseOf(c.number), c.object) << c.number;
  }
}

// A panel's move ends the element's other moves; an object's move leaves them running. Below
// their shortest length both put the element there at once.
TEST_F(PanelSlideTest, PanelMovesReplaceMovesObjectMovesDoNot) {
  panel->SetActive(true);
  PanelMoveTween first;
  PanelMoveTween second;
  int firstDone = 0;
  first.Start(
      panel, {500, 50, 0}, 0.2f, 0, [&] { ++firstDone; }, nullptr, 0, true);
  second.Start(panel, {100, 400, 0}, 0.2f, 0, nullptr, nullptr, 0, true);
  Seconds(0.3f);
  EXPECT_EQ(firstDone, 0);
  // The flag is cleared by a move's own ending, which a replaced move never reaches, so IsMoving
  // can stay true after the element has been taken over. The same tween can still be started
  // again, as happens below.
  EXPECT_TRUE(first.IsMoving()) << "ended where it stood, without its call back";
  EXPECT_EQ(Position(), (Vector3{100, 400, 0}));

  GameObject* object = GameObject::Create("Object");
  ObjectMoveTween x;
  ObjectMoveTween y;
  x.Start(object, {10, 0, 0}, 0.2f, 0, nullptr, nullptr, 0, false);
  int yDone = 0;
  y.Start(
      object, {10, 20, 0}, 0.04f, 0, [&] { ++yDone; }, nullptr, 0, false);
  // No frame has run since Start, so the element is already at y = 20 and the callback was made
  // inside the call.
  EXPECT_EQ(yDone, 1) << "0.04 s is below an object's shortest move";
  Seconds(0.3f);
  // The longer move was still running and wrote its own path over the jump, which brings y back
  // from 20 to 0.
  EXPECT_EQ(object->GetTransform().GetPosition(), (Vector3{10, 0, 0}));
  int panelDone = 0;
  first.Start(
      panel, {0, 0, 0}, 0.02f, 0, [&] { ++panelDone; }, nullptr, 2, true);
  EXPECT_EQ(panelDone, 1);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
}

TEST(LoopingSlide, RisesPausesAndRisesAgain) {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.05f}};
  auto* slide = GameObject::Create("Arrow")->AddComponent<LoopingSlide>();
  // A rise of 10 at speed 2 takes 5 s, followed by 1 s of waiting, so a round lasts 6 s.
  slide->startHeight = 0;
  slide->endHeight = 10;
  slide->speed = 2;
  slide->pause = 1;
  auto height = [&] { return slide->GetTransform().GetLocalPosition().y; };
  runtime.RunSeconds(2.5f);
  // 2.5 s × 2 = 5, half the way up; the tolerance leaves room for the 0.05 s frames.
  EXPECT_NEAR(height(), 5, 0.2f);
  runtime.RunSeconds(2.6f);  // past the top: back at the start, waiting
  EXPECT_FLOAT_EQ(height(), 0);
  EXPECT_FALSE(slide->IsMoving());
  // Brings the clock to 5.9 s, just inside the wait that ends at 6 s; the next 0.4 s step over
  // that end.
  runtime.RunSeconds(0.8f);
  EXPECT_FALSE(slide->IsMoving());
  runtime.RunSeconds(0.4f);
  EXPECT_TRUE(slide->IsMoving());
  runtime.RunSeconds(1);  // rising again since 6 s
  // At 7.3 s the second rise has lasted 1.3 s, and 1.3 × 2 = 2.6.
  EXPECT_NEAR(height(), 2.6f, 0.2f);
}

class MenuPopupTest : public PanelSlideTest {
 protected:
  MenuPopupTest() {
    backdrop = GameObject::Create("Backdrop");
    backdrop->SetActive(false);
  }
  GameObject* backdrop = nullptr;
};

TEST_F(MenuPopupTest, ARequestWhileOpenWaitsForTheCloseAndClosingRunsTheResult) {
  auto* popup = GameObject::Create("Popup")->AddComponent<MenuPopupA>();
  popup->panel = panel;
  popup->backdrop = backdrop;
  std::vector<std::string> calls;
  // For a single button the second callback is the one for closing, and it runs after the button's
  // own. With two buttons that place holds the second answer instead.
  popup->ShowOneButton(
      "A", "first", "OK", [&] { calls.push_back("ok"); }, [&] { calls.push_back("closed A"); });
  Seconds(0.3f);
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_TRUE(backdrop->IsActiveSelf());
  popup->ShowTwoButtons(
      "B", "second", "YES", "NO", [&] { calls.push_back("yes"); },
      [&] { calls.push_back("no B"); });
  popup->ShowTwoButtons(
      "C", "third", "YES", "NO", [&] { calls.push_back("yes C"); },
      [&] { calls.push_back("no C"); });
  EXPECT_TRUE(popup->HasQueuedRequest());
  // Waiting requests leave the open pop-up as it is; its kind changes only once it has closed.
  EXPECT_EQ(popup->GetKind(), MenuPopupA::Kind::OneButton);
  popup->FirstButton();
  // This one run covers both the close and the opening of the waiting request, with no further
  // call from the test.
  Seconds(0.3f);
  // The newest waiting request took the place of the one before it.
  EXPECT_EQ(popup->GetKind(), MenuPopupA::Kind::TwoButtons);
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_TRUE(panel->IsActiveSelf());
  popup->CloseWithSound();  // the back key: the second answer
  Seconds(0.3f);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FALSE(backdrop->IsActiveSelf());
  // Nothing of B appears: a request that is replaced while waiting gets neither of its answers.
  EXPECT_EQ(calls, (std::vector<std::string>{"ok", "closed A", "no C"}));
}

TEST_F(MenuPopupTest, TwoButtonAnswersAndKeptOpenPopups) {
  auto* popup = GameObject::Create("Popup")->AddComponent<MenuPopupA>();
  popup->panel = panel;
  popup->backdrop = backdrop;
  std::vector<std::string> calls;
  popup->ShowTwoButtons(
      "", "", "YES", "NO", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); });
  Seconds(0.3f);
  popup->FirstButton();  // the choice is made: closing does not also answer no
  Seconds(0.3f);
  EXPECT_FALSE(popup->IsShowing());
  // The last argument keeps the pop-up open after an answer, so the caller has to close it.
  popup->ShowTwoButtons(
      "", "", "YES", "NO", [&] { calls.push_back("yes kept"); },
      [&] { calls.push_back("no kept"); }, true);
  Seconds(0.3f);
  popup->FirstButton();
  Seconds(0.3f);
  EXPECT_TRUE(popup->IsShowing()) << "kept open";
  // The first button has already answered, so this close must not add "no kept"; closing without a
  // choice would count as the second answer, as in the test above.
  popup->Close();
  Seconds(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"yes", "yes kept"}));
}

TEST_F(MenuPopupTest, TheTwoPagePopupRunsItsCloseCallbackOnceAndTellsItsListeners) {
  auto* popup = GameObject::Create("Popup")->AddComponent<MenuPopupB>();
  // Both pages are children of the panel, so they slide and hide with it, and switching only
  // changes which of them is active.
  GameObject* first = GameObject::Create("First", &panel->GetTransform());
  GameObject* second = GameObject::Create("Second", &panel->GetTransform());
  popup->panel = panel;
  popup->backdrop = backdrop;
  popup->firstPage = first;
  popup->secondPage = second;
  int closedEvents = 0;
  int pending = 0;
  popup->AddClosedListener([&] { ++closedEvents; });
  popup->Open();
  Seconds(0.3f);
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_TRUE(first->IsActiveSelf());
  EXPECT_FALSE(second->IsActiveSelf());
  // The callback is held until the pop-up closes; the switch itself does not run it.
  popup->SwitchToSecondPage([&] { ++pending; });
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_TRUE(second->IsActiveSelf());
  popup->Close();
  Seconds(0.3f);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FALSE(panel->IsActiveSelf());
  popup->Open();
  EXPECT_TRUE(first->IsActiveSelf()) << "opens on its first page";
  popup->Close();
  Seconds(0.3f);
  // The first close ran the callback and let go of it, so the second close finds none. Listeners
  // stay registered and hear of both closes.
  EXPECT_EQ(pending, 1);
  EXPECT_EQ(closedEvents, 2);
}

}  // namespace
}  // namespace vex

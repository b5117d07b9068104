/*
 * Checks the objective display of a race and its compact twin: checkpoint bar, time warning,
 * panels for each objective type, checkpoint popup and opening banner. Where reports are tested,
 * SetUpObjective comes first with the type, distance and checkpoint count, and the Update calls
 * and CheckpointPassed then play the part of the race. With the compact layout on, those reports
 * go to the compact display and the full one keeps its figures. Results are read from the
 * displays' getters and from which objects are active.
 */
#include "game/race/results/objective_display.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.hpp"
#include "game/race/run/world_bend_animator.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class ObjectiveDisplayTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // RunHalted returns a reference to shared state, so a halt left by an earlier test would carry
    // over into this one.
    WorldBendAnimator::RunHalted() = false;
    GameObject* hud = GameObject::Create("Objective");
    display = hud->AddComponent<UIGameObjectiveInfo>();
    GameObject* bar = GameObject::Create("Bar", &hud->GetTransform());
    display->checkPointRace = bar->AddComponent<RectTransform>();
    // The width of 300 is what the mark positions are worked out from.
    display->checkPointRace->SetSizeDelta(Vector2{300.f, 20.f});
    // Five marks are more than the three checkpoints the tests use, so the hiding of spare marks
    // is covered as well.
    for (int i = 0; i < 5; ++i) {
      GameObject* mark = GameObject::Create("Mark", &bar->GetTransform());
      display->markImages.emplace_back(mark->AddComponent<RectTransform>());
    }
    display->playerProgressFillImage =
        GameObject::Create("Fill", &bar->GetTransform())->AddComponent<Image>();
    display->timeRaceRemainingTime =
        GameObject::Create("Time", &hud->GetTransform())->AddComponent<Text>();
    runtime.Step();
  }

  Runtime runtime;
  UIGameObjectiveInfo* display = nullptr;
};

TEST_F(ObjectiveDisplayTest, CheckpointMarksSplitTheBarAndTheFillFollowsTheCar) {
  display->SetUpObjective(false, ObjectiveType::Checkpoint, "drive", "", 300, 30, 3);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(display->markImages[i]->GetGameObject().IsActiveSelf(), i < 3);
  }
  // Three checkpoints split the 300 wide bar into parts of 100, and each mark sits at the end of
  // its part: index 1 at 200.
  EXPECT_FLOAT_EQ(display->markImages[1]->AnchoredPosition().x, 200.f);
  display->UpdateCheckpointRace(150, 150, 20.f);
  // The distance of 300 applies to each of the three checkpoints, so the whole bar stands for 900
  // and 150 / 900 = 1/6.
  EXPECT_FLOAT_EQ(display->Progress(), 1.f / 6.f);
}

TEST_F(ObjectiveDisplayTest, ALevelWithoutCheckpointsOrDistanceShowsAnEmptyBar) {
  // Either zero makes the whole distance 0. Dividing the 150 by it would give infinity, so the
  // fill has to be set to 0 instead.
  for (auto [distance, count] : {std::pair{0, 3}, std::pair{300, 0}}) {
    display->SetUpObjective(false, ObjectiveType::Checkpoint, "drive", "", distance, 30, count);
    display->UpdateCheckpointRace(150, 0, 20.f);
    EXPECT_EQ(display->Progress(), 0.f) << distance << "/" << count;
  }
}

TEST_F(ObjectiveDisplayTest, TheTimeTurnsToTheWarningColourBelowTenSecondsAndBack) {
  display->SetUpObjective(false, ObjectiveType::TimeLimit, "drive", "", 1000, 30, 1);
  display->UpdateTimeLimit(500, 9.f);
  EXPECT_TRUE(display->TimeWarning()) << "the first report below 10 s already warns";
  display->UpdateTimeLimit(500, 12.f);
  EXPECT_FALSE(display->TimeWarning()) << "bonus time lifts it above 10 s";
  // This report follows one that cleared the warning, so it shows that exactly 10 s does not raise
  // it. The reports build on each other and must keep their order.
  display->UpdateTimeLimit(500, 10.f);
  EXPECT_FALSE(display->TimeWarning()) << "exactly 10 s changes nothing";
  display->SetCompactLayout(true);
  // 3 s would raise the warning in the full layout. This test assigns no compact display, so the
  // report also has to get through without one.
  display->UpdateTimeLimit(500, 3.f);
  EXPECT_FALSE(display->TimeWarning()) << "the compact layout leaves this display alone";
}

// The compact display shows the panel of the level's type alone; the full one names the type by
// its icon.
TEST_F(ObjectiveDisplayTest, EachObjectiveTypeShowsItsOwnPanelsOnBothDisplays) {
  auto* compact = GameObject::Create("Compact")->AddComponent<UIGameObjectiveInfo2>();
  display->compactDisplay = compact;
  auto object = [](const char* name) { return GameObject::Create(name); };
  compact->timeRace = object("Time");
  compact->overtakeRace = object("Overtakes");
  compact->pointBasedRace = object("Points");
  compact->checkPointRace = object("Bar")->AddComponent<RectTransform>();
  display->timeRace = object("FullTime");
  display->timeBaseIcon = object("TimeIcon");
  display->overtakeIcon = object("OvertakeIcon");
  display->raceCheckPointIcon = object("CheckpointIcon");
  display->pointZoneIcon = object("PointIcon");
  // One row for each objective type, with the compact panels it should show. A checkpoint race
  // shows both the time and the bar. The last row hides everything, and its null icon means the
  // icons are not looked at.
  struct Case {
    ObjectiveType type;
    bool hideAll, time, overtakes, points, bar;
    GameObject* icon;
  };
  const Case cases[] = {
      {ObjectiveType::Checkpoint, false, true, false, false, true,
       display->raceCheckPointIcon.Get()},
      {ObjectiveType::TimeLimit, false, true, false, false, false, display->timeBaseIcon.Get()},
      {ObjectiveType::OvertakeChallenge, false, false, true, false, false,
       display->overtakeIcon.Get()},
      {ObjectiveType::PointZone, false, false, false, true, false, display->pointZoneIcon.Get()},
      {ObjectiveType::Checkpoint, true, false, false, false, false, nullptr},
  };
  // All rows share the same objects, so each SetUpObjective must also switch off what the row
  // before it switched on.
  for (const Case& c : cases) {
    // Adding hideAll to ten times the type keeps the two checkpoint rows apart in a failure
    // message.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.hideAll);
    display->SetUpObjective(c.hideAll, c.type, "drive", "", 300, 30, 3);
    EXPECT_EQ(compact->timeRace->IsActiveSelf(), c.time);
    EXPECT_EQ(compact->overtakeRace->IsActiveSelf(), c.overtakes);
    EXPECT_EQ(compact->pointBasedRace->IsActiveSelf(), c.points);
    EXPECT_EQ(compact->checkPointRace->GetGameObject().IsActiveSelf(), c.bar);
    EXPECT_FALSE(display->timeRace->IsActiveSelf()) << "the full display shows no time panel";
    if (!c.icon) continue;
    for (GameObject* icon : {display->raceCheckPointIcon.Get(), display->timeBaseIcon.Get(),
                             display->overtakeIcon.Get(), display->pointZoneIcon.Get()})
      EXPECT_EQ(icon->IsActiveSelf(), icon == c.icon);
  }
}

TEST_F(ObjectiveDisplayTest, TheCompactLayoutHandsEveryReportToTheCompactDisplay) {
  auto* compact = GameObject::Create("Compact")->AddComponent<UIGameObjectiveInfo2>();
  compact->timeRaceRemainingTime = GameObject::Create("Time")->AddComponent<Text>();
  compact->timeAddedText = GameObject::Create("Added")->AddComponent<Text>();
  display->compactDisplay = compact;
  runtime.Step();
  display->SetUpObjective(false, ObjectiveType::Checkpoint, "drive", "", 300, 30, 3);
  display->SetCompactLayout(true);
  // 450 of 3 x 300 gives the 0.5 below, and 5 s is under the 10 s limit of the warning.
  display->UpdateCheckpointRace(450, 150, 5.f);
  display->CheckpointPassed(0.f, 0.f, 30);
  EXPECT_FLOAT_EQ(compact->Progress(), 0.5f);
  EXPECT_TRUE(compact->TimeWarning());
  EXPECT_EQ(compact->PassedMarks(), 1);
  // The 30 handed to CheckpointPassed has to appear in the text for the added time.
  EXPECT_NE(compact->timeAddedText->GetText().find("30"), std::string::npos);
  EXPECT_FLOAT_EQ(display->Progress(), 0.f) << "the full display keeps its own figures";
  EXPECT_EQ(display->PassedMarks(), 0);
  // The text is still empty because no report reached the full display while the compact layout
  // was on.
  EXPECT_TRUE(display->timeRaceRemainingTime->GetText().empty());

  display->SetCompactLayout(false);
  // Back in the full layout, 600 / 900 = 2/3 goes to the full display alone, and the compact one
  // stays at its last 0.5.
  display->UpdateCheckpointRace(600, 300, 20.f);
  EXPECT_FLOAT_EQ(display->Progress(), 2.f / 3.f);
  EXPECT_FLOAT_EQ(compact->Progress(), 0.5f);
}

// A passed checkpoint colours its mark and flies the popup in, holds it a second and flies it
// out, on the scaled clock.
TEST_F(ObjectiveDisplayTest, APassedCheckpointFliesItsPopupInAndOutAgain) {
  GameObject* popup = GameObject::Create("Popup");
  display->checkPointReached = popup->AddComponent<RectTransform>();
  display->timeAdded = GameObject::Create("Added");
  // Starts hidden, so that being active later can only come from the passed checkpoint.
  popup->SetActive(false);
  display->SetUpObjective(false, ObjectiveType::Checkpoint, "drive", "", 300, 30, 3);
  // The marks made in SetUp have no Image, and the colour check needs one in place before the
  // checkpoint is passed.
  display->markImages[0]->GetGameObject().AddComponent<Image>();
  display->CheckpointPassed(0.f, 0.f, 30);
  EXPECT_EQ(display->markImages[0]->GetGameObject().GetComponent<Image>()->GetColor(),
            display->checkPointColor);
  // Runs whole frames at 60 a second: 0.6 s is 36 frames.
  const auto frames = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) runtime.Step();
  };
  frames(0.6f);
  EXPECT_TRUE(popup->IsActiveSelf());
  EXPECT_TRUE(display->timeAdded->IsActiveSelf());
  EXPECT_NEAR(display->checkPointReached->AnchoredPosition().x, 0.f, 1.f);
  // This ends 1.6 s after the checkpoint: the added time is gone, while the popup is only checked
  // as hidden half a second later, when it is back at its place off the screen.
  frames(1.f);
  EXPECT_FALSE(display->timeAdded->IsActiveSelf());
  frames(0.5f);
  EXPECT_FALSE(popup->IsActiveSelf());
  EXPECT_NEAR(display->checkPointReached->AnchoredPosition().x, ObjectivePanels::kPopupOffX, 1.f);
}

// A revive offer or the end of the run takes the banner down for good, also before it came in.
TEST_F(ObjectiveDisplayTest, HiddenPopupsTakeTheObjectiveBannerDownForGood) {
  GameObject* banner = GameObject::Create("Banner");
  display->mainObjective = banner->AddComponent<RectTransform>();
  display->mainObjectiveCG = banner->AddComponent<CanvasGroup>();
  banner->SetActive(false);
  display->ShowObjectiveIntro(0.f, 0.f, 1.2f);
  runtime.RunSeconds(1.f);
  display->HideObjectivePopups();
  // With the second already run, the clock is now past the intro's full delay, so an intro that
  // was still pending would have shown the banner by now.
  runtime.RunSeconds(UIGameObjectiveInfo::kIntroDelaySeconds);
  EXPECT_FALSE(banner->IsActiveSelf()) << "the waiting intro does not bring it back";
}

}  // namespace
}  // namespace vex

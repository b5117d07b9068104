#include "game/race/results/objective_display.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/run/world_bend_animator.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class ObjectiveDisplayTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    RegisterRaceTexts();
    WorldBendAnimator::RunHalted() = false;
    GameObject* hud = GameObject::Create("Objective");
    display = hud->AddComponent<UIGameObjectiveInfo>();
    GameObject* bar = GameObject::Create("Bar", &hud->GetTransform());
    display->checkPointRace = bar->AddComponent<RectTransform>();
    display->checkPointRace->SetSizeDelta(Vector2{300.f, 20.f});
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
  EXPECT_FLOAT_EQ(display->markImages[1]->AnchoredPosition().x, 200.f);
  display->UpdateCheckpointRace(150, 150, 20.f);
  EXPECT_FLOAT_EQ(display->Progress(), 1.f / 6.f);
}

TEST_F(ObjectiveDisplayTest, ALevelWithoutCheckpointsOrDistanceShowsAnEmptyBar) {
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
  display->UpdateTimeLimit(500, 10.f);
  EXPECT_FALSE(display->TimeWarning()) << "exactly 10 s changes nothing";
  display->SetCompactLayout(true);
  display->UpdateTimeLimit(500, 3.f);
  EXPECT_FALSE(display->TimeWarning()) << "the compact layout leaves this display alone";
}

}  // namespace
}  // namespace vex

/*
 * Drives the bonus life prompt and the level timer frame by frame on a simulated runtime. The
 * fixture builds a prompt with a fill image and runs one frame; the tests then open it, answer it
 * or let it run out, and count the time-out callbacks. The timer test builds its own runtime and
 * reads the text shown.
 */
#include "game/race/run/bonus_life.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.hpp"
#include "game/content/game_parts.hpp"
#include "game/race/run/level_timer.hpp"

namespace vex {
namespace {

class BonusLifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameParts();
    GameObject* panel = GameObject::Create("ExtraLife");
    prompt = panel->AddComponent<BonusLife>();
    prompt->fillImage = GameObject::Create("Fill", &panel->GetTransform())->AddComponent<Image>();
    runtime.Step();
  }

  Runtime runtime;
  BonusLife* prompt = nullptr;
};

TEST_F(BonusLifeTest, TheFillEmptiesByAtMostACappedStepPerFrame) {
  prompt->Open(1.f, nullptr, nullptr, nullptr);
  const float before = prompt->fillImage->FillAmount();
  runtime.Step(0.1f);  // a long frame: 0.1 / 1.18 would be 0.085
  // The 0.1 s frame counts as only 0.032 s, so the fill drops by about 0.027.
  EXPECT_NEAR(before - prompt->fillImage->FillAmount(), 0.032f / 1.18f, 1e-5f);
}

TEST_F(BonusLifeTest, OnlyAnUnansweredPromptTimesOutAndAReopenedOneKeepsItsFullTime) {
  struct Case {
    bool accept, decline;
    int timeOuts;
  };
  for (const Case& c : {Case{true, false, 0}, Case{false, true, 0}, Case{false, false, 1}}) {
    int timeOuts = 0;
    prompt->Open(
        0.5f, [] {}, [] {}, [&] { ++timeOuts; });
    if (c.accept) prompt->OnAcceptButtonClicked();
    if (c.decline) prompt->OnRejectButtonClicked();
    // Runs well past the 0.5 s limit, so a time-out still pending after an answer would be
    // counted.
    runtime.RunFrames(60);
    EXPECT_EQ(timeOuts, c.timeOuts) << c.accept << c.decline;
  }
  // Closed and opened again within the first prompt's time: only the second time-out counts.
  int timeOuts = 0;
  prompt->Open(0.5f, nullptr, nullptr, [&] { ++timeOuts; });
  runtime.RunFrames(20);
  prompt->Close(nullptr);
  prompt->Open(0.5f, nullptr, nullptr, [&] { ++timeOuts; });
  // That makes 50 frames since the first opening but only 30 since the second; a countdown left
  // over from the first would have fired by now.
  runtime.RunFrames(30);  // past the first prompt's end, before the second's
  EXPECT_EQ(timeOuts, 0);
  runtime.RunFrames(20);
  EXPECT_EQ(timeOuts, 1);
}

TEST(LevelTimerTest, ShowsWholeMinutesAndSeconds) {
  RegisterGameParts();
  Runtime runtime;
  GameObject* hud = GameObject::Create("Timer");
  auto* timer = hud->AddComponent<LevelTimer>();
  timer->timerTxt = hud->AddComponent<Text>();
  // 1259 steps of 0.1 s make 125.9 s, which is 2 min 5.9 s: the fraction is cut off, not rounded
  // up to 02:06.
  for (int i = 0; i < 1259; ++i) runtime.Step(0.1f);
  EXPECT_EQ(timer->timerTxt->GetText(), "02:05");
}

}  // namespace
}  // namespace vex

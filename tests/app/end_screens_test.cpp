/*
 * Plays real driving runs to their end and checks what the player then sees, hears and can tap.
 * Each test starts from a run that is already racing. Most of them raise a fatal crash, wait for
 * the continue offer, and then revive, refuse or let the countdown run out; one wins a short
 * career level instead. The results panel comes up in stages, so the tests wait for a named widget
 * to appear before they read figures or tap. Tests that need another mode or level set it first,
 * load the scene again and fetch the run anew.
 */
#include "app/scenes/end_screens.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/scene_catalog.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_members.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/car/engine_sound_layers.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/driving_scene_test.hpp"

namespace vex {
namespace {

// A real driving scene on a 1920 x 1080 landscape screen whose run ends by a fatal crash; the
// player answers the end screens by tapping them.
class EndScreenPanelsTest : public testing::DrivingSceneTest {
 protected:
  void SetUp() override {
    DrivingSceneTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // code below would go on with a run that may be null or not racing.
    if (HasFatalFailure()) return;
    runtime.RunSeconds(2.f);
  }
  // A missing object counts as not shown, and so does one whose parent is inactive. Being static,
  // it can be called from the captureless lambdas passed to RunUntil.
  static bool Shown(const std::string& name) {
    const GameObject* object = GameObject::Find(name);
    return object && object->IsActiveInHierarchy();
  }
  static std::string TextOf(const std::string& name) {
    const GameObject* object = GameObject::Find(name);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "<none>";
  }
  // Hides the base Tap to demand a visible target first, since a position alone would not show
  // that the widget can be seen. A failed ASSERT leaves only this helper; the calling test carries
  // on.
  void Tap(const std::string& name) {
    ASSERT_TRUE(Shown(name)) << name;
    DrivingSceneTest::Tap(name);
  }
  // Leaves the run with the continue offer open. It raises the car's collision event directly, so
  // no test depends on traffic or steering to crash.
  void CrashToOffer() {
    run->Car()->Collided().Raise(Vector3::Zero(), {}, true);
    GameEnd* end = FindObjectOfType<GameEnd>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(runtime.RunUntil([end] { return end->IsOfferOpen(); }, 60 * 3));
    // The wait ends as soon as the offer reports itself open; one more step lets the panel catch
    // up before its texts are read.
    runtime.Step();
  }
};

TEST_F(EndScreenPanelsTest, ACrashOffersAContinueThatRevivesForCoins) {
  // The balance has to cover the revive price, because the coins left are later compared with
  // exactly 2000 minus that price.
  PlayerProgress::Instance().SetCoins(2000);
  CrashToOffer();
  EXPECT_TRUE(Shown("ContinuePanel"));
  EXPECT_EQ(TextOf("ContinueTitle"), TextOf("ContinueTitleShadow"));
  EXPECT_FALSE(TextOf("ContinueTitle").empty());
  EXPECT_EQ(TextOf("ReviveCountdown"), "5");
  EXPECT_EQ(TextOf("RevivePrice"), std::to_string(AdAndAnalyticsManager::reviveCoinPrice));
  EXPECT_TRUE(Shown("ReviveCoinButton"));
  EXPECT_TRUE(Shown("ReviveAdButton"));
  EXPECT_FALSE(Shown("NoThanks")) << "the refusal comes in a moment later";
  // Pausing is blocked while the offer waits for an answer, and the last check of this test sees
  // it allowed again after the revival.
  EXPECT_FALSE(GameObject::Find("Pause")->GetComponent<Button>()->Interactable());
  runtime.RunSeconds(2.2f);
  EXPECT_TRUE(Shown("NoThanks"));
  // The count started at 5 and 2.2 seconds have passed, so two whole seconds are gone and 3 is
  // showing.
  EXPECT_EQ(TextOf("ReviveCountdown"), "3");

  Tap("ReviveCoinButton");
  EXPECT_FALSE(Shown("ContinuePanel"));
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 2000 - AdAndAnalyticsManager::reviveCoinPrice);
  EXPECT_TRUE(run->IsRacing());
  EXPECT_FALSE(Shown("LevelCompletePanel"));
  EXPECT_TRUE(GameObject::Find("Pause")->GetComponent<Button>()->Interactable());
}

// Refusing the offer ends the run on the results panel with the run's figures; its home button
// leaves for the menu.
TEST_F(EndScreenPanelsTest, ARefusedContinueEndsOnTheResultsWhoseHomeButtonLeavesForTheMenu) {
  CrashToOffer();
  // The refusal button is not there when the offer opens, and Tap fails on a hidden widget, so the
  // test has to wait first.
  runtime.RunSeconds(2.2f);
  Tap("NoThanks");
  EXPECT_FALSE(Shown("ContinuePanel"));
  ASSERT_TRUE(runtime.RunUntil([] { return Shown("LevelCompletePanel"); }, 60));
  // The panel opens before its standard figures do, so there are two waits; reading the texts
  // after the first one would be too early.
  ASSERT_TRUE(runtime.RunUntil([] { return Shown("StandardResult"); }, 60 * 3));
  const RunResult& result = RunResult::Current();
  EXPECT_EQ(TextOf("ResultTitle"), TextOf("ResultTitleShadow"));
  EXPECT_EQ(TextOf("ResultLevel"), "ENDLESS");
  EXPECT_EQ(TextOf("OvertakesFigure"), std::to_string(result.overtakes));
  EXPECT_EQ(TextOf("PointsFigure"), std::to_string(run->Points()));
  EXPECT_EQ(TextOf("TotalMoney"), std::to_string(result.totalCoins) + " $");
  // The offered amount is the whole total doubled: a run worth 150 coins shows "150 $" above and
  // "300 $" here.
  EXPECT_EQ(TextOf("DoubleRewardAmount"), std::to_string(2 * result.totalCoins) + " $");
  EXPECT_TRUE(Shown("DoubleReward"));
  EXPECT_TRUE(Shown("ResultRestart")) << "a lost run can be driven again";
  EXPECT_FALSE(Shown("ResultNext")) << "only a won career level goes on to the next";
  EXPECT_TRUE(GameObject::Find("ResultRestart")->GetComponent<Button>()->Interactable());

  Tap("ResultHome");
  // Leaving takes a number of steps, so the active scene is polled until it is the menu, build
  // index 1.
  ASSERT_TRUE(runtime.RunUntil([] { return SceneManager::GetActiveScene().GetBuildIndex() == 1; },
                               60 * 10));
}

TEST_F(EndScreenPanelsTest, ACountdownThatRunsOutEndsOnTheResultsWhoseRestartDrivesAgain) {
  CrashToOffer();
  // Nothing is tapped here. The limit is longer than in the refusal test because the whole
  // countdown must run out before the results come in.
  ASSERT_TRUE(runtime.RunUntil([] { return Shown("StandardResult"); }, 60 * 10));
  EXPECT_FALSE(Shown("ContinuePanel"));
  // The figures carry their units.
  EXPECT_EQ(GameObject::Find("ResultDistanceUnit")->GetComponent<Text>()->GetText(), "KM");
  EXPECT_EQ(GameObject::Find("ResultHighSpeedUnit")->GetComponent<Text>()->GetText(), "SEC");
  Tap("ResultRestart");
  ASSERT_TRUE(runtime.RunUntil(
      [] {
        // Looks the manager up on every check instead of using run, which was fetched before the
        // restart. The null test covers a moment with no manager in the scene.
        const CoreManager* next = CoreManager::Find();
        return next && next->IsRacing();
      },
      60 * 15));
  EXPECT_FALSE(Shown("LevelCompletePanel"));
}

// A won career level: the car drives through the finish, the completion banner flies by and the
// results panel comes up with its way on to the next level.
TEST_F(EndScreenPanelsTest, AWonCareerLevelEndsOnTheResultsWithTheNextLevel) {
  LevelDefinition* level = LevelDefinition::FindById("CL1");
  ASSERT_NE(level, nullptr);
  // Shortens the level so that holding the throttle is enough to win it. This has to happen before
  // the scene is loaded, so that the run begins with these values.
  level->distance = 120;
  level->target = 1;
  LevelCatalog::Instance().SetCurrentMode(GameMode::CarrierMode);
  PlayerProgress::Instance().SetSelectedCareerLevel("CL1");
  ASSERT_TRUE(SceneManager::LoadSceneNow(2));
  // SetUp had already started an endless run; the load replaced it, so the old pointer must not be
  // used any more.
  run = CoreManager::Find();
  ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
  InputFeed::KeyDown(KeyCode::UpArrow);
  // The key stays down until the panel shows, since the car has to drive itself over the finish.
  ASSERT_TRUE(runtime.RunUntil([] { return Shown("LevelCompletePanel"); }, 60 * 60));
  InputFeed::KeyUp(KeyCode::UpArrow);
  ASSERT_TRUE(runtime.RunUntil([] { return Shown("ResultNext"); }, 60 * 5));
  EXPECT_TRUE(RunResult::Current().won);
  EXPECT_EQ(TextOf("ResultLevel"), "LEVEL 1");
}

// A lost career level with no opposite-lane driving and no mission coins: the labelled bonus
// row says there is none, the rows and lines without a label stay empty.
TEST_F(EndScreenPanelsTest, TheResultsLeaveTheLinesWithNothingToShowEmpty) {
  LevelCatalog::Instance().SetCurrentMode(GameMode::CarrierMode);
  PlayerProgress::Instance().SetSelectedCareerLevel("CL1");
  ASSERT_TRUE(SceneManager::LoadSceneNow(2));
  run = CoreManager::Find();
  ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
  CrashToOffer();
  runtime.RunSeconds(2.2f);
  Tap("NoThanks");
  ASSERT_TRUE(runtime.RunUntil([] { return Shown("LevelCompletePanel"); }, 60));
  // Gives the rows time to come in; a line read too early could be empty just because it had not
  // been filled yet.
  runtime.RunSeconds(3.f);
  // A precondition rather than a result: with any opposite-lane time the three empty lines below
  // would not be expected.
  ASSERT_EQ(RunResult::Current().oppositeLaneSeconds, 0.f);
  EXPECT_EQ(TextOf("OppositeLaneLabel"), "");
  EXPECT_EQ(TextOf("OppositeLaneFigure"), "");
  EXPECT_EQ(TextOf("OppositeLaneMoney"), "");
  EXPECT_EQ(TextOf("ResultGoldBonus"), "");
  EXPECT_EQ(TextOf("MissionMoney"), Texts::Get(RaceTexts::kResultPlaceholder));
}

// The end of a run is heard through the scene's sound player, which the driving screen hands to
// the results: the results panel as it opens, the confetti of an endless run a moment later, and
// a credited bonus after its delay.
TEST_F(EndScreenPanelsTest, TheResultsTheirConfettiAndABonusAreHeardThroughTheScenesSoundPlayer) {
  SoundEffectsPlayer* sounds = SoundEffectsPlayer::Find();
  GameEndManager* results = GameEndManager::Current();
  ASSERT_TRUE(sounds && results);
  // The cast brings both sides to the listener's interface type, so the comparison asks whether
  // they are the same object.
  EXPECT_EQ(results->soundListener.Get(), static_cast<EndScreenSounds*>(sounds));
  for (AudioSource* source :
       {sounds->resultPanel.Get(), sounds->buyTween.Get(), sounds->resultA.Get()}) {
    // Each source whose plays are counted gets a short tone before the crash, so the cues do not
    // depend on the scene's own clips.
    source->SetClip(AudioClip::Tone("Cue", 440.f, 0.2f));
  }
  CrashToOffer();
  runtime.RunSeconds(2.2f);
  Tap("NoThanks");
  ASSERT_TRUE(runtime.RunUntil([] { return Shown("LevelCompletePanel"); }, 60));
  EXPECT_EQ(sounds->resultPanel->PlayCount(), 1u) << "the panel comes in once";
  const auto* engine = FindObjectOfType<EngineSoundLayers>();
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(engine->highLayer.source->IsPlaying()) << "the engine goes quiet for the results";
  // Checked before the delay has passed; together with the count of 1 afterwards it proves that
  // the cue comes late and only once.
  EXPECT_EQ(sounds->buyTween->PlayCount(), 0u) << "the confetti falls later";
  runtime.RunSeconds(GameEndManager::kConfettiSeconds + 0.5f);
  EXPECT_EQ(sounds->buyTween->PlayCount(), 1u);

  // The bonus cue may have sounded already during the results, so the checks below count from here
  // rather than from zero.
  const auto bonusesBefore = sounds->resultA->PlayCount();
  // The last argument is the delay of 2 seconds: at 1.5 seconds nothing has been added, at 2.5
  // seconds exactly one play has.
  results->ShowGoldBonusText("50", 0.f, 2.f);
  runtime.RunSeconds(1.5f);
  EXPECT_EQ(sounds->resultA->PlayCount(), bonusesBefore);
  runtime.RunSeconds(1.f);
  EXPECT_EQ(sounds->resultA->PlayCount(), bonusesBefore + 1);
}

}  // namespace
}  // namespace vex

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "app/game_content.hpp"
#include "app/scenes/scripted_driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/device.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/menus/game_ui_animation_manager.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/menus/vibration_switch.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/objective_display.hpp"
#include "game/race/run/begin_countdown.hpp"
#include "game/race/run/core_manager.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// A real driving scene, built by its scene builder, driven at full throttle by the scripted
// driver on the simulated clock.
class DrivingRunTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    RegisterGameContent();
    LevelCatalog::Instance();  // builds the level table
  }

  CoreManager& Load(GameMode mode, const std::string& level = "CL1", std::uint32_t seed = 7) {
    RunRandom::Seed(seed);
    Random::Seed(seed);
    LevelCatalog& catalog = LevelCatalog::Instance();
    catalog.SetCurrentMode(mode);
    catalog.SetTrafficDensity(15.f);  // an endless run leaves its own density stored
    Time::SetTimeScale(1.f);          // and an ended run leaves the clock frozen
    PlayerProgress::Instance().SetSelectedCareerLevel(level);
    VexMainSelectControl::MarkControlChosen();  // a returning player: no first-run choice
    EXPECT_TRUE(SceneManager::LoadSceneNow(2));
    GameObject::Create("Driver")->AddComponent<ScriptedDriver>();
    CoreManager* run = CoreManager::Find();
    run->runFinished.Add(run, [this](bool won) { result = won; });
    return *run;
  }

  // Steps until the results open; answers whether they did.
  bool RunToResults(int maxFrames = 60 * 240) {
    return runtime.RunUntil([this] { return result.has_value(); }, maxFrames);
  }
  bool RunUntilRacing(CoreManager& run) {
    return runtime.RunUntil([&] { return run.IsRacing(); }, 600);
  }
  void Crash(CoreManager& run) { run.Car()->Collided().Raise(Vector3::Zero(), {}, true); }

  Runtime runtime;
  std::optional<bool> result;
};

struct CareerCase {
  const char* level;
  int distance, target, seconds;
  bool won;
};

// Named by its level, so that the test's name is the same in every build.
void PrintTo(const CareerCase& c, std::ostream* out) {
  *out << c.level;
}

class CareerRunTest : public DrivingRunTest, public ::testing::WithParamInterface<CareerCase> {};

// Each objective of a career level, shortened so that the run ends within seconds.
TEST_P(CareerRunTest, ACareerLevelRunsFromCountdownToResults) {
  const CareerCase c = GetParam();
  LevelDefinition* level = LevelDefinition::FindById(c.level);
  ASSERT_NE(level, nullptr);
  level->distance = c.distance;
  level->target = c.target;
  level->timeSeconds = c.seconds;
  const int coinsBefore = PlayerProgress::Instance().GetCoins();
  const int runsBefore = PlayerProgress::Instance().Stats().GetRunsPlayed();
  CoreManager& run = Load(GameMode::CarrierMode, c.level);
  EXPECT_EQ(run.State(), RunState::None);
  ASSERT_TRUE(RunToResults());
  EXPECT_EQ(*result, c.won);
  EXPECT_EQ(level->IsCompleted(), c.won);
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(),
            coinsBefore + RunResult::Current().coinsCredited);
  EXPECT_EQ(PlayerProgress::Instance().Stats().GetRunsPlayed(), runsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Objectives, CareerRunTest,
    ::testing::Values(CareerCase{"CL1", 150, 2, 20, true},     // two checkpoints
                      CareerCase{"CL2", 300, 1, 40, true},     // a distance in time
                      CareerCase{"CL5", 4000, 150, 60, true},  // points
                      CareerCase{"CL7", 4000, 50, 3, false}),  // overtakes: time runs out
    [](const auto& info) { return std::string(info.param.level); });

TEST_F(DrivingRunTest, TheTopCameraChoiceSurvivesTheCelebrationOfAWonLevel) {
  for (int view : {2, 3}) {
    result.reset();
    LevelDefinition* level = LevelDefinition::FindById("CL1");
    level->distance = 120;
    level->target = 1;
    PlayerProgress::Instance().SetCameraView(view);
    KeyValueStore::Instance().SetInt(Texts::Get(RaceTexts::kTopCameraKey), 1);
    CoreManager& run = Load(GameMode::CarrierMode, "CL1");
    ASSERT_TRUE(RunToResults());
    ASSERT_TRUE(*result);
    EXPECT_EQ(run.Car()->GetCameraView(), 2) << "the celebration shows the exterior view";
    EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(RaceTexts::kTopCameraKey)), 1) << view;
  }
}

TEST_F(DrivingRunTest, TheLevelCompleteBannerFliesInHoldsAndFliesOut) {
  LevelDefinition* level = LevelDefinition::FindById("CL1");
  level->distance = 120;
  level->target = 1;
  CoreManager& run = Load(GameMode::CarrierMode, "CL1");
  GameObject* popup = run.completePopup.Get();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return popup->IsActiveSelf(); }, 60 * 60));
  const double shownAt = Time::ScaledTimeAsDouble();
  runtime.RunSeconds(0.5f);
  EXPECT_NEAR(popup->GetTransform().GetLocalPosition().x, 0.f, 1.f) << "in after 0.4 s";
  ASSERT_TRUE(runtime.RunUntil([&] { return !popup->IsActiveSelf(); }, 60 * 5));
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - shownAt, 1.8, 2.0 / 60.0);
  EXPECT_NEAR(popup->GetTransform().GetLocalPosition().x, CoreManager::kCompletePopupOffX, 1.f);
  ASSERT_TRUE(RunToResults());
  EXPECT_TRUE(*result);
}

// The given canister arrives with its icon, a second after the offer; the button stays once the
// run has started.
TEST_F(DrivingRunTest, AGivenNitroCanisterFliesToTheNitroButtonAndArrivesWithIt) {
  CoreManager& run = Load(GameMode::EndlessMode);
  ASSERT_TRUE(RunUntilRacing(run));
  runtime.RunUntil([] { return BeginCountdown::FinishedOnce(); }, 60 * 5);
  ASSERT_NE(run.nitroButtonHolder.Get(), nullptr);
  ASSERT_NE(run.nitroIconTemplate.Get(), nullptr);
  const int before = NitroStock::Instance().Count();
  const double start = Time::ScaledTimeAsDouble();
  run.PlayNitroRewardIcon();
  EXPECT_TRUE(run.nitroButtonOverlay->IsActiveSelf());
  ASSERT_TRUE(runtime.RunUntil([&] { return NitroStock::Instance().Count() > before; }, 60 * 3));
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - start, 1.0, 2.0 / 60.0) << "pop, grow, fly, land";
  EXPECT_EQ(NitroStock::Instance().Count(), before + 1);
  runtime.RunUntil([&] { return !run.nitroButtonOverlay->IsActiveSelf(); }, 60);
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - start, 1.3, 2.0 / 60.0);
  EXPECT_FALSE(run.nitroButtonOverlay->IsActiveSelf());
  EXPECT_TRUE(run.nitroButtonHolder->IsActiveSelf());
  runtime.Step();
  EXPECT_EQ(GameObject::Find(run.nitroIconTemplate->GetName()), nullptr)
      << "the flown icon is gone; only the hidden template is left";
}

TEST_F(DrivingRunTest, TheCountdownStartsTheRaceAfterAboutTwoPointSevenRealSeconds) {
  CoreManager& run = Load(GameMode::TimedMode);
  runtime.Step();
  EXPECT_EQ(run.State(), RunState::Countdown);
  EXPECT_LT(run.Car()->GetTopSpeedKmh(), 60.f)
      << "the drag test (beyond 150 km/h) leaves no top speed behind";
  const float start = Time::RealtimeSinceStartup();
  ASSERT_TRUE(RunUntilRacing(run));
  EXPECT_NEAR(Time::RealtimeSinceStartup() - start, 3.8f / 1.4f, 2.f / 60.f);
  // After a pause the countdown does not play again: the race resumes within the call.
  run.FreezeRun();
  run.SetPaused(true);
  run.BeginCountdownPhase();
  EXPECT_TRUE(run.IsRacing());
}

// Each step of the count slides and fades in 0.5 s + 1.5 s per step after the count begins, on
// the scaled clock, and is gone 0.4 s after its 1.5 s.
TEST_F(DrivingRunTest, TheCountdownStepsShowOneAfterAnotherOnTheScaledClock) {
  CoreManager& run = Load(GameMode::TimedMode);
  auto* countdown = FindObjectOfType<BeginCountdown>();
  ASSERT_NE(countdown, nullptr);
  ASSERT_EQ(countdown->countDownCG.size(), 3u);
  runtime.Step();
  ASSERT_EQ(run.State(), RunState::Countdown);
  const double start = Time::ScaledTimeAsDouble() - Time::DeltaTime();
  std::vector<double> shown(3, -1.0), gone(3, -1.0);
  runtime.RunUntil(
      [&] {
        for (std::size_t i = 0; i < 3; ++i) {
          const float alpha = countdown->countDownCG[i]->Alpha();
          const double at = Time::ScaledTimeAsDouble() - start;
          if (shown[i] < 0 && alpha >= 1.f) shown[i] = at;
          if (shown[i] >= 0 && gone[i] < 0 && alpha <= 0.f) gone[i] = at;
        }
        return gone[2] >= 0;
      },
      60 * 8);
  const double frame = 2.5 / 60.0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(shown[i], 0.5 + 1.5 * i + 0.4, frame);
    EXPECT_NEAR(gone[i], 0.5 + 1.5 * (i + 1) + 0.4, frame);
    EXPECT_NEAR(countdown->countDownRect[i]->AnchoredPosition().x, -BeginCountdown::kStepOffX, 1.f);
  }
  EXPECT_TRUE(BeginCountdown::FinishedOnce());
  EXPECT_TRUE(run.IsRacing()) << "the run started before the last step had gone";
}

// The objective banner of a career run comes in 3 s of race time after the start, holds 1.2 real
// seconds and 2.5 s of race time, slides out and is hidden a second later; once per run.
TEST_F(DrivingRunTest, ACareerRunAnnouncesItsObjectiveOnceAndATimedRunDoesNot) {
  LevelDefinition* level = LevelDefinition::FindById("CL2");
  level->distance = 100000;
  level->timeSeconds = 300;
  CoreManager& run = Load(GameMode::CarrierMode, "CL2");
  auto* objective = FindObjectOfType<UIGameObjectiveInfo>();
  ASSERT_NE(objective, nullptr);
  RectTransform* banner = objective->mainObjective.Get();
  CanvasGroup* group = objective->mainObjectiveCG.Get();
  ASSERT_TRUE(banner && group);
  ASSERT_TRUE(RunUntilRacing(run));
  const double start = Time::ScaledTimeAsDouble();
  const double frame = 2.5 / 60.0;
  ASSERT_TRUE(runtime.RunUntil([&] { return banner->GetGameObject().IsActiveSelf(); }, 60 * 5));
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - start, 3.0, frame);
  EXPECT_FALSE(objective->mainObjectiveText->GetText().empty()) << "the banner names the goal";
  runtime.RunSeconds(0.3f);
  EXPECT_NEAR(banner->AnchoredPosition().x, 0.f, 1.f);
  EXPECT_NEAR(group->Alpha(), 1.f, 0.01f);
  ASSERT_TRUE(runtime.RunUntil([&] { return !banner->GetGameObject().IsActiveSelf(); }, 60 * 10));
  const double hold = UIHandler::kObjectiveHoldSeconds * RunTuning::raceTimeScale;
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - start, 3.0 + hold + 2.5 + 1.0, 2 * frame);
  EXPECT_NEAR(banner->AnchoredPosition().x, UIGameObjectiveInfo::kBannerOffX, 1.f);
  EXPECT_NEAR(group->Alpha(), 0.f, 0.01f);

  // Racing starts again after a revive; the objective is not announced again.
  bool called = false;
  UIHandler::Find()->ShowMainObjective(1, [&] { called = true; });
  EXPECT_TRUE(called);
  runtime.RunSeconds(4.f);
  EXPECT_FALSE(banner->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(result.has_value());

  Load(GameMode::TimedMode);
  objective = FindObjectOfType<UIGameObjectiveInfo>();
  called = false;
  UIHandler::Find()->ShowMainObjective(1, [&] { called = true; });
  EXPECT_TRUE(called) << "every mode goes on";
  runtime.RunSeconds(8.f);
  EXPECT_FALSE(objective->IntroShown());
  EXPECT_FALSE(objective->mainObjective->GetGameObject().IsActiveSelf());
}

// The driving screen's panel animations follow the run: the nitro hint at the end of the count of
// the nitro tutorial run, the lights with a revive, the level-complete panel when the run ends.
TEST_F(DrivingRunTest, TheCountTheReviveAndTheEndOfARunReachThePanelAnimations) {
  KeyValueStore& store = KeyValueStore::Instance();
  store.SetInt(Texts::Get(RaceTexts::kNitroTutorialKey), 9);
  Load(GameMode::CarrierMode, "CL1");
  auto* panels = FindObjectOfType<GameUIAnimationManager>();
  ASSERT_NE(panels, nullptr);
  RectTransform* hint = panels->nitroToster.Get();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(runtime.RunUntil([] { return BeginCountdown::FinishedOnce(); }, 60 * 8));
  runtime.RunSeconds(0.5f);
  EXPECT_NEAR(hint->AnchoredPosition().x, 0.f, 1.f) << "the hint slid in";
  EXPECT_TRUE(panels->nitroButton->IsActiveSelf()) << "the button it points at is back";
  runtime.RunSeconds(3.f);
  EXPECT_NEAR(hint->AnchoredPosition().x, GameUIAnimationManager::kHintAwayX, 1.f);

  store.SetInt(Texts::Get(RaceTexts::kNitroTutorialKey), 0);
  CoreManager& run = Load(GameMode::EndlessMode);
  ASSERT_TRUE(RunUntilRacing(run));
  runtime.RunUntil([] { return BeginCountdown::FinishedOnce(); }, 60 * 8);
  hint = FindObjectOfType<GameUIAnimationManager>()->nitroToster.Get();
  EXPECT_NEAR(hint->AnchoredPosition().x, GameUIAnimationManager::kHintAwayX, 1.f)
      << "no hint outside the tutorial run";
  const bool lights = InputManager::LightsOn;
  Crash(run);
  GameEnd* end = FindObjectOfType<GameEnd>();
  ASSERT_TRUE(runtime.RunUntil([&] { return end->IsOfferOpen(); }, 120));
  ASSERT_TRUE(end->ReviveCash());
  EXPECT_NE(InputManager::LightsOn, lights) << "the revive switched the lights";

  const std::string winShown = Texts::Get(PauseTexts::kWinResultShownKey);
  store.SetInt(winShown, 0);
  runtime.RunUntil([] { return false; }, 120);
  Crash(run);
  ASSERT_TRUE(RunToResults(60 * 20));
  EXPECT_EQ(store.GetInt(winShown), 1) << "the level-complete panel is up";
}

TEST_F(DrivingRunTest, OvertakeCombosAddPointsAndSecondsThatGrowWithTheCombo) {
  CoreManager& run = Load(GameMode::TimedMode);
  ASSERT_TRUE(RunUntilRacing(run));
  const float points = run.PointsExact();
  const double seconds = run.ObjectiveTimer().RemainingExact();
  for (int i = 0; i < 3; ++i) run.OnOvertake(true);
  EXPECT_EQ(run.ComboCount(), 3);
  EXPECT_FLOAT_EQ(run.PointsExact() - points, 600.f);
  EXPECT_NEAR(run.ObjectiveTimer().RemainingExact() - seconds, 6.0, 1e-6);
  // The combo window is real time: it closes after 4 s even while the run is frozen.
  run.FreezeRun();
  runtime.RunUntil([] { return false; }, 60 * 4 + 5);
  EXPECT_EQ(run.ComboCount(), 0);
}

// Only the first win of a career level pays its mission coins; a replay pays the run's own.
TEST_F(DrivingRunTest, ReplayingAWonCareerLevelPaysNoMissionCoinsAgain) {
  LevelDefinition* level = LevelDefinition::FindById("CL1");
  ASSERT_NE(level, nullptr);
  level->distance = 150;
  level->target = 2;
  level->timeSeconds = 20;
  ASSERT_GT(level->coinReward, 0);
  for (const int mission : {level->coinReward, 0}) {
    result.reset();
    Load(GameMode::CarrierMode, "CL1");
    ASSERT_TRUE(RunToResults());
    ASSERT_TRUE(*result);
    const RunResult& r = RunResult::Current();
    EXPECT_EQ(r.missionCoins, mission);
    EXPECT_GT(r.distanceCoins, 0) << "the run's own coins are paid every time";
  }
}

// A revive starts a new combo: the overtakes before the crash no longer count toward it.
TEST_F(DrivingRunTest, ARevivedRunStartsANewCombo) {
  CoreManager& run = Load(GameMode::EndlessMode);
  ASSERT_TRUE(RunUntilRacing(run));
  run.OnOvertake(true);
  run.OnOvertake(true);
  ASSERT_EQ(run.ComboCount(), 2);
  Crash(run);
  GameEnd* end = FindObjectOfType<GameEnd>();
  ASSERT_TRUE(runtime.RunUntil([&] { return end->IsOfferOpen(); }, 120));
  ASSERT_TRUE(end->ReviveCash());
  EXPECT_EQ(run.ComboCount(), 0);
  const float points = run.PointsExact();
  run.OnOvertake(true);
  EXPECT_EQ(run.ComboCount(), 1);
  EXPECT_FLOAT_EQ(run.PointsExact() - points, 100.f) << "the first overtake of a new combo";
  EXPECT_EQ(run.BestCombo(), 2);
}

// The run end keeps the driver points and what the run added to them; a stored career level
// that names no level counts no career points.
TEST_F(DrivingRunTest, TheRunEndKeepsTheDriverPointsAndTheirGain) {
  LifetimeStats& stats = PlayerProgress::Instance().Stats();
  stats.SetLastDriverPoints(150);
  PlayerProgress::Instance().SetCareerLevel("CL_gone");
  CoreManager& run = Load(GameMode::EndlessMode);
  ASSERT_TRUE(RunUntilRacing(run));
  runtime.RunSeconds(3.f);
  Crash(run);
  GameEnd* end = FindObjectOfType<GameEnd>();
  ASSERT_TRUE(runtime.RunUntil([&] { return end->IsOfferOpen(); }, 120));
  end->OnRejectButtonClicked();
  ASSERT_TRUE(RunToResults(60 * 20));
  const RunResult& r = RunResult::Current();
  const DriverPointComponents expected = ComputeDriverPoints(
      stats.GetTotalDistanceKm(), stats.GetTotalOvertakes(), stats.GetBestCombo(),
      stats.GetTotalReverseDirTime(), stats.GetTotalCoinsEarned(), stats.GetTotalGoldEarned(), 0);
  EXPECT_EQ(r.driverPoints, expected.Total);
  EXPECT_EQ(stats.GetLastDriverPoints(), expected.Total);
  EXPECT_EQ(r.driverPointGain, expected.Total - 150);
}

TEST_F(DrivingRunTest, ACrashRevivedForCoinsThenDeclinedEndsTheRunOnceWithItsRewards) {
  CoreManager& run = Load(GameMode::EndlessMode);
  ASSERT_TRUE(RunUntilRacing(run));
  runtime.RunUntil([] { return false; }, 300);
  const int coins = PlayerProgress::Instance().GetCoins();
  Crash(run);
  GameEnd* end = FindObjectOfType<GameEnd>();
  ASSERT_NE(end, nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return end->IsOfferOpen(); }, 120));
  ASSERT_TRUE(end->ReviveCash());
  EXPECT_TRUE(run.IsRacing()) << "a crash revive races on without a countdown";
  runtime.RunUntil([] { return false; }, 120);
  Crash(run);
  ASSERT_TRUE(RunToResults(60 * 20)) << "the second offer runs out and the run ends";
  EXPECT_FALSE(*result);
  runtime.RunUntil([] { return false; }, 120);
  const RunResult& r = RunResult::Current();
  const int timeBonus = r.totalCoins - (r.distanceCoins + r.highSpeedCoins + r.overtakeCoins +
                                        r.oppositeLaneCoins + r.missionCoins);
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(),
            coins - AdAndAnalyticsManager::reviveCoinPrice + r.coinsCredited + timeBonus);
  const LifetimeStats& stats = PlayerProgress::Instance().Stats();
  EXPECT_EQ(stats.GetRunsPlayed(), 1);
  EXPECT_EQ(stats.GetTotalCrashes(), 2);
  EXPECT_GT(stats.GetTotalDistanceKm(), 0.f);
  EXPECT_EQ(PlayerProgress::Instance().GetBestEndlessSingleLine(), run.Points());
}

TEST_F(DrivingRunTest, AFatalCrashVibratesThePhoneUnlessVibrationIsSwitchedOff) {
  for (int off : {0, 1}) {
    SCOPED_TRACE(off);
    KeyValueStore::Instance().SetInt(Texts::Get(VibrationSetting::kOffKey), off);
    CoreManager& run = Load(GameMode::EndlessMode);
    ASSERT_TRUE(RunUntilRacing(run));
    const int before = Device::VibrationCount();
    run.Car()->Collided().Raise(Vector3::Zero(), {}, false);
    EXPECT_EQ(Device::VibrationCount(), before) << "a knock is no crash";
    Crash(run);
    EXPECT_EQ(Device::VibrationCount() - before, off == 1 ? 0 : 1);
  }
}

// With the remote defaults the first two crashes on a career level up to level 4 revive at once,
// without an offer; the third opens the offer.
TEST_F(DrivingRunTest, TheFirstTwoCrashesOfAnEarlyCareerLevelReviveWithoutAnOffer) {
  GameObject::Create("Services")->AddComponent<AdAndAnalyticsManager>();
  CoreManager& run = Load(GameMode::CarrierMode, "CL1");
  ASSERT_TRUE(RunUntilRacing(run));
  GameEnd* end = FindObjectOfType<GameEnd>();
  ASSERT_NE(end, nullptr);
  for (int crash = 0; crash < 3; ++crash) {
    SCOPED_TRACE(crash);
    runtime.RunUntil([] { return false; }, 150);  // past the blink of the last revive
    Crash(run);
    const bool offered =
        runtime.RunUntil([&] { return end->IsOfferOpen() || run.IsRacing(); }, 60 * 3) &&
        end->IsOfferOpen();
    EXPECT_EQ(offered, crash == 2);
    EXPECT_EQ(run.IsRacing(), crash < 2);
  }
  EXPECT_FALSE(result.has_value());
}

TEST_F(DrivingRunTest, ATimeUpRevivedWithNoTimeLeftRacesOnWithThirtySeconds) {
  CoreManager& run = Load(GameMode::TimedMode);
  ASSERT_TRUE(RunUntilRacing(run));
  run.ObjectiveTimer().SetRemaining(0.5);
  GameEnd* end = FindObjectOfType<GameEnd>();
  ASSERT_TRUE(runtime.RunUntil([&] { return end->IsOfferOpen(); }, 60 * 5));
  EXPECT_EQ(run.State(), RunState::None);
  ASSERT_TRUE(end->ReviveCash());
  EXPECT_TRUE(run.IsRacing()) << "the countdown played once already: it completes at once";
  runtime.Step();
  EXPECT_NEAR(run.ObjectiveTimer().Remaining(), 30.f, 0.1f);
}

TEST_F(DrivingRunTest, ARunWithoutLevelsEndsAtItsCrashAndAFreeRunRecordsNothing) {
  const int runsBefore = PlayerProgress::Instance().Stats().GetRunsPlayed();
  for (GameMode mode : {GameMode::FREEWorld, GameMode::TimedMode}) {
    result.reset();
    CoreManager& run = Load(mode);
    ASSERT_TRUE(RunUntilRacing(run));
    runtime.RunUntil([] { return false; }, 120);
    Crash(run);
    ASSERT_TRUE(RunToResults(60 * 20));
    EXPECT_FALSE(*result);
  }
  EXPECT_EQ(PlayerProgress::Instance().Stats().GetRunsPlayed(), runsBefore + 1)
      << "only the timed run counts";
}

TEST_F(DrivingRunTest, AStoredLevelThatNoLongerExistsFallsBackToThePlayersNewestLevel) {
  PlayerProgress::Instance().SetCareerLevel("CL3");
  CoreManager& run = Load(GameMode::CarrierMode, "CL999");
  runtime.Step();
  ASSERT_NE(run.Level(), nullptr);
  EXPECT_EQ(run.Level()->Identifier(), "CL3");
  EXPECT_TRUE(RunUntilRacing(run));
}

TEST_F(DrivingRunTest, MilesTurnATimeLimitIntoWholeTenthsOfAMileForThisRunOnly) {
  PlayerProgress::Instance().SetUnits(1);
  LevelDefinition* level = LevelDefinition::FindById("CL2");
  level->distance = 5000;
  CoreManager& run = Load(GameMode::CarrierMode, "CL2");
  runtime.Step();
  EXPECT_EQ(run.LevelDistance(), 4960);
  EXPECT_EQ(level->distance, 5000) << "the shared level keeps its metres";
}

// A hash of where the car and the traffic are after `frames` frames of an endless run, in which
// the looks draw `looksDraws` more random numbers every frame.
std::uint64_t HashOfRun(CoreManager& run, Runtime& runtime, int frames, int looksDraws = 0) {
  runtime.RunUntil(
      [looksDraws] {
        for (int i = 0; i < looksDraws; ++i) Random::Value();
        return false;
      },
      frames);
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](float v) {
    hash = (hash ^ static_cast<std::uint64_t>(std::llround(v * 1000.0))) * 1099511628211ull;
  };
  mix(run.CarObject()->GetTransform().GetPosition().z);
  for (TrafficCar* car : run.GetGameObject().GetComponent<TrafficManager>()->ActiveCars()) {
    mix(car->GetTransform().GetPosition().x);
    mix(car->GetTransform().GetPosition().z);
  }
  return hash;
}

// The first run of a launch drag-tests its car and the later ones keep its figures: every run,
// tested or not, first of the launch or not, drives the same.
TEST_F(DrivingRunTest, TheSameSeedAndInputsGiveTheSameRunWhicheverRunOfTheLaunchItIs) {
  std::uint64_t hashes[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (i == 0 || i == 3) RunTuning::performanceProbe.reset();
    hashes[i] = HashOfRun(Load(GameMode::EndlessMode), runtime, 900);
  }
  EXPECT_EQ(hashes[0], hashes[1]) << "the drag test leaves no trace on the run";
  EXPECT_EQ(hashes[1], hashes[2]) << "a run leaves no trace on the next one";
  EXPECT_EQ(hashes[0], hashes[3]);
}

// The traffic and the run's rules draw from streams of their own: a run whose looks draw many
// more random numbers (a busier dashboard, a new effect) meets the same traffic and ends the same.
TEST_F(DrivingRunTest, MoreDrawsForLooksLeaveASeededRunsTrafficAndResultAsTheyWere) {
  const std::uint64_t plain = HashOfRun(Load(GameMode::EndlessMode), runtime, 900);
  EXPECT_EQ(HashOfRun(Load(GameMode::EndlessMode), runtime, 900, 40), plain);
  EXPECT_NE(HashOfRun(Load(GameMode::EndlessMode, "CL1", 8), runtime, 900), plain)
      << "another seed meets other traffic";

  struct Outcome {
    bool won;
    int overtakes, runCoins, distanceMeters;
    bool operator==(const Outcome&) const = default;
  };
  const auto playCareerRun = [this](int looksDraws) {
    result.reset();
    LevelDefinition* level = LevelDefinition::FindById("CL5");
    level->distance = 4000;
    level->target = 150;
    level->timeSeconds = 60;
    Load(GameMode::CarrierMode, "CL5");
    const bool ended = runtime.RunUntil(
        [&] {
          for (int i = 0; i < looksDraws; ++i) Random::Value();
          return result.has_value();
        },
        60 * 240);
    EXPECT_TRUE(ended);
    const RunResult& run = RunResult::Current();
    // The level's reward is paid on the first completion only.
    return Outcome{run.won, run.overtakes, run.totalCoins - run.missionCoins,
                   static_cast<int>(std::lround(run.distanceKm * 1000.f))};
  };
  const Outcome plainCareer = playCareerRun(0);
  EXPECT_TRUE(plainCareer.won);
  EXPECT_TRUE(playCareerRun(40) == plainCareer);
}

}  // namespace
}  // namespace vex

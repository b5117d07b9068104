/*
 * Steps GameUIAnimationManager frame by frame through the headlight button, the level results, the
 * pause tabs and the nitro hint. The usual path is to build a manager with Make, fill the fields
 * the test needs, step the runtime once, then call the manager and run frames of 0.02 s. A time
 * scale close to zero stands for a paused run, so an animation that ends there must count real
 * time. Lights, rating, revive and time scale are static state shared between rounds and tests,
 * which is why they are set or put back by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/garage/car_availability.hpp"
#include "game/menus/game_ui_animation_manager.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/results/game_end.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

// The end-of-run car pop-up, recording which offer it was asked for.
class RecordingOffers : public Behaviour, public CarAvailability {
 public:
  // Kept in call order and left empty when no offer was asked for; the test compares the first
  // entry only.
  std::vector<std::string> asked;
  bool CheckNewCarAvailable() override {
    asked.emplace_back("new car");
    return true;
  }
  bool CheckUpgradeSuggestion() override {
    asked.emplace_back("upgrade");
    return false;
  }
};

class GameUIAnimationTest : public testing::DrivingUiTest {
 protected:
  // LightsOn is static and would keep the value the previous test left, so it is cleared before
  // the hub and the manager exist.
  void SetUp() override {
    DrivingUiTest::SetUp();
    InputManager::LightsOn = false;
    hub = GameObject::Create("hub")->AddComponent<InputManager>();
    forwarder = GameObject::Create("buttons")->AddComponent<ButtonUIClick>();
  }
  // The references are filled in after AddComponent, so a test can add its own before the first
  // runtime step; calls that rely on start-up work come after that step.
  GameUIAnimationManager* Make() {
    auto* manager = GameObject::Create("animations")->AddComponent<GameUIAnimationManager>();
    manager->forwarder = forwarder;
    manager->lightButtonImage = GameObject::Create("lights")->AddComponent<Image>();
    return manager;
  }
  static CanvasGroup* Group(const char* name) {
    return GameObject::Create(name)->AddComponent<CanvasGroup>();
  }
  // A key that was never written reads as 0, the same as a flag that was stored as 0.
  static int Stored(std::string_view key) {
    return KeyValueStore::Instance().GetInt(Texts::Get(key), 0);
  }
  InputManager* hub = nullptr;
  ButtonUIClick* forwarder = nullptr;
};

TEST_F(GameUIAnimationTest, EveningAndMidnightRunsStartWithTheLightsOn) {
  const std::pair<TimeOfDay, bool> cases[] = {
      {TimeOfDay::Morning, false}, {TimeOfDay::Evening, true}, {TimeOfDay::Midnight, true}};
  for (const auto& [time, lit] : cases) {
    // The morning round ends with a click that turns the lights on; without this reset the evening
    // round would find them lit already and prove nothing.
    InputManager::LightsOn = false;
    LevelCatalog::Instance().SetCurrentTimeOfDay(time);
    GameUIAnimationManager* manager = Make();
    runtime.Step();
    EXPECT_EQ(InputManager::LightsOn, lit) << static_cast<int>(time);
    EXPECT_EQ(manager->lightButtonImage->GetColor(),
              lit ? manager->lightsOnColor : manager->lightsOffColor);
    // A click flips the flag and the colour together: the evening round goes from lit to unlit,
    // the morning round the other way.
    manager->OnLightButtonClicked();
    EXPECT_EQ(InputManager::LightsOn, !lit);
    EXPECT_EQ(manager->lightButtonImage->GetColor(),
              lit ? manager->lightsOffColor : manager->lightsOnColor);
  }
}

// With eight level slots the results fade in after 1 s and 8 × 0.1 s of real time, in a
// paused run; a career run that was offered a continue ends on the offer's follow-up.
TEST_F(GameUIAnimationTest, TheLevelCompletePanelRevealsItsResultsInRealTime) {
  // The first four fields set up the run, the last three are the expected outcome.
  struct Case {
    GameMode mode;
    bool offerShown;
    bool won;
    bool rateUsDue;
    bool followUp;
    int failureFlag;
    const char* asked;
  };
  // A won career run asks about a new car and a lost one about an upgrade. The last two rows ask
  // for nothing: in one a rating is due, the other is an endless run, which also gets no follow-up
  // and no failure flag although it was lost with the offer shown.
  const Case cases[] = {
      {GameMode::CarrierMode, false, true, false, false, 0, "new car"},
      {GameMode::CarrierMode, true, false, false, true, 1, "upgrade"},
      {GameMode::CarrierMode, false, true, true, false, 0, ""},
      {GameMode::EndlessMode, true, false, false, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.offerShown);
    // The second row stores 1 here, which the third row, expecting 0, would otherwise read.
    KeyValueStore::Instance().SetInt(Texts::Get(PauseTexts::kFailureResultShownKey), 0);
    LevelCatalog::Instance().SetCurrentMode(c.mode);
    RunResult::Current().won = c.won;
    GameEnd::ReviveCountdownShown() = c.offerShown;
    AdAndAnalyticsManager::RateUsDue = c.rateUsDue;
    GameUIAnimationManager* manager = Make();
    auto* offers = GameObject::Create("offers")->AddComponent<RecordingOffers>();
    manager->carAvailableManager = offers;
    manager->levelCompletePanel = GameObject::Create("complete");
    manager->levelCompletePanel->SetActive(false);
    // The number of slots sets the length of the reveal: 1 s + 8 × 0.1 s = 1.8 s before the
    // results fade in.
    for (int i = 0; i < 8; ++i) manager->levelSlots.emplace_back(GameObject::Create("slot"));
    manager->resultGroup = Group("results");
    manager->restartButton = Group("restart");
    manager->standardResult = GameObject::Create("standard");
    manager->offerFollowUp = GameObject::Create("follow-up");
    manager->carrierText = GameObject::Create("title")->AddComponent<Text>();
    manager->RewardSlottext = GameObject::Create("reward")->AddComponent<Text>();
    runtime.Step();
    // At this scale the 148 frames below, 2.96 s of real time, add up to about 0.00003 s of game
    // time, so a reveal that counted game time would never get to the fades.
    Time::SetTimeScale(0.00001f);

    manager->ShowLevelComplete();
    EXPECT_TRUE(manager->levelCompletePanel->IsActiveSelf());
    // Expected in lost rows too and before a frame has run; a loss is told apart by the failure
    // flag, checked after the fades.
    EXPECT_EQ(Stored(PauseTexts::kWinResultShownKey), 1);
    EXPECT_FALSE(manager->standardResult->IsActiveSelf());
    // Stops 0.04 s short of the 1.8 s mark, so a fade that started early would show as an alpha
    // above zero.
    runtime.RunFrames(88);  // 1.76 s
    EXPECT_FLOAT_EQ(manager->resultGroup->Alpha(), 0.f);
    runtime.RunFrames(60);  // the fades and their wait
    EXPECT_FLOAT_EQ(manager->resultGroup->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(manager->restartButton->Alpha(), 1.f);
    // Exactly one of the two result blocks ends up shown.
    EXPECT_EQ(manager->offerFollowUp->IsActiveSelf(), c.followUp);
    EXPECT_EQ(manager->standardResult->IsActiveSelf(), !c.followUp);
    EXPECT_EQ(Stored(PauseTexts::kFailureResultShownKey), c.failureFlag);
    // The flag is used up by the result it belongs to; left set, it would send the next career
    // result to the follow-up as well.
    EXPECT_FALSE(GameEnd::ReviveCountdownShown());
    EXPECT_EQ(offers->asked.empty() ? "" : offers->asked.front(), std::string(c.asked));
    EXPECT_EQ(manager->carrierText->GetText(),
              Texts::Get(c.mode == GameMode::CarrierMode ? PauseTexts::kCareerResult
                                                         : PauseTexts::kOtherModesResult));
    Time::SetTimeScale(1.f);
  }
  // Static, so it outlives the fixture; the reset keeps later tests independent of which row comes
  // last.
  AdAndAnalyticsManager::RateUsDue = false;
}

TEST_F(GameUIAnimationTest, PauseTabsShowTheirSlotsOneAfterAnother) {
  GameUIAnimationManager* manager = Make();
  for (int tab = 0; tab < 3; ++tab) {
    manager->tabButtons.emplace_back(GameObject::Create("tab")->AddComponent<Button>());
    manager->tabSlots.emplace_back(GameObject::Create("slot"));
    manager->tabTitleTexts.emplace_back(GameObject::Create("title")->AddComponent<Text>());
  }
  for (int row = 0; row < 4; ++row) manager->pauseControlSlots.emplace_back(Group("row"));
  runtime.Step();
  Time::SetTimeScale(0.00001f);
  // Tab numbers are zero-based, so this is the middle one. Its button stops being clickable while
  // it is the open tab.
  manager->OnTabButtonClick(1);
  for (int tab = 0; tab < 3; ++tab) {
    EXPECT_EQ(manager->tabButtons[tab]->IsInteractable(), tab != 1) << tab;
    EXPECT_EQ(manager->tabSlots[tab]->IsActiveSelf(), tab == 1) << tab;
    EXPECT_EQ(manager->tabTitleTexts[tab]->GetColor(),
              tab == 1 ? manager->tabTitleTextOnColor : manager->tabTitleTextOffColor);
  }
  // The rows are hidden by the click itself, before a frame has run, so none of them flashes up
  // before its turn.
  EXPECT_FLOAT_EQ(manager->pauseControlSlots[3]->Alpha(), 0.f);
  runtime.RunFrames(2);  // 0.04 s: the first row is on its way, the last not yet
  EXPECT_GT(manager->pauseControlSlots[0]->Alpha(), 0.f);
  EXPECT_FLOAT_EQ(manager->pauseControlSlots[3]->Alpha(), 0.f);
  // With the two frames above this makes 0.64 s, enough for all four rows to reach full alpha and
  // full size.
  runtime.RunFrames(30);
  for (const Ref<CanvasGroup>& row : manager->pauseControlSlots) {
    EXPECT_FLOAT_EQ(row->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(row->GetGameObject().GetTransform().GetLocalScale().x, 1.f);
  }
  manager->OnTabButtonClick(7);  // no such tab: every tab is reset
  for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(manager->tabButtons[tab]->IsInteractable());
  Time::SetTimeScale(1.f);
}

TEST_F(GameUIAnimationTest, TheNitroHintAndThePausePanelSlideAway) {
  GameUIAnimationManager* manager = Make();
  manager->nitroButton = GameObject::Create("nitro");
  GameObject* toaster = GameObject::Create("hint");
  manager->nitroToster = &RectTransform::Require(*toaster);
  // Starts the hint at the place it should return to: the routine brings it to x = 0 and later
  // sends it back to 2000.
  manager->nitroToster->SetAnchoredPosition({2000.f, 0.f});
  GameObject* panel = GameObject::Create("pause");
  manager->pausePanel = &RectTransform::Require(*panel);
  manager->emptyPanel = GameObject::Create("blocker");
  runtime.Step();
  EXPECT_EQ(manager->NitroRect(), &RectTransform::Require(*manager->nitroButton));

  manager->StartRoutine(manager->NitroHintRoutine());
  // No frame has run yet: starting the routine already carries out its first part, which hides the
  // button.
  EXPECT_FALSE(manager->nitroButton->IsActiveSelf());
  runtime.RunSeconds(1.f);
  EXPECT_FLOAT_EQ(manager->nitroToster->AnchoredPosition().x, 0.f);
  // Now 4 s after the start, so the slide in, the stay and the slide out have all passed.
  runtime.RunSeconds(3.f);
  EXPECT_FLOAT_EQ(manager->nitroToster->AnchoredPosition().x, 2000.f);

  Time::SetTimeScale(0.00001f);
  manager->OnSettingPanelClose();
  // The blocker is on while the pause panel slides out and goes away together with it, within half
  // a second of real time.
  EXPECT_TRUE(manager->emptyPanel->IsActiveSelf());
  runtime.RunSeconds(0.5f);
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FALSE(manager->emptyPanel->IsActiveSelf());
  Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace vex

/*
 * Opens the menu scene in a stepped runtime, touches its buttons by name and reads the outcome
 * from the key-value store, the player's progress, the level catalog and the live components.
 * Nothing moves between steps, so a test must run frames before it looks for the end of an
 * animation or a scene load. The fixture's helpers do that waiting: a tap first lets the menu
 * settle, then acts and returns at once, which leaves the start of the next animation visible. The
 * menu takes up stored values as it opens, so tests write them to the store first and open the
 * menu afterwards, or again. Where a touch would hide the point, tests call the menu's components
 * directly.
 */
#include "app/scenes/home_menu_scene.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/scene_catalog.hpp"
#include "app/session/menu_autopilot.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/application.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/device.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/loading_screen_manager.hpp"
#include "game/menus/menu_popup_a.hpp"
#include "game/menus/menu_popup_b.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/panels_close_anim.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/quality_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/settings_events.hpp"
#include "game/menus/ui_animation_manager.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/results/completion_marks.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/menu_scene_test.hpp"

namespace vex {
namespace {

// The real menu scene on a landscape phone screen, played by touches on its buttons.
class HomeMenuScene : public testing::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // On a day whose reward is unclaimed the reward calendar opens over the menu and would stand
    // between the touches and the buttons. Claiming first gives the tests a bare home screen; the
    // autopilot test takes the claim back.
    ClaimTodaysReward();
  }
  // Looks the manager up on each call, so it follows a reload of the scene. It dereferences the
  // result, so call it with the menu loaded.
  static HomeManager& Home() { return *HomeManager::Instance(); }

  // Steps until no panel is moving: the menu's blocker is down and its tweens have ended.
  void Settle() {
    // Without a navigation manager in the scene, the end of the tweens alone counts as settled.
    const auto* nav = FindObjectOfType<UIAnimationManager>();
    // Running out of frames is no failure: the helper just returns after 120. This happens while
    // the settings are open, because the blocker stays up under that panel, so a tap there costs
    // the full 120 frames.
    for (int frame = 0; frame < 120; ++frame) {
      if (!(nav && nav->IsInputBlocked()) && Tweens::ActiveCount() == 0) return;
      runtime_.Step();
    }
  }

  // Once the menu has settled, presses and lifts a finger on the shown button of that name.
  bool Tap(std::string_view name) {
    // The wait comes before the touch because the blocker swallows touches while panels move.
    // There is none afterwards: a caller that needs the finished panel calls Settle itself.
    Settle();
    return MenuSceneTest::Tap(name);
  }

  // Steps until a driving scene is active; answers whether the loading cover showed first.
  bool WaitForRun() {
    bool covered = false;
    // Gives up after 300 frames without failing, and the answer speaks of the cover alone. Callers
    // therefore check the active scene themselves.
    for (int frame = 0; frame < 300 && !IsRaceScene(Scene::Active().GetBuildIndex()); ++frame) {
      if (const auto* cover = FindObjectOfType<LoadingScreenManager>()) {
        // Sticky: one frame with the cover up is enough, even if it is gone again before the
        // driving scene becomes active.
        covered = covered || cover->IsShown();
      }
      runtime_.Step();
    }
    return covered;
  }

  // Each level won once, as the end of a run marks it and counts it.
  static void CompleteLevels(int count) {
    for (int n = 1; n <= count; ++n) LevelDefinition::ByNumber(n)->SetCompleted(1);
    // The count is kept apart from the marks on the levels, so both are written. With a count of 0
    // the loop does nothing, yet the stored count is still set to 0; marks from an earlier, larger
    // count are not taken back.
    KeyValueStore::Instance().SetInt(AdTexts::kCompletedCareerLevels, count);
  }
};

TEST_F(HomeMenuScene, TouchesChooseTheCareerLevelPlayItAndComeBackHome) {
  OpenMenu();
  // The order matters: each choice brings up the panel that holds the next button. Mode, time of
  // day and lane layout are all needed before the road loads.
  for (const char* button : {"PlayButton", "CareerMode", "Morning", "OneWay"}) {
    ASSERT_TRUE(Tap(button)) << button;
  }
  EXPECT_TRUE(WaitForRun()) << "the loading cover covers the load";
  ASSERT_TRUE(IsRaceScene(Scene::Active().GetBuildIndex()));
  EXPECT_EQ(LevelCatalog::Instance().CurrentMode(), GameMode::CarrierMode);
  EXPECT_EQ(LevelCatalog::Instance().CurrentLaneLayout(), LaneLayout::SingleLine);
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(MenuTexts::kSelectedLevelNumberKey)), 1);

  // The run pays out and goes home: the menu shows the new balance.
  PlayerProgress::Instance().SetCoins(4321);
  // Called on the run's own manager, so the way home is the one a finished run takes. The coins
  // are set before it because the menu reads the balance when it opens.
  CoreManager::Find()->GoHome();
  for (int frame = 0; frame < 120 && Scene::Active().GetBuildIndex() != scene_index::kMenu;
       ++frame) {
    runtime_.Step();
  }
  // Asserted before the first use of Home(), which needs the menu's manager to exist.
  ASSERT_EQ(Scene::Active().GetBuildIndex(), scene_index::kMenu);
  for (int frame = 0; frame < 60 && !Home().IsInteractive(); ++frame) runtime_.Step();
  EXPECT_EQ(Home().cashText->GetText(), "4321");
}

// The menu's autopilot plays as a new player does: the day's reward calendar opens over the menu,
// and the autopilot claims the reward and closes the calendar before it chooses the career level.
TEST_F(HomeMenuScene, TheAutopilotClaimsTheDaysRewardBeforeItPlaysTheCareerLevel) {
  // Takes back the claim made in SetUp, so the calendar is due again when the menu opens.
  KeyValueStore::Instance().DeleteKey(Texts::Get(GarageTexts::kDailyLastClaimKey));
  OpenMenu();
  // Read before the pilot starts, so the later comparison sees a gain from the claim, whatever the
  // balance was.
  const int coins = PlayerProgress::Instance().GetCoins();
  MenuAutopilot pilot;
  bool calendarSeen = false;
  // At most 1800 frames. The calendar is sampled on each of them because it is closed again long
  // before the loop ends.
  for (int frame = 0; frame < 60 * 30 && !IsRaceScene(Scene::Active().GetBuildIndex()); ++frame) {
    const GameObject* calendar = GameObject::Find("DailyRewardsPanel");
    calendarSeen = calendarSeen || (calendar && calendar->IsActiveInHierarchy());
    // The pilot acts on the menu alone; while another scene is active the loop just steps on.
    if (Scene::Active().GetBuildIndex() == scene_index::kMenu) pilot.Drive();
    runtime_.Step();
  }
  EXPECT_TRUE(calendarSeen);
  ASSERT_TRUE(IsRaceScene(Scene::Active().GetBuildIndex()));
  EXPECT_GT(PlayerProgress::Instance().GetCoins(), coins) << "the day's reward was claimed";
  EXPECT_EQ(LevelCatalog::Instance().CurrentMode(), GameMode::CarrierMode);
}

TEST_F(HomeMenuScene, ModesAndTimesOfDayOpenWithTheCareerAndReachTheRun) {
  struct Case {
    int completed;
    const char* mode;
    const char* timeOfDay;
    bool opens;  // both buttons are open at that career progress
    GameMode expectedMode;
    TimeOfDay expectedTime;
  };
  // The rows sit around the thresholds: the endless mode is open with 5 levels completed, and the
  // timed mode is still shut at 9 and open at 10. The locked rows stop after the mode check, so
  // their expected mode and time are not read.
  const Case cases[] = {
      {0, "EndlessMode", "Morning", false, GameMode::EndlessMode, TimeOfDay::Morning},
      {5, "EndlessMode", "Evening", true, GameMode::EndlessMode, TimeOfDay::Evening},
      {9, "TimedMode", "Morning", false, GameMode::TimedMode, TimeOfDay::Morning},
      {10, "TimedMode", "Midnight", true, GameMode::TimedMode, TimeOfDay::Midnight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + std::to_string(c.completed));
    OpenMenu();
    CompleteLevels(c.completed);
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kMenu));  // the menu reads the career
    OpenMenu();
    // An earlier row leaves its own mode in the catalog: the row for 9 levels follows one that
    // chose the endless mode. Resetting to the career makes an unchanged mode prove that the tap
    // on a locked button did nothing.
    LevelCatalog::Instance().SetCurrentMode(GameMode::CarrierMode);
    // The results of these taps are not checked, since in a locked row the mode button is not
    // expected to react. The catalog and the active scene decide the case.
    Tap("PlayButton");
    Tap(c.mode);
    if (!c.opens) {
      EXPECT_EQ(LevelCatalog::Instance().CurrentMode(), GameMode::CarrierMode) << "locked";
      continue;
    }
    Tap(c.timeOfDay);
    Tap("TwoWay");
    WaitForRun();
    ASSERT_TRUE(IsRaceScene(Scene::Active().GetBuildIndex()));
    EXPECT_EQ(LevelCatalog::Instance().CurrentMode(), c.expectedMode);
    EXPECT_EQ(LevelCatalog::Instance().CurrentTimeOfDay(), c.expectedTime);
    EXPECT_EQ(LevelCatalog::Instance().CurrentLaneLayout(), LaneLayout::DualLine);
  }
}

// The menu's progress text and its unlock animations read the count of completed levels that the
// end of a run keeps and the ad hub reads, not a count of their own.
TEST_F(HomeMenuScene, TheMenuReadsTheCompletedLevelCountTheRunKeeps) {
  OpenMenu();
  CompleteLevels(6);
  // Six levels are marked but the stored count says five. A menu that counted the marks itself
  // would show 6/100, so 5/100 tells the two sources apart.
  KeyValueStore::Instance().SetInt(AdTexts::kCompletedCareerLevels, 5);
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kMenu));
  OpenMenu();
  EXPECT_EQ(Home().levelPercent->GetText(), "5/100");
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(MenuTexts::kEndlessUnlockShownKey)), 1)
      << "the endless mode's unlock played at five completed levels";
}

TEST_F(HomeMenuScene, TheRoadWaitsForATimeOfDayAndFarLevelsPickARandomOne) {
  OpenMenu();
  Home().SelectMode(1);
  // The road is chosen straight after the mode, skipping the time of day. A step follows so that a
  // load requested by mistake could show up as pending.
  Home().DirectionType(1);
  runtime_.Step();
  EXPECT_FALSE(SceneLoader::IsLoadPending()) << "no time of day picked since the mode";

  Home().SelectMode(0);
  Home().SelectLevel(150);
  const int number =
      KeyValueStore::Instance().GetInt(Texts::Get(MenuTexts::kSelectedLevelNumberKey));
  // The replacement for level 150 is random, so the test checks the range, both ends included. The
  // label must come from the same stored number: if 63 was picked, it reads Level_63.
  EXPECT_GE(number, 51);
  EXPECT_LE(number, 80);
  EXPECT_EQ(HomeManager::SelectedLevelLabel(), "Level_" + std::to_string(number));
}

TEST_F(HomeMenuScene, BadStoredMenuStateReadsAsItsDefault) {
  // Both bad values are stored before the menu opens, because that is when they are read.
  KeyValueStore::Instance().SetInt(Texts::Get(PauseTexts::kHomeReturnPanelKey), 77);
  KeyValueStore::Instance().SetInt(Texts::Get(MenuTexts::kEndlessChosenKey), -3);
  OpenMenu();
  EXPECT_FALSE(Home().modeSelectPanel->IsActiveSelf()) << "77 is no return target";
  Home().SelectMode(1);
  // The key ends at 1, so nothing of the stored -3 was carried into the new value.
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(MenuTexts::kEndlessChosenKey)), 1);

  // A run that asks for the next choice opens the menu at the mode selection, once.
  KeyValueStore::Instance().SetInt(Texts::Get(PauseTexts::kHomeReturnPanelKey), 2);
  OpenMenu();
  EXPECT_TRUE(Home().modeSelectPanel->IsActiveSelf());
  // The return target is used up by this opening; left in the store, it would send a later plain
  // visit to the mode selection too.
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(PauseTexts::kHomeReturnPanelKey)), 0);
}

TEST_F(HomeMenuScene, SettingsTouchedAreStoredAndAnnouncedToTheRun) {
  OpenMenu();
  int controllerEvents = 0;
  int mirrorEvents = 0;
  int throttleEvents = 0;
  SettingsEvents::controllerModeChanged.Add([&] { ++controllerEvents; });
  SettingsEvents::mirrorsChanged.Add([&] { ++mirrorEvents; });
  SettingsEvents::automaticThrottleChanged.Add([&] { ++throttleEvents; });
  PlayerProgress& progress = PlayerProgress::Instance();

  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("TabCONTROLS"));
  Tap("ControllerButtons");
  // The stored control value is twice the control's number, plus one with the automatic throttle.
  // Control 1 gives 2 here, and switching the throttle on below turns it into 3.
  EXPECT_EQ(progress.GetControllerMode(), 2 * 1);
  Tap("AutoThrottle");
  EXPECT_TRUE(progress.GetAutomaticThrottle());
  EXPECT_EQ(progress.GetControllerMode(), 2 * 1 + 1) << "the control value packs the throttle";
  Tap("AutoGear");
  EXPECT_TRUE(progress.GetAutomaticGear());
  Tap("InvertControls");
  EXPECT_TRUE(SettingsControl::InvertedControls());

  ASSERT_TRUE(Tap("TabADVANCED"));
  Tap("Mirrors");
  EXPECT_TRUE(progress.GetMirrorsEnabled());
  Tap("Mirrors");
  EXPECT_FALSE(progress.GetMirrorsEnabled());

  ASSERT_TRUE(Tap("TabGENERAL"));
  Tap("Imperial");
  EXPECT_EQ(progress.GetUnits(), 1);
  Tap("Language");
  EXPECT_EQ(progress.GetLanguage(), 1);
  // One event, although the throttle also changed the packed control value: that change is
  // announced through the throttle's own event. The mirrors were pressed twice, on and off, and so
  // count two.
  EXPECT_EQ(controllerEvents, 1);
  EXPECT_EQ(throttleEvents, 1);
  EXPECT_EQ(mirrorEvents, 2);
}

// The word a shown switch of that name shows: "ON", "OFF", or "" for neither or both.
std::string ShownState(std::string_view name) {
  const GameObject* button = GameObject::Find(name);
  if (!button) return "";
  const Transform* on = button->GetTransform().Find("OnIcon");
  const Transform* off = button->GetTransform().Find("OffIcon");
  // Activity is taken through the parents, so a switch on a closed tab reads as "". Open its tab
  // before asking.
  const bool onShown = on && on->GetGameObject().IsActiveInHierarchy();
  const bool offShown = off && off->GetGameObject().IsActiveInHierarchy();
  return onShown == offShown ? "" : onShown ? "ON" : "OFF";
}

// Returns the text even if the object is hidden, unlike the switch helper above. A missing object,
// or one without a text component, gives "".
std::string ShownText(std::string_view name) {
  const GameObject* object = GameObject::Find(name);
  const Text* text = object ? object->GetComponent<Text>() : nullptr;
  return text ? text->GetText() : "";
}

// The volumes read the stored levels and follow their buttons; every switch shows the value it
// stores, before and after a press.
TEST_F(HomeMenuScene, TheSettingsShowTheStoredVolumesAndEachSwitchItsState) {
  OpenMenu();
  ASSERT_TRUE(Tap("SettingsButton"));
  Settle();
  PlayerProgress& progress = PlayerProgress::Instance();
  struct Volume {
    const char* button;
    const char* figure;
    float (PlayerProgress::*level)() const;
  };
  // Both volumes are expected to start full, so the first press must take the level to 0 and the
  // second back to 100%. The figure on the screen and the stored level are checked separately.
  for (const Volume& v :
       {Volume{"MusicToggle", "MusicLevel", &PlayerProgress::GetMusicLevel},
        Volume{"SoundToggle", "EffectsLevel", &PlayerProgress::GetSoundEffectLevel}}) {
    EXPECT_EQ(ShownText(v.figure), "100%") << v.figure;
    ASSERT_TRUE(Tap(v.button));
    EXPECT_FLOAT_EQ((progress.*v.level)(), 0.f) << v.button;
    EXPECT_EQ(ShownText(v.figure), "0%") << v.figure;
    ASSERT_TRUE(Tap(v.button));
    EXPECT_EQ(ShownText(v.figure), "100%") << v.figure;
  }

  struct Switch {
    const char* tab;
    const char* button;
    bool (PlayerProgress::*stored)() const;
  };
  for (const Switch& s :
       {Switch{"TabCONTROLS", "AutoThrottle", &PlayerProgress::GetAutomaticThrottle},
        Switch{"TabADVANCED", "Blood", &PlayerProgress::GetShowBlood},
        Switch{"TabADVANCED", "Mirrors", &PlayerProgress::GetMirrorsEnabled},
        Switch{"TabADVANCED", "Dashboard", &PlayerProgress::GetFloatingDashboard}}) {
    ASSERT_TRUE(Tap(s.tab));
    // Round 0 checks the switch as the tab opens, and the next two follow a press each. Comparing
    // with the stored value instead of a fixed word means the starting state does not matter.
    for (int press = 0; press < 3; ++press) {
      if (press > 0) {
        ASSERT_TRUE(Tap(s.button));
      }
      EXPECT_EQ(ShownState(s.button), (progress.*s.stored)() ? "ON" : "OFF") << s.button << press;
    }
  }
  ASSERT_TRUE(Tap("TabCONTROLS"));
  ASSERT_TRUE(Tap("AutoGear"));
  EXPECT_EQ(ShownState("AutoGear"), "ON") << "the gearbox is always automatic";
}

TEST_F(HomeMenuScene, TheSettingsScreenUnpacksTheStoredControllerMode) {
  OpenMenu();
  SettingsControl& settings = *FindObjectOfType<SettingsControl>();
  struct Case {
    int stored;
    bool throttle;
    int mode;
  };
  // The expected modes follow (stored - throttle) / 2 in whole numbers: 5 with the throttle gives
  // 2, 4 without it also gives 2, and 3 with it gives 1. The last row is a mismatched pair, 2 with
  // the throttle on, where 1 / 2 falls to mode 0.
  for (const Case c : {Case{5, true, 2}, Case{4, false, 2}, Case{3, true, 1}, Case{2, true, 0}}) {
    SCOPED_TRACE(c.stored);
    settings.Initialize(
        {.sensitivity = 0.25f, .automaticThrottle = c.throttle, .controllerMode = c.stored});
    EXPECT_EQ(settings.ControllerMode(), c.mode);
    EXPECT_EQ(settings.sensitivityText->GetText(), "25%");
    // Checks the other cards too, so a card left lit from the previous case fails.
    for (int card = 0; card < SettingsControl::kControllerModes; ++card) {
      EXPECT_EQ(settings.controllerCards[static_cast<std::size_t>(card)]->IsActiveSelf(),
                card == c.mode);
    }
  }
}

// Panels come in behind the input blocker: the mode buttons pop in one by one, and a tap while
// they do reaches nothing.
TEST_F(HomeMenuScene, PanelsChangeBehindTheInputBlocker) {
  OpenMenu();
  const auto& nav = *FindObjectOfType<UIAnimationManager>();
  // Taken before the panel is first opened, as the reference for where the closing animation must
  // leave it.
  const Vector3 home = nav.modeSelectPanel->GetTransform().GetPosition();
  ASSERT_TRUE(Tap("PlayButton"));
  EXPECT_TRUE(nav.IsInputBlocked());
  const GameObject& career = *nav.modeSlots.at(0);
  EXPECT_LT(CanvasGroup::CombinedAlpha(career), 1);
  // Sends the touch by hand, because the fixture's Tap would first wait until the blocker is down
  // and so miss the moment under test.
  const Vector2 at = RectTransform::Of(career)->ScreenPosition();
  InputFeed::TouchDown(0, at);
  runtime_.Step();
  InputFeed::TouchUp(0, at);
  runtime_.Step();
  // The time-of-day panel is what the career button would have opened had it received the touch.
  EXPECT_FALSE(nav.dayNightSelectPanel->IsActiveSelf()) << "the blocker took the tap";
  Settle();
  EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(career), 1);
  EXPECT_EQ(nav.modeSlots.size(), 3u);

  ASSERT_TRUE(Tap("Back"));
  Settle();
  EXPECT_FALSE(nav.modeSelectPanel->IsActiveSelf());
  EXPECT_EQ(nav.modeSelectPanel->GetTransform().GetPosition(), home) << "back where it was";

  // The settings slide in over the blocker and out again.
  ASSERT_TRUE(Tap("SettingsButton"));
  Settle();
  EXPECT_FLOAT_EQ(RectTransform::Of(*nav.settingPanel)->AnchoredPosition().x, 0);
  EXPECT_TRUE(nav.IsInputBlocked()) << "under the open panel";
  EXPECT_FALSE(nav.tabButtons[0]->IsInteractable()) << "the open tab";
  ASSERT_TRUE(Tap("TabCONTROLS"));
  EXPECT_TRUE(nav.tabButtons[0]->IsInteractable());
  EXPECT_FALSE(nav.tabButtons[1]->IsInteractable());
  EXPECT_EQ(nav.tabTitleTexts[1]->GetColor(), nav.tabTitleTextOnColor);
  ASSERT_TRUE(Tap("Close"));
  runtime_.RunSeconds(PanelsCloseAnim::kCloseSeconds);
  EXPECT_FALSE(nav.settingPanel->IsActiveSelf());
  EXPECT_FALSE(nav.IsInputBlocked());
}

TEST_F(HomeMenuScene, PopupsCloseWithTheBackKeyAndARatingRetiresTheRateUsEntry) {
  OpenMenu();
  // The step between key down and key up gives the menu a frame in which the key is pressed.
  // Settling afterwards lets the closing pop-up finish before its state is read.
  auto pressBack = [&] {
    InputFeed::KeyDown(KeyCode::Escape);
    runtime_.Step();
    InputFeed::KeyUp(KeyCode::Escape);
    Settle();
  };
  MenuPopupB& rateUs = *MenuPopupB::Find();
  ASSERT_TRUE(Tap("RateUsButton"));
  EXPECT_TRUE(rateUs.IsShowing());
  ASSERT_TRUE(Tap("RateLater"));
  Settle();
  EXPECT_FALSE(rateUs.IsShowing());
  EXPECT_FALSE(Home().rateUsPopup->IsActiveSelf());

  // The back key closes the message pop-up first, then the rate-us pop-up.
  MenuPopupA& message = *MenuPopupA::Find();
  int closed = 0;
  ASSERT_TRUE(Tap("RateUsButton"));
  // Shown while the rate-us pop-up is still open, so two pop-ups compete for the back key. The
  // counter proves that closing by key runs the message's handler, exactly once.
  message.ShowOneButton("", "", "OK", nullptr, [&] { ++closed; });
  Settle();
  pressBack();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(message.IsShowing());
  EXPECT_TRUE(rateUs.IsShowing());
  pressBack();
  EXPECT_FALSE(rateUs.IsShowing());
  EXPECT_TRUE(Home().rateUsEntry->IsActiveSelf()) << "not rated yet";

  // Rating thanks the player on the second page; once closed, the entry is gone for good.
  ASSERT_TRUE(Tap("RateUsButton"));
  ASSERT_TRUE(Tap("RateNow"));
  EXPECT_EQ(CompletionMarks::HasRated(), 1);
  ASSERT_TRUE(Tap("ThanksClose"));
  Settle();
  EXPECT_FALSE(rateUs.IsShowing());
  EXPECT_FALSE(Home().rateUsEntry->IsActiveSelf());
  // Opening the menu again shows that the missing entry comes from the stored rating and not just
  // from being hidden on this visit.
  OpenMenu();
  EXPECT_FALSE(Home().rateUsEntry->IsActiveSelf());
}

TEST(QualityDetection, MemoryPicksTheFirstQuality) {
  struct Case {
    int memory;
    int quality;
  };
  // Both limits belong to the outer qualities: 4000 itself is still low (-1), 4001 to 6100 is
  // medium (0), and 6101 is already high (1). No memory at all also reads low.
  for (const Case c : {Case{4000, -1}, Case{4001, 0}, Case{6100, 0}, Case{6101, 1}, Case{0, -1}}) {
    EXPECT_EQ(QualityManager::DetectQuality(c.memory, 4000, 6101), c.quality) << c.memory;
  }
}

TEST_F(HomeMenuScene, QualityIsDetectedOnceThenStoredAndAppliedAsThePlayerPicksIt) {
  // Set before the menu opens, since the first quality is picked from the memory during that
  // opening.
  Device::SetSystemMemorySize(8000);
  OpenMenu();
  // The stored quality and the engine's level are different scales, two apart: stored 1 stands for
  // level 3 here, and a fallback to medium, stored as 0, gives level 2 at the end.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(QualityManager::StoredQuality(), 1);

  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("TabADVANCED"));
  Tap("QualityLow");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  const auto& quality = *FindObjectOfType<QualityManager>();
  EXPECT_TRUE(quality.loadingPanel->IsActiveSelf()) << "the bar runs";
  // Enough frames for the loading bar to run out, after which its panel must be gone.
  for (int frame = 0; frame < 150; ++frame) runtime_.Step();
  EXPECT_FALSE(quality.loadingPanel->IsActiveSelf());
  EXPECT_EQ(quality.loadingText->GetText().back(), '%');
  Tap("QualityNext");
  // One step up from low, which is stored as -1, lands on medium, stored as 0.
  EXPECT_EQ(QualityManager::StoredQuality(), 0);

  // The next start keeps the player's choice; a stored value that is no quality reads medium.
  OpenMenu();
  EXPECT_EQ(QualityManager::StoredQuality(), 0);
  KeyValueStore::Instance().SetInt(Texts::Get(MenuTexts::kQualityKey), 7);
  OpenMenu();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(HomeMenuScene, ALowMemoryPhoneGetsItsOwnQualityButtons) {
  Device::SetSystemMemorySize(4000);
  OpenMenu();
  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("TabADVANCED"));
  // With this little memory the ordinary low button cannot be tapped and the one with the Alt name
  // takes its place. The high button keeps its ordinary name.
  EXPECT_FALSE(Tap("QualityLow"));
  ASSERT_TRUE(Tap("QualityLowAlt"));
  EXPECT_EQ(QualityManager::StoredQuality(), -1);
  for (int frame = 0; frame < 150; ++frame) runtime_.Step();  // the loading bar
  EXPECT_TRUE(Tap("QualityMediumAlt"));
  for (int frame = 0; frame < 150; ++frame) runtime_.Step();
  EXPECT_TRUE(Tap("QualityHigh"));
  EXPECT_EQ(QualityManager::StoredQuality(), 1);
}

TEST_F(HomeMenuScene, TheSettingsSoundButtonsAreStoredAndReachTheMenuSound) {
  OpenMenu();
  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("MusicToggle"));
  // The switches are stored as mutes, the reverse of the volume: 1 in the store goes with a level
  // of 0.
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(MenuTexts::kMusicMutedKey)), 1);
  EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetMusicLevel(), 0);
  ASSERT_TRUE(Tap("SoundToggle"));
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(RaceTexts::kSoundMutedKey)), 1);
  EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetSoundEffectLevel(), 0) << "the connector stored it";

  // The next visit of the menu shows and applies the stored switches.
  OpenMenu();
  EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetSoundEffectLevel(), 0);
  EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetMusicLevel(), 0);
}

// The garage's parts move with the navigation: its show/hide button slides the strip of car
// slots and the car arrows away and back, and leaving the garage has the connector show the
// home menu's values again, with the home menu ready for its notices and the garage again.
TEST_F(HomeMenuScene, TheGarageSlidesItsPartsAsideAndComesBackToAFreshHomeMenu) {
  OpenMenu();
  auto& nav = *FindObjectOfType<UIAnimationManager>();
  EXPECT_EQ(nav.HomeView(), &Home()) << "the connector handed the home view over";
  ASSERT_TRUE(Tap("GarageButton"));
  Settle();
  EXPECT_EQ(Home().GetScreen(), MenuScreen::Busy);
  const RectTransform& strip = *RectTransform::Of(*nav.carSlotHolder);
  const RectTransform& previous = *RectTransform::Of(*nav.previous);
  // The strip's resting height. Hiding takes it down to -252 and mirrors the arrow's x from 161 to
  // -161, and showing must bring both back to exactly these values.
  EXPECT_FLOAT_EQ(strip.AnchoredPosition().y, 180);
  EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(*nav.carSlotCanvas.at(0)), 1);

  ASSERT_TRUE(Tap("HideUI"));
  Settle();
  EXPECT_FLOAT_EQ(strip.AnchoredPosition().y, -252);
  EXPECT_FLOAT_EQ(previous.AnchoredPosition().x, -161);
  ASSERT_TRUE(Tap("ShowUI"));
  Settle();
  EXPECT_FLOAT_EQ(strip.AnchoredPosition().y, 180);
  EXPECT_FLOAT_EQ(previous.AnchoredPosition().x, 161);

  // Money the garage took or gave without the home menu's counters.
  PlayerProgress::Instance().SetCoins(4321);
  PlayerProgress::Instance().SetGold(77);
  // The mode selection has a button named Back as well, so this one is looked up under the garage
  // itself and touched by hand.
  GameObject& back = nav.garage->GetTransform().Find("Back")->GetGameObject();
  const Vector2 at = RectTransform::Of(back)->ScreenPosition();
  InputFeed::TouchDown(0, at);
  runtime_.Step();
  InputFeed::TouchUp(0, at);
  runtime_.Step();
  Settle();
  EXPECT_FALSE(UIAnimationManager::GarageShown());
  EXPECT_EQ(Home().cashText->GetText(), "4321");
  EXPECT_EQ(Home().gemText->GetText(), "77");
  EXPECT_EQ(Home().GetScreen(), MenuScreen::Home) << "the garage no longer holds the menu busy";
}

TEST_F(HomeMenuScene, TheTimeOfDayAndSettingsPanelsCloseWithTheirOwnAnimation) {
  OpenMenu();
  auto& nav = *FindObjectOfType<UIAnimationManager>();
  struct Case {
    void (UIAnimationManager::*open)();
    void (UIAnimationManager::*close)();
    GameObject* panel;
  };
  // The panels are opened and closed by calling the navigation directly, which lets one loop check
  // both without the different buttons that lead to them.
  for (const Case& c : {Case{&UIAnimationManager::OnDayNightOpen,
                             &UIAnimationManager::OnDayNightClose, nav.dayNightSelectPanel.Get()},
                        Case{&UIAnimationManager::OnSettingPanelOpen,
                             &UIAnimationManager::OnSettingPanelClose, nav.settingPanel.Get()}}) {
    SCOPED_TRACE(c.panel->GetName());
    (nav.*c.open)();
    Settle();
    ASSERT_TRUE(c.panel->IsActiveSelf());
    (nav.*c.close)();
    // Two frames are enough for the shrinking to begin and far too few for it to end, so the panel
    // must still be active at less than full size.
    runtime_.Step();
    runtime_.Step();
    EXPECT_TRUE(c.panel->IsActiveSelf()) << "it is still closing";
    EXPECT_LT(c.panel->GetTransform().GetLocalScale().x, 1);
    runtime_.RunSeconds(PanelsCloseAnim::kCloseSeconds);
    EXPECT_FALSE(c.panel->IsActiveSelf());
    // Lets the remaining tweens end and the blocker drop, so the next panel starts from a quiet
    // menu.
    Settle();
  }
}

}  // namespace
}  // namespace vex

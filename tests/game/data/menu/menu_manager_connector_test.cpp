/*
 * Runs a MenuManagerConnector against fake views and checks both directions of its work: choices
 * and view events going into PlayerProgress and LevelCatalog, and stored state coming back out to
 * the views. SetUp builds the menu objects and steps one frame, so a test body starts with the
 * menu already open. Tests then call the connector's or shop's methods, or raise a fake's event,
 * and read the outcome right away, because the handlers run inside the call. The fakes record from
 * the opening on, which is why later checks look at back() or expect counts that include it.
 */
#include "game/data/menu/menu_manager_connector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/menu/extras_shop.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/game/data/data_test.hpp"
#include "tests/game/data/menu/fake_views.hpp"

namespace vex {
namespace {

using testing::FakeGaragePanel;
using testing::FakeHomePanelAnimator;
using testing::FakeLevelPanel;
using testing::FakeMenuSound;
using testing::FakeMenuView;
using testing::FakeSettingsView;

class MenuManagerConnectorTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Build index 0 is the menu and 1 the scene of the first environment, so a test can tell from
    // the index whether a run was loaded. The empty callbacks leave both scenes without content.
    SceneManager::Register(0, "Menu", [](Scene&) {});
    SceneManager::Register(1, EnvironmentNames::Name(0), [](Scene&) {});
    SceneManager::LoadSceneNow(0);
    GameObject* sounds = GameObject::Create("audio");
    sound = sounds->AddComponent<FakeMenuSound>();
    panel = GameObject::Create("levels")->AddComponent<FakeLevelPanel>();
    GameObject* menu = GameObject::Create("menu");
    view = menu->AddComponent<FakeMenuView>();
    settings = menu->AddComponent<FakeSettingsView>();
    // Added after both views on the same object. The connector hands over the start screen while
    // AddComponent is still running, as the return panel test shows, so the view has to be there
    // first.
    connector = menu->AddComponent<MenuManagerConnector>();
    connector->levelPanel = panel;
    shop = menu->AddComponent<ExtrasShop>();
    shop->soundHost = sounds;
    // The animator and the garage are not linked to the connector here, unlike the level panel,
    // yet both are expected to hold the menu view once the frame has run.
    animator = GameObject::Create("panels")->AddComponent<FakeHomePanelAnimator>();
    garage = GameObject::Create("garage")->AddComponent<FakeGaragePanel>();
    runtime.Step();  // Start
  }

  static PlayerProgress& Progress() { return PlayerProgress::Instance(); }
  static LevelCatalog& Catalog() { return LevelCatalog::Instance(); }

  Runtime runtime;
  FakeMenuSound* sound = nullptr;
  FakeLevelPanel* panel = nullptr;
  FakeMenuView* view = nullptr;
  FakeSettingsView* settings = nullptr;
  MenuManagerConnector* connector = nullptr;
  ExtrasShop* shop = nullptr;
  FakeHomePanelAnimator* animator = nullptr;
  FakeGaragePanel* garage = nullptr;
};

TEST_F(MenuManagerConnectorTest, OpeningShowsTheStoredSelectionAndBalances) {
  EXPECT_EQ(view->startScreen, MenuScreen::Home);
  EXPECT_EQ(view->setupCar, Catalog().Cars()[0]);
  EXPECT_EQ(view->setup, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(view->setupDensity, 0.5f);
  // Comparing the whole vector also proves that opening shows each balance exactly once.
  EXPECT_EQ(view->cash, std::vector<int>{1000});
  EXPECT_EQ(view->gold, std::vector<int>{10});
  EXPECT_EQ(settings->initialized, 1);
  EXPECT_EQ(settings->values.controllerMode, 2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.2f);
  EXPECT_EQ(panel->fetched, 1);
  EXPECT_EQ(view->extraPrices, ExtrasShop::kPrices);
  // The literal pins the table itself; the comparison with kPrices alone would still pass if a
  // price were changed.
  EXPECT_EQ(view->extraPrices[7], 16000);
}

TEST_F(MenuManagerConnectorTest, ThePanelsGetTheHomeViewAndTheGarageRefreshesEveryScreen) {
  EXPECT_EQ(animator->homeView, view);
  EXPECT_EQ(garage->homeView, view);
  // Written straight to the store, so the view can learn the new values only through the refresh
  // raised below.
  Progress().SetCoins(777);
  Progress().SetBestEndlessSingleLine(5);
  connector->SetEndlessMode();
  // Moves the view off Home, otherwise the final screen check would pass without the refresh doing
  // anything.
  view->screen = MenuScreen::Busy;
  garage->refresh.Raise();
  EXPECT_EQ(view->cash.back(), 777);
  EXPECT_EQ(view->highScores[0], 5);
  // One initialization came from opening the menu, the second from the refresh.
  EXPECT_EQ(settings->initialized, 2);
  EXPECT_EQ(garage->carsReloaded, 1) << "the garage shows the selected car again";
  EXPECT_EQ(view->screen, MenuScreen::Home);

  // The garage outlives the connector here, so a handler left behind would be called on a
  // destroyed object at the next refresh.
  Object::DestroyImmediate(connector);
  EXPECT_EQ(garage->refresh.ListenerCount(), 0u);
}

// Career mode keeps the stored density of 12, while the endless, timed and free world choices
// replace it with 7.
TEST_F(MenuManagerConnectorTest, ModeChoicesSetTheTrafficOfRunsOutsideTheCareer) {
  Progress().SetTrafficDensity(12);
  connector->SetCarrierMode();
  EXPECT_EQ(Catalog().TrafficDensity(), 12.f);
  MenuManagerConnector& c = *connector;
  const std::function<void()> choices[] = {[&] { c.SetEndlessMode(); }, [&] { c.SetTimedMode(); },
                                           [&] { c.SetFreeWorldMode(); }};
  for (const auto& choose : choices) {
    // Each round starts from a value other than 7, so every choice has to set the density itself.
    Progress().SetTrafficDensity(12);
    choose();
    EXPECT_EQ(Catalog().TrafficDensity(), 7.f);
  }
  EXPECT_EQ(Catalog().CurrentMode(), GameMode::FREEWorld);
}

// In career mode the time of day, lane and environment picks change the catalog, while the stored
// time of day and lane layout read 1 afterwards. Outside the career the road scene is written to
// PlayerProgress as well. Note the mapping: scene A is environment 2 and scene B is environment 1.
TEST_F(MenuManagerConnectorTest, CareerChoicesStayInTheCatalog) {
  connector->SetCarrierMode();
  connector->SetEvening();
  connector->SetDualLineRoad();
  connector->UseRoadSceneA();
  EXPECT_EQ(Catalog().CurrentTimeOfDay(), TimeOfDay::Evening);
  EXPECT_EQ(Catalog().CurrentEnvironment(), EnvironmentNames::Name(2));
  EXPECT_EQ(Progress().GetTimeOfDay(), 1);
  EXPECT_EQ(Progress().GetLaneLayout(), 1);
  connector->SetTimedMode();
  connector->UseRoadSceneB();
  EXPECT_EQ(Progress().GetMapName(), EnvironmentNames::Name(1));
}

TEST_F(MenuManagerConnectorTest, TimeOfDayPickedByIndexRefreshesTheSummary) {
  connector->SetTimedMode();
  // The view counts from 0 and the store from 1, so index 2 is stored as 3. Index 3 would become
  // 4, which is not accepted, and the stored 3 stays.
  view->timeOfDayPicked.Raise(2);
  EXPECT_EQ(Progress().GetTimeOfDay(), 3);
  view->timeOfDayPicked.Raise(3);
  EXPECT_EQ(Progress().GetTimeOfDay(), 3);
  // Fatal on failure, because back() on an empty vector is undefined.
  ASSERT_EQ(view->selections.size(), 2u);
  EXPECT_EQ(view->selections.back(), (std::array<int, 5>{2, 0, 2, 0, 1}));
}

// The controller mode is stored packed as twice the picked index plus 1 when automatic throttle is
// on: index 2 gives 2 * 2 + 1 = 5 with throttle and 4 without.
TEST_F(MenuManagerConnectorTest, SettingsChangesAreStored) {
  Progress().SetAutomaticThrottle(true);
  settings->controllerMode.Raise(2);
  EXPECT_EQ(Progress().GetControllerMode(), 5);
  Progress().SetAutomaticThrottle(false);
  settings->controllerMode.Raise(2);
  EXPECT_EQ(Progress().GetControllerMode(), 4);

  // The click flips the flag from off to on and must repack the mode too, taking it from 4 to 5.
  settings->Click(SettingsToggle::AutomaticThrottle);
  EXPECT_TRUE(Progress().GetAutomaticThrottle());
  EXPECT_EQ(Progress().GetControllerMode(), 5);
  settings->Click(SettingsToggle::MirrorsEnabled);
  EXPECT_TRUE(Progress().GetMirrorsEnabled());
  settings->sensitivity.Raise(0.8f);
  EXPECT_EQ(Progress().GetSensitivity(), 0.8f);
  settings->music.Raise(0.3f);
  EXPECT_EQ(sound->musicLevel, 0.3f);
  settings->units.Raise(1);
  EXPECT_EQ(Progress().GetUnits(), 1);
  settings->language.Raise(2);
  EXPECT_EQ(Progress().GetLanguage(), 2);
  // The view is refreshed with the packed mode, 5, not with the picked index 2.
  EXPECT_EQ(settings->refreshedMode, (std::array<int, 2>{5, 1}));
}

TEST_F(MenuManagerConnectorTest, FullNitroCostsOneGold) {
  // Exactly enough for one purchase, so the second attempt below has to be refused.
  Progress().SetGold(1);
  std::vector<std::string> spent;
  connector->currencySpent = [&](const std::string& currency, int amount, const std::string& type,
                                 const std::string& item) {
    spent.push_back(currency + " " + std::to_string(amount) + " " + type + " " + item);
  };
  connector->BuyFullNitro();
  EXPECT_EQ(Progress().GetGold(), 0);
  EXPECT_TRUE(Catalog().fullNitroNextRun);
  EXPECT_EQ(view->gold.back(), 0);
  EXPECT_TRUE(view->optionFlag);
  EXPECT_EQ(sound->clicks, 1);

  // Cleared by hand so that a refused purchase which still set the flag would be noticed.
  Catalog().fullNitroNextRun = false;
  connector->BuyFullNitro();
  EXPECT_EQ(view->noticesOpened, 1);
  EXPECT_FALSE(Catalog().fullNitroNextRun);
  EXPECT_EQ(Progress().GetGold(), 0);
  EXPECT_EQ(spent,
            (std::vector<std::string>{Texts::Get(DataTexts::kCurrencyGold) + " 1 nitro FullNitro"}))
      << "only the purchase is reported";
}

TEST_F(MenuManagerConnectorTest, ExtrasAreSoldForCoins) {
  // Exactly the price of the first extra: the balance drops to 0, and the next purchase opens a
  // notice instead of setting its flag.
  Progress().SetCoins(4000);
  shop->BuyExtra1();
  EXPECT_EQ(Progress().GetCoins(), 0);
  EXPECT_TRUE(Progress().GetExtrasFlag1());
  EXPECT_EQ(LifetimeStats::Instance().GetTotalSpent(), 4000);
  EXPECT_EQ(view->records[0], 1);

  shop->BuyExtra2();
  EXPECT_EQ(view->noticesOpened, 1);
  EXPECT_FALSE(Progress().GetExtrasFlag2());

  // The environment extra costs 10000 - 2000 = 8000 and sets flag 7. Its price is therefore not
  // kPrices[7], which is 16000. Mode and road scene are chosen before the purchase.
  Progress().SetCoins(10000);
  connector->SetTimedMode();
  connector->UseRoadSceneA();
  shop->BuyEnvironmentExtraA();
  EXPECT_EQ(Progress().GetCoins(), 2000);
  EXPECT_TRUE(Progress().GetExtrasFlag7());
  EXPECT_EQ(view->cash.back(), 2000);
}

// Slot 0 is the single line result and slot 1 the dual line one, with -1 for no result. The timed
// single line best is left unset and shows as -1; career mode shows -1 in both slots although
// endless and timed results exist.
TEST_F(MenuManagerConnectorTest, BestResultsFollowTheMode) {
  Progress().SetBestEndlessSingleLine(10);
  Progress().SetBestEndlessDualLine(20);
  Progress().SetBestTimedDualLine(40);
  connector->SetEndlessMode();
  view->highScoresRequested.Raise();
  EXPECT_EQ(view->highScores, (std::array<int, 2>{10, 20}));
  connector->SetTimedMode();
  view->highScoresRequested.Raise();
  EXPECT_EQ(view->highScores, (std::array<int, 2>{-1, 40}));
  connector->SetCarrierMode();
  view->highScoresRequested.Raise();
  EXPECT_EQ(view->highScores, (std::array<int, 2>{-1, -1}));
}

TEST_F(MenuManagerConnectorTest, ChosenLevelIsDescribedAndBlockedWhenTheCarIsTooWeak) {
  connector->SetCarrierMode();
  const LevelDefinition* level = LevelDefinition::ByNumber(13);
  // The fake's answers must be in place before levelChosen is raised, since the handler consults
  // the panel during the call.
  panel->current = level;
  panel->meetsRating = false;
  panel->playable = true;
  panel->levelChosen.Raise(level->environment, level->timeOfDay, level->laneLayout);
  EXPECT_EQ(view->selections.back(), (std::array<int, 5>{0, 0, 0, 1, 1}));
  // A weak car does not make the level unplayable in the view. The block comes from the pending
  // action, which produces the upgrade hint when it is run.
  EXPECT_TRUE(view->playable);
  ASSERT_TRUE(view->pendingAction);
  view->pendingAction();
  EXPECT_NE(connector->LastUpgradeHint()[1].find("175"), std::string::npos);

  ASSERT_TRUE(view->selectionAction);
  view->selectionAction();
  EXPECT_NE(view->levelTexts[0].find("10"), std::string::npos);  // overtake 10 cars
  EXPECT_EQ(view->levelTexts[2], "400");

  panel->meetsRating = true;
  // Choosing the same level again with a strong enough car must clear the pending action, or the
  // old hint would still block the run.
  panel->levelChosen.Raise(level->environment, level->timeOfDay, level->laneLayout);
  EXPECT_FALSE(view->pendingAction);
}

TEST_F(MenuManagerConnectorTest, LevelListOpensOnTheCareerLevel) {
  // Only the career level is stored. The selected level would still read CL1, so ending on CL17
  // shows that the list follows the career and not the last selection.
  Progress().SetCareerLevel("CL17");
  view->levelInfoRequested.Raise();
  EXPECT_EQ(panel->rebuilt, 1);
  EXPECT_EQ(panel->selected, "CL17");
}

TEST_F(MenuManagerConnectorTest, PlayLoadsTheSelectionThroughTheSceneLoader) {
  connector->SetTimedMode();
  std::vector<float> progress;
  // The callback is called during later frames and holds a reference to the local vector, which
  // therefore has to live until the load is done.
  view->loadRequested.Raise([&](float p) { progress.push_back(p); });
  EXPECT_TRUE(runtime.RunUntil([] { return Scene::Active().GetBuildIndex() == 1; }, 30));
  EXPECT_FALSE(progress.empty());
}

// Covers events of all three views the connector listens to; the views stay alive, so any handler
// left would point at a destroyed connector.
TEST_F(MenuManagerConnectorTest, DestroyedConnectorLeavesNoHandlers) {
  Object::DestroyImmediate(connector);
  EXPECT_EQ(view->loadRequested.ListenerCount(), 0u);
  EXPECT_EQ(view->highScoresRequested.ListenerCount(), 0u);
  EXPECT_EQ(settings->controllerMode.ListenerCount(), 0u);
  EXPECT_EQ(panel->levelChosen.ListenerCount(), 0u);
}

TEST_F(MenuManagerConnectorTest, MenuOpensOnTheReturnPanelAfterARun) {
  SceneLoader::menuReturnFlag = true;
  // The fixture's connector has already opened on Home, so a second menu is needed to see the flag
  // take effect. No frame is stepped: the start screen is set as soon as the connector is added.
  // The flag is used up by that, so the next menu opens normally.
  auto* second = GameObject::Create("menu2");
  FakeMenuView* secondView = second->AddComponent<FakeMenuView>();
  second->AddComponent<MenuManagerConnector>();
  EXPECT_EQ(secondView->startScreen, MenuScreen::gghhh);
  EXPECT_FALSE(SceneLoader::menuReturnFlag);
}

}  // namespace
}  // namespace vex

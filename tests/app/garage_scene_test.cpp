// The garage of the real home menu and of the display scene: the car browser walked by touches,
// locked and owned cars, the stored ratings, and the hand-off from a run's pop-up.
#include "app/scenes/garage_scene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/garage/car_available_manager.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/timed_self_hide.hpp"
#include "game/garage/visibility_gated_animators.hpp"
#include "game/menus/car_slot_item.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/ui_animation_manager.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "tests/app/menu_scene_test.hpp"

namespace vex {
namespace {

using namespace GarageBrowserTexts;

// Keeps the log lines above Info level of each test, so that a dropped hand-off can be recognised
// by its warning.
class GarageScene : public testing::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    sink_ = Log::AddSink([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) warnings_.emplace_back(line);
    });
  }
  // The sink's lambda holds this fixture's pointer, so it must be gone before the fixture is
  // destroyed.
  void TearDown() override { Log::RemoveSink(sink_); }

  // Hides the base version to claim the day's reward before the menu opens. Tests call it again to
  // load the menu afresh and see what was kept in storage.
  void OpenMenu() {
    ClaimTodaysReward();
    MenuSceneTest::OpenMenu();
  }

  // Finds the slot by its roster index, not by its place in the search result. With no matching
  // slot nothing is tapped, so callers check the browser's index afterwards.
  void TapSlot(int rosterIndex) {
    for (CarSlotItem* slot : FindObjectsOfType<CarSlotItem>()) {
      if (slot->index == rosterIndex)
        TapAt(RectTransform::Of(slot->GetGameObject())->ScreenPosition());
    }
  }

  int HandOffWarnings() const {
    int count = 0;
    // Each comparison adds 1 for a line that contains the word and 0 for one that does not.
    for (const auto& line : warnings_) count += line.find("hand-off") != std::string::npos;
    return count;
  }

  // Needs a loaded scene with a garage, as the result of Find is dereferenced unchecked. It
  // searches on each call, so after a reload it gives the new browser, while a reference kept from
  // before must not be used.
  static CarWorkshopHandle& Browser() { return *CarWorkshopHandle::Find(); }
  static const std::string& Car(int index) {
    return LevelCatalog::Instance().Cars()[static_cast<std::size_t>(index)];
  }
  // Looks only at the object's own active flag, not at its parents, and treats an unset reference
  // as hidden.
  static bool Shown(const Ref<RectTransform>& rect) {
    return rect && rect->GetGameObject().IsActiveSelf();
  }
  // Callers pass a fallback that differs from the value they hope for, so a key that was never
  // written does not pass as one that was reset.
  static int Stored(std::string_view key, int fallback) {
    return KeyValueStore::Instance().GetInt(Texts::Get(key), fallback);
  }

  int sink_ = 0;
  std::vector<std::string> warnings_;
};

TEST_F(GarageScene, TouchesWalkTheRosterAndOnlyAnOwnedCarBecomesThePlayersCar) {
  OpenMenu();
  ASSERT_TRUE(Tap("GarageButton"));
  runtime_.RunSeconds(1.5f);
  CarWorkshopHandle& browser = Browser();
  EXPECT_EQ(browser.CurrentIndex(), 0);
  ASSERT_NE(browser.ShownModel(), nullptr);
  EXPECT_EQ(browser.ShownModel()->GetName(), Car(0));
  EXPECT_TRUE(browser.ShownModel()->IsActiveSelf());
  // One car owned out of 23, which makes 22 the last roster index in the steps below.
  EXPECT_EQ(browser.noOfCarOwnedText->GetText(), "1" + Texts::Get(kOwnedSeparator) + "23");
  int lampsPlaying = 0;
  for (auto* lamp : FindObjectsOfType<VisibilityGatedAnimators>())
    lampsPlaying += lamp->IsPlaying();
  EXPECT_GT(lampsPlaying, 0) << "the showroom lamps in view glow";
  // The speedometer's full scale is the shown car's measured top speed, a whole number.
  browser.StoreCurrentTopSpeed();
  const float top =
      KeyValueStore::Instance().GetFloat(Texts::Get(DrivingUiTexts::kSpeedometerScaleKey));
  EXPECT_GT(top, 50.f);
  // Rounding leaves a whole number unchanged: 211 passes, while 211.4 would become 211 and fail.
  EXPECT_EQ(top, std::nearbyint(top));

  // Previous from the first car shows the last one, locked: the buy button comes in and the
  // player's car stays the first.
  ASSERT_TRUE(Tap("PreviousCar"));
  // The roster is a ring: one step back from index 0 lands on 22, and the next step forward
  // returns to 0.
  EXPECT_EQ(browser.CurrentIndex(), 22);
  EXPECT_EQ(browser.ShownModel()->GetName(), Car(22));
  EXPECT_EQ(browser.garageCarNameText[0]->GetText(), Car(22));
  EXPECT_FALSE(browser.PooledModel(Car(0))->IsActiveSelf()) << "one model at a time";
  EXPECT_TRUE(Shown(browser.buyButton));
  EXPECT_FALSE(Shown(browser.raceButton));
  // Browsing changes only what is shown; the selected car moves only when the car is owned.
  EXPECT_EQ(LevelCatalog::Instance().selectedCar, Car(0));
  ASSERT_TRUE(Tap("NextCar"));
  EXPECT_EQ(browser.CurrentIndex(), 0);
  EXPECT_FALSE(Shown(browser.buyButton));
  EXPECT_TRUE(Shown(browser.raceButton));

  // Leaving from a locked car brings the player's car back.
  Tap("NextCar");
  EXPECT_EQ(browser.CurrentIndex(), 1);
  // Called directly rather than through the Back button, so only the browser's own reset is
  // exercised.
  browser.OnBackButtonClicked();
  EXPECT_EQ(browser.CurrentIndex(), 0);
  EXPECT_EQ(browser.ShownModel()->GetName(), Car(0));

  // A tapped slot of an owned car makes it the player's car; tapping it again changes nothing.
  CarRecord::Find(Car(3))->SetOwned(true);
  // Ownership was changed in the record, not through the browser, so the slots must be refreshed
  // before the lock image of car 3 can go.
  browser.RefreshOwnedSlots();
  TapSlot(3);
  EXPECT_EQ(browser.CurrentIndex(), 3);
  EXPECT_EQ(LevelCatalog::Instance().selectedCar, Car(3));
  EXPECT_FALSE(browser.lockImages[3]->IsActiveSelf());
  TapSlot(3);
  EXPECT_EQ(browser.CurrentIndex(), 3);
  // A locked car can still be looked at: the browser moves to index 5 while the selection stays on
  // 3.
  TapSlot(5);
  EXPECT_EQ(browser.CurrentIndex(), 5);
  EXPECT_EQ(LevelCatalog::Instance().selectedCar, Car(3)) << "car 5 is locked";
}

TEST_F(GarageScene, DefaultRatingsAreWrittenOnceAndStoredRatingsShownAfterwards) {
  // A stored car that is not in the garage shows the first car.
  PlayerProgress::Instance().SetSelectedCar("No Such Car");
  OpenMenu();
  EXPECT_EQ(Browser().ShownModel()->GetName(), Car(0));
  EXPECT_EQ(Browser().CurrentIndex(), 0);
  KeyValueStore& store = KeyValueStore::Instance();
  // The rating is stored under the car's name. The fallback of -1 would fail the next check if
  // opening the menu had written no default.
  const int first = store.GetInt(Car(1), -1);
  EXPECT_GT(first, 0);
  EXPECT_EQ(Browser().prText[1]->GetText(), std::to_string(first));
  store.SetInt(Car(1), 777);  // as the workshop stores a measured car
  // A second opening must leave the stored 777 alone; if defaults were written every time, the
  // first value would be back.
  OpenMenu();
  EXPECT_EQ(Browser().prText[1]->GetText(), "777");
}

TEST_F(GarageScene, TheHandOffOpensTheGarageOnTheRequestedCarOnce) {
  struct Case {
    int handOff, upgradeTab;
    bool opens;
  };
  // Indices 5 and 7 open the garage, with and without the upgrade tab. 23 is one past the last
  // car, so it is dropped with a warning. -1 means that nothing was handed over, so nothing opens
  // and nothing is logged.
  const Case cases[] = {{5, 1, true}, {7, 0, true}, {23, 1, false}, {-1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handOff);
    KeyValueStore::Instance().SetInt(Texts::Get(kHandOffCarKey), c.handOff);
    KeyValueStore::Instance().SetInt(Texts::Get(kOpenUpgradeTabKey), c.upgradeTab);
    // The log is collected across the whole test, so it is emptied for each case; otherwise the
    // warning for 23 would be counted again in the case after it.
    warnings_.clear();
    OpenMenu();
    runtime_.RunSeconds(0.2f);
    EXPECT_EQ(UIAnimationManager::GarageShown(), c.opens);
    EXPECT_EQ(Browser().CurrentIndex(), c.opens ? c.handOff : 0);
    EXPECT_EQ(Stored(kHandOffCarKey, 0), -1) << "used once, or dropped";
    EXPECT_EQ(HandOffWarnings(), c.handOff >= 23 ? 1 : 0);
    runtime_.RunSeconds(2.f);
    // The tab request is read only after a further wait, as it may be cleared later than the car
    // index. Even the rejected 23 uses up its request, going from 1 to 0.
    EXPECT_EQ(Stored(kOpenUpgradeTabKey, -1), c.handOff >= 0 ? 0 : c.upgradeTab);
    if (c.opens && c.upgradeTab == 1) {
      // The upgrade tab came in after the garage's entry: the slot strip stands aside under it.
      const auto* nav = FindObjectOfType<UIAnimationManager>();
      EXPECT_FLOAT_EQ(RectTransform::Of(*nav->carSlotHolder)->AnchoredPosition().y, -252.f);
    }
    // Goes back out of the garage and lets the move finish, so the next case does not begin with
    // it open.
    if (c.opens) {
      Tap("Back");
      runtime_.RunSeconds(1.5f);
    }
  }
}

TEST_F(GarageScene, ARunsOfferOfANewCarOpensTheGarageOnItInTheHomeMenu) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(2));
  runtime_.Step();
  auto* offer = FindObjectOfType<CarAvailableManager>(true);
  ASSERT_NE(offer, nullptr);
  // One coin more than the price, so the offer has a car the player can pay for.
  PlayerProgress::Instance().SetCoins(5001);  // car 1 costs 5000
  ASSERT_TRUE(offer->CheckNewCarAvailable());
  runtime_.RunSeconds(0.7f);
  ASSERT_TRUE(Tap("GoToGarage"));
  // The change of scene takes an unknown number of steps. The loop gives up after 300, and the
  // assertion below then reports the failure.
  for (int frame = 0; frame < 300 && Scene::Active().GetBuildIndex() != scene_index::kMenu;
       ++frame) {
    runtime_.Step();
  }
  ASSERT_EQ(Scene::Active().GetBuildIndex(), scene_index::kMenu);
  runtime_.RunSeconds(1.f);
  EXPECT_TRUE(UIAnimationManager::GarageShown());
  EXPECT_EQ(Browser().CurrentIndex(), 1);
  // The hand-off only brings the car into view; it neither buys nor selects it.
  EXPECT_TRUE(Shown(Browser().buyButton)) << "car 1 is not the player's yet";
  EXPECT_EQ(Stored(kHandOffCarKey, 0), -1);
}

TEST_F(GarageScene, TheDisplaySceneShowsTheGarageAndGoesBackToTheMenu) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kDisplay));
  runtime_.Step();
  ASSERT_NE(CarWorkshopHandle::Find(), nullptr);
  ASSERT_NE(Browser().ShownModel(), nullptr);
  EXPECT_EQ(Browser().ShownModel()->GetName(), Car(0));
  const GameObject* name = GameObject::Find("CarName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<Text>()->GetText(), Browser().carNameList[0]) << "the car is named";
  Tap("NextCar");
  EXPECT_EQ(Browser().CurrentIndex(), 1);
  auto* hint = FindObjectOfType<TimedSelfHide>();
  ASSERT_NE(hint, nullptr);
  // Runs just past the hint's display time, after which it has to have hidden itself.
  runtime_.RunSeconds(3.1f);
  EXPECT_FALSE(hint->GetGameObject().IsActiveSelf());
  ASSERT_TRUE(Tap("BackToMenu"));
  for (int frame = 0; frame < 60 && Scene::Active().GetBuildIndex() != scene_index::kMenu;
       ++frame) {
    runtime_.Step();
  }
  EXPECT_EQ(Scene::Active().GetBuildIndex(), scene_index::kMenu);
}

}  // namespace
}  // namespace vex

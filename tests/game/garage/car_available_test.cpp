// The end-of-run pop-up that points the player at a car to buy or at an upgrade.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/car_available_manager.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using namespace GarageBrowserTexts;

// The key is looked up in the text table to get the real storage key. Passing -1 as the fallback
// tells a missing entry from a stored 0.
int Stored(std::string_view key, int fallback = 0) {
  return KeyValueStore::Instance().GetInt(Texts::Get(key), fallback);
}
void Store(std::string_view key, int value) {
  KeyValueStore::Instance().SetInt(Texts::Get(key), value);
}
// Per-car entries append the roster index to the prefix, so car 2 uses the prefix text followed by
// "2".
void StorePerCar(std::string_view prefix, int car, int value) {
  KeyValueStore::Instance().SetInt(Texts::Get(prefix) + std::to_string(car), value);
}

class CarAvailableTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The result is dropped: the call makes sure the catalogue is there before the pop-up takes
    // its prices from it.
    LevelCatalog::Instance();
    popup = GameObject::Create("popup")->AddComponent<CarAvailableManager>();
    popup->UseCatalogPrices();
    // Gives each car a highest reachable rating of 300, the limit the upgrade test probes with 300
    // and 301.
    popup->maxPRList.assign(LevelCatalog::Instance().Cars().size(), 300);
    panel = GameObject::Create("panel");
    panel->AddComponent<RectTransform>();
    // Hidden at first, so finding it active later means the pop-up opened it.
    panel->SetActive(false);
    popup->carAvailablePanel = Ref<RectTransform>(panel->GetComponent<RectTransform>());
    title = GameObject::Create("title")->AddComponent<Text>();
    popup->QutoeTitleText = Ref<Text>(title);
    runtime.Step();
  }
  void Balance(int cash, int gold) {
    PlayerProgress::Instance().SetCoins(cash);
    PlayerProgress::Instance().SetGold(gold);
  }

  // A member of the fixture, so it already exists when SetUp creates game objects.
  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  CarAvailableManager* popup = nullptr;
  GameObject* panel = nullptr;
  Text* title = nullptr;
};

TEST_F(CarAvailableTest, ANewCarIsOfferedOnlyWhenTheBalanceIsAbovePriceAndOnlyOnce) {
  // Roster car 1 costs 5000 cash, car 4 costs 310 gold; car 0 is never offered.
  struct Case {
    int cash, gold;
    int offered;  // -1: none
  };
  // The pairs sit on both sides of each price: a balance equal to the price offers nothing, one
  // unit more does. This keeps the comparison strictly greater, for cash and for gold.
  const Case cases[] = {{5000, 0, -1}, {5001, 0, 1}, {0, 310, -1}, {0, 311, 4}};
  for (const Case& c : cases) {
    // Removes marks left by the previous case, since an announced car would not be offered again.
    // The balance is set after the wipe.
    KeyValueStore::Instance().DeleteAll();
    Balance(c.cash, c.gold);
    EXPECT_EQ(popup->CheckNewCarAvailable(), c.offered >= 0) << c.cash << " " << c.gold;
    if (c.offered >= 0) {
      EXPECT_EQ(popup->SuggestedIndex(), c.offered);
    }
  }

  // Going to the garage leaves the request and marks the car as announced.
  popup->GoToGarage();
  EXPECT_EQ(Stored(kHandOffCarKey, -1), 4);
  EXPECT_EQ(Stored(kOpenUpgradeTabKey, -1), 0);
  // The 311 gold is still there, so the mark alone must hold the offer back.
  EXPECT_FALSE(popup->CheckNewCarAvailable());
  // Closing marks it too; an unlocked car is never offered.
  Balance(5001, 0);
  ASSERT_TRUE(popup->CheckNewCarAvailable());
  popup->Close();
  EXPECT_FALSE(popup->CheckNewCarAvailable());
  // Also clears the mark that Close just left on car 1, so the unlocked flag set next is the only
  // reason for refusing.
  KeyValueStore::Instance().DeleteAll();
  StorePerCar(GarageTexts::kCarUnlockedKeyPrefix, 1, 1);
  Balance(5001, 0);
  EXPECT_FALSE(popup->CheckNewCarAvailable());
}

TEST_F(CarAvailableTest, TheUpgradeIsSuggestedOnEveryFourthRunOfACarThatCanStillGrow) {
  Store(kLastRacedCarKey, 2);
  // Three refused runs bring the stored count to 3; the next run is the fourth and may suggest.
  for (int run = 0; run < 3; ++run) EXPECT_FALSE(popup->CheckUpgradeSuggestion()) << run;
  // Fully upgraded: the count waits at 3 so that the next run asks again.
  for (std::string_view maxed :
       {kEngineMaxedKeyPrefix, kBrakeMaxedKeyPrefix, kHandlingMaxedKeyPrefix}) {
    StorePerCar(maxed, 2, 1);
  }
  EXPECT_FALSE(popup->CheckUpgradeSuggestion());
  EXPECT_EQ(Stored(kRunsSinceSuggestionKey), 3);
  // One part that can still be upgraded is enough to make the car eligible again.
  StorePerCar(kBrakeMaxedKeyPrefix, 2, 0);
  // A level that needs more than the car can reach.
  Store(GarageTexts::kChosenLevelRatingKey, 301);
  EXPECT_FALSE(popup->CheckUpgradeSuggestion());
  EXPECT_EQ(Stored(kRunsSinceSuggestionKey), 3);
  // A needed rating equal to the car's limit of 300 is still within reach, while 301 was not. The
  // count had stayed at 3, so this run suggests at once and sets it back to 0.
  Store(GarageTexts::kChosenLevelRatingKey, 300);
  EXPECT_TRUE(popup->CheckUpgradeSuggestion());
  EXPECT_TRUE(popup->IsUpgradeMode());
  EXPECT_EQ(popup->SuggestedIndex(), 2);
  EXPECT_EQ(Stored(kRunsSinceSuggestionKey), 0);
  popup->GoToGarage();
  EXPECT_EQ(Stored(kHandOffCarKey, -1), 2);
  EXPECT_EQ(Stored(kOpenUpgradeTabKey), 1);

  // A stored car that is not on the list suggests nothing.
  Store(kRunsSinceSuggestionKey, 3);
  Store(kLastRacedCarKey, 99);
  EXPECT_FALSE(popup->CheckUpgradeSuggestion());
  EXPECT_EQ(Stored(kLastRacedCarKey, -1), 0) << "rewritten";
  EXPECT_EQ(WarningsContaining("last raced car 99"), 1);
}

TEST_F(CarAvailableTest, ThePopUpSlidesInOverAFrozenGame) {
  // At this scale 0.7 s of frames adds just 0.000007 s of game time, so the slide finishes only if
  // it runs on unscaled time.
  Time::SetTimeScale(0.00001f);
  Balance(5001, 0);
  ASSERT_TRUE(popup->CheckNewCarAvailable());
  EXPECT_EQ(title->GetText(), Texts::Get(kNewCarTitle));
  runtime.RunSeconds(0.7f);
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_NEAR(panel->GetComponent<RectTransform>()->AnchoredPosition().x, 0, 1e-3f);
  popup->Close();
  runtime.RunSeconds(0.5f);
  EXPECT_FALSE(panel->IsActiveSelf());
  // The time scale is global, so it is put back for the tests that follow.
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace vex

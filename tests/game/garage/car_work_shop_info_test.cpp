/*
 * Checks which garage slot gets the affordable-car badge and how that badge gives way to the buy
 * button once the player looks at the slot. Given writes the balance to PlayerProgress and then
 * calls RefreshHints, so the checks follow a fresh redraw. Unlocked flags come from KeyValueStore,
 * so a flag set by Unlock counts from the next Given. Slot clicks work from the result of the last
 * refresh.
 */
#include "game/garage/car_work_shop_info.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class CarWorkShopInfoTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    hints = GameObject::Create("Hints")->AddComponent<CarWorkShopInfo>();
    hints->carPriceList = {0, 100, 200, 30, 400};
    hints->buyType = {CurrencyType::Coin, CurrencyType::Coin, CurrencyType::Coin,
                      CurrencyType::Gold, CurrencyType::Coin};
    // One badge per price keeps the lists the same length, which Badged relies on when it indexes
    // by slot without a bounds check.
    for (std::size_t i = 0; i < hints->carPriceList.size(); ++i) {
      hints->carNotificationList.emplace_back(Hidden("Badge"));
    }
    garageBadge = Hidden("GarageBadge");
    buyBadge = Hidden("BuyBadge");
    hints->garageButtonNotification = Ref<GameObject>(garageBadge);
    hints->buyButtonNotification = Ref<GameObject>(buyBadge);
  }
  // Badges start inactive, so one that is found active was switched on by the hints and not by the
  // fixture.
  static GameObject* Hidden(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  void Given(int cash, int gold) {
    PlayerProgress::Instance().SetCoins(cash);
    PlayerProgress::Instance().SetGold(gold);
    hints->RefreshHints();
  }
  bool Badged(int slot) const { return hints->carNotificationList[slot]->IsActiveSelf(); }
  void Unlock(int slot) {
    KeyValueStore::Instance().SetInt(
        Texts::Get(GarageTexts::kCarUnlockedKeyPrefix) + std::to_string(slot), 1);
  }

  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  CarWorkShopInfo* hints = nullptr;
  GameObject* garageBadge = nullptr;
  GameObject* buyBadge = nullptr;
};

TEST_F(CarWorkShopInfoTest, TheLowestAffordableLockedCarGetsTheBadge) {
  struct Case {
    int cash, gold;
    int badged;  // -1: no slot
  };
  const Case cases[] = {
      {100, 0, 1},  // as much cash as the price counts
      {250, 0, 1},  // two affordable cars: only the lower one
      {0, 30, 1},   // the gold car sets the limit, the cheaper cash car below it is badged
      {99, 29, -1},
  };
  // The rows share one fixture with no reset, so a refresh must also clear what the row before it
  // lit: the last row expects no badge after slot 1 had one.
  for (const Case& c : cases) {
    Given(c.cash, c.gold);
    for (int slot = 0; slot < 5; ++slot) {
      EXPECT_EQ(Badged(slot), slot == c.badged) << c.cash << "/" << c.gold << " slot " << slot;
    }
    EXPECT_EQ(garageBadge->IsActiveSelf(), c.badged >= 0);
  }
  Unlock(1);
  // Cash 500 covers slots 1, 2 and 4; with slot 1 unlocked, the lowest one left is 2.
  Given(500, 0);
  EXPECT_TRUE(Badged(2)) << "an unlocked car is passed over";
  EXPECT_FALSE(Badged(1));
}

// Once the player spends below every locked car's price, no badge is left pointing at one.
TEST_F(CarWorkShopInfoTest, SpendingBelowEveryPriceClearsTheBadges) {
  Given(150, 0);
  ASSERT_TRUE(Badged(1));
  Given(50, 0);
  // A limit of 0 means that no locked car is within reach.
  EXPECT_EQ(hints->AffordableLimit(), 0);
  EXPECT_FALSE(Badged(1));
  EXPECT_FALSE(garageBadge->IsActiveSelf());
}

TEST_F(CarWorkShopInfoTest, LookingAtABadgedSlotMovesTheBadgeToTheBuyButton) {
  Given(150, 0);
  hints->OnSlotClick(1);
  EXPECT_FALSE(Badged(1));
  EXPECT_TRUE(buyBadge->IsActiveSelf());
  hints->OnSlotClick(2);
  EXPECT_TRUE(Badged(1)) << "another slot redraws the badges from the last refresh";
  EXPECT_FALSE(buyBadge->IsActiveSelf());
}

}  // namespace
}  // namespace vex

/*
 * Checks the path of a nitro charge from the stored stock to the boost command sent to the car. A
 * press on the button spends a charge through NitroStock, NitroFill keeps the boost going while
 * the car's gauge lasts, and the hub sends it on with the next step. NitroManager shows the count,
 * or the ad offer once nothing is left. The gauge belongs to the recording car and does not drain
 * by itself, so the tests lower it.
 */
#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class NitroTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    GameObject* screen = GameObject::Create("nitro");
    manager = screen->AddComponent<NitroManager>();
    manager->nitroCountText = GameObject::Create("count")->AddComponent<Text>();
    manager->adImage = GameObject::Create("ad");
    manager->nitroImage = GameObject::Create("nitroIcon");
    fill = screen->AddComponent<NitroFill>();
    fill->nitroManager = manager;
    fill->forwarder = GameObject::Create("buttons")->AddComponent<ButtonUIClick>();
    hub = GameObject::Create("hub")->AddComponent<InputManager>();
    hub->Initialize(run, *car, 0.5f, 2);
    hub->SetControlsEnabled(true);
    // The hub sends the boost command, so it needs the fill that decides when boosting ends.
    hub->nitroFill = fill;
  }
  // Writes straight to the store, past NitroStock and its limits, which is how the tests plant
  // damaged values.
  void SetStoredStock(int stock) {
    KeyValueStore::Instance().SetInt(Texts::Get(RaceTexts::kNitroCanistersKey), stock);
  }
  // Frames until the car's gauge (drained by the test at 20 a second while boosting) is empty.
  void BoostUntilEmpty() {
    for (int i = 0; i < 400 && (car->nitro > 0.f || fill->IsBoosting()); ++i) {
      // Each boosted frame takes 20 × 0.02 × 10 = 4 from the gauge, so a full 100 lasts 25 frames.
      // It drains only when the command has reached the car, and the 400 frames bound the loop if
      // boosting fails to end.
      if (car->sent.boost) car->nitro = std::max(0.f, car->nitro - 20.f * kFrame * 10.f);
      runtime.Step();
    }
  }
  NitroManager* manager = nullptr;
  NitroFill* fill = nullptr;
  InputManager* hub = nullptr;
};

TEST_F(NitroTest, ThePressSpendsAChargeAndBoostsUntilTheGaugeIsEmpty) {
  SetStoredStock(1);
  car->nitro = 100.f;
  runtime.Step();
  EXPECT_EQ(manager->nitroCountText->GetText(), "1");
  fill->OnNitroButtonClick();
  // The charge is gone at the press itself, before any frame runs, while the boost command follows
  // with the next step.
  EXPECT_EQ(NitroStock::Instance().Count(), 0);
  runtime.Step();
  EXPECT_TRUE(car->sent.boost);
  BoostUntilEmpty();
  runtime.Step();
  EXPECT_FALSE(car->sent.boost);
  EXPECT_TRUE(manager->adImage->IsActiveSelf()) << "no charge left: the ad offer shows";
  EXPECT_FALSE(manager->nitroImage->IsActiveSelf());
  EXPECT_FLOAT_EQ(car->nitro, 0.f) << "nothing to refill from";
}

// A purchase in the pause shop writes the stored stock while the screen is up; the next press
// spends from what is stored, so the bought charges stay.
TEST_F(NitroTest, ChargesBoughtInThePauseShopSurviveTheNextPress) {
  SetStoredStock(3);
  car->nitro = 100.f;
  runtime.Step();
  NitroStock::Instance().Change(+5);  // the pause shop sells five
  EXPECT_EQ(manager->nitroCountText->GetText(), "8") << "redrawn from the change";
  fill->OnNitroButtonClick();
  // The press takes one from the 8 now stored. Working from the 3 read at the start would leave 2
  // and lose the purchase.
  EXPECT_EQ(NitroStock::Instance().Count(), 7);
  EXPECT_EQ(manager->nitroCountText->GetText(), "7");
}

TEST_F(NitroTest, TheStockStaysWithinZeroToTenWhateverChangesIt) {
  SetStoredStock(9);
  runtime.Step();
  manager->AddCharge();
  EXPECT_EQ(NitroStock::Instance().Count(), 10);
  manager->AddCharge();
  EXPECT_EQ(NitroStock::Instance().Count(), 10) << "a reward at 10 is refused";
  // Change returns the stock it leaves behind, cut to the limits: 10 + 4 stays 10, and 10 - 25
  // ends at 0 rather than -15.
  EXPECT_EQ(NitroStock::Instance().Change(+4), 10);
  EXPECT_EQ(NitroStock::Instance().Change(-25), 0);
  SetStoredStock(-7);  // a damaged stored value
  // Count applies the same limits when reading, so -7 reads as 0 and 400 as 10.
  EXPECT_EQ(NitroStock::Instance().Count(), 0);
  SetStoredStock(400);
  EXPECT_EQ(NitroStock::Instance().Count(), 10);
}

TEST_F(NitroTest, AnEmptyGaugeRefillsFromTheStockAndAnEmptyPressSpendsNothing) {
  SetStoredStock(3);
  car->nitro = 0.f;
  runtime.Step();  // the gauge shows empty once: refilled at once
  EXPECT_FLOAT_EQ(car->nitro, 100.f);
  // The refill needs a charge in stock but does not spend it. The press on the button is what
  // takes one away.
  EXPECT_EQ(NitroStock::Instance().Count(), 3);

  SetStoredStock(0);
  car->nitro = 0.f;
  runtime.Step();
  runtime.Step();
  // Both gauge and stock are empty, so the press must neither push the count below 0 nor start a
  // boost.
  fill->OnNitroButtonClick();
  runtime.Step();
  EXPECT_EQ(NitroStock::Instance().Count(), 0);
  EXPECT_FALSE(car->sent.boost);
}

}  // namespace
}  // namespace vex

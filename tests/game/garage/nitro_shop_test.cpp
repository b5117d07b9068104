/*
 * Runs the shop against the real stored stock and gold, so each check reads what a purchase left
 * behind and not a mock. The tests share one pattern: put the singletons in a known state, call
 * the shop, then compare the returned NitroShopResult with the stock, the gold, the labels or the
 * scene objects. The stock ends at 10, and one gold buys one charge. Purchases take effect inside
 * the call, whereas the panel and the icons need frames from the runtime before they move or
 * disappear.
 */
#include "game/garage/nitro_shop.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/garage/garage_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class NitroShopTest : public testing::DataTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the shop and its labels work on the stored progress.
    // The label references are set before the first step, so the shop already has them when its
    // first frame runs.
    DataTest::SetUp();
    shop = GameObject::Create("shop")->AddComponent<NitroShop>();
    count = GameObject::Create("count")->AddComponent<Text>();
    refill = GameObject::Create("refill")->AddComponent<Text>();
    shop->nitroCountText = Ref<Text>(count);
    shop->remainingNitroPriceText = Ref<Text>(refill);
    runtime.Step();
  }
  // Change takes a difference, not a target, so the current count is subtracted first: from 10
  // charges, Given(4, 1) changes the stock by -6. Gold is set outright and does not count as
  // spending.
  void Given(int stock, int gold) {
    NitroStock::Instance().Change(stock - NitroStock::Instance().Count());
    PlayerProgress::Instance().SetGold(gold);
  }
  static int Stock() { return NitroStock::Instance().Count(); }
  static int Gold() { return PlayerProgress::Instance().GetGold(); }

  // As a member, the runtime is built before SetUp runs, so it already exists when the first
  // objects are created.
  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  NitroShop* shop = nullptr;
  Text* count = nullptr;
  Text* refill = nullptr;
};

TEST_F(NitroShopTest, PurchasesKeepToTheLimitAndThePlayersGold) {
  using R = NitroShopResult;
  struct Case {
    int stock, gold;
    bool refill;  // the refill purchase, else one charge
    R result;
    int stockAfter, goldAfter;
  };
  // A refill costs one gold for each missing charge: 7 charges need 3, which leaves 2 of 5 gold.
  // It is all or nothing, so 4 charges with 2 gold buy none of the 6 missing. With a full stock
  // the answer is StockFull and no gold is taken.
  const Case cases[] = {
      {9, 5, false, R::Added, 10, 4},      {9, 5, true, R::Added, 10, 4},
      {7, 5, true, R::Added, 10, 2},       {4, 2, true, R::NotEnoughGold, 4, 2},
      {4, 1, false, R::Added, 5, 0},       {5, 0, false, R::NotEnoughGold, 5, 0},
      {10, 5, false, R::StockFull, 10, 5}, {10, 5, true, R::StockFull, 10, 5},
  };
  // Runs on across the cases because the stored total is not reset between them: the rows add 1,
  // 1, 3, 0, 1, 0, 0 and 0, ending at 6. A refused purchase must add nothing.
  int spent = 0;
  for (const Case& c : cases) {
    Given(c.stock, c.gold);
    const R result = c.refill ? shop->BuyRemainingNitro() : shop->BuyOneNitro();
    spent += c.gold - c.goldAfter;
    EXPECT_EQ(PlayerProgress::Instance().Stats().GetTotalSpent(), spent)
        << "every price counts towards the spending total";
    EXPECT_EQ(result, c.result) << c.stock << " " << c.gold << " " << c.refill;
    EXPECT_EQ(Stock(), c.stockAfter) << c.stock << " " << c.gold << " " << c.refill;
    EXPECT_EQ(Gold(), c.goldAfter) << c.stock << " " << c.gold << " " << c.refill;
  }
}

TEST_F(NitroShopTest, TheAdRewardIsOfferedOnlyWithRoomForItsTwoCharges) {
  RewardTag* tag = GameObject::Create("tag")->AddComponent<RewardTag>();
  Given(8, 0);
  // Asking for the ad adds nothing by itself. Had it done so, the stock of 8 would be full and the
  // AddNitro below could not return Added.
  EXPECT_EQ(shop->RequestAdNitro(*tag), NitroShopResult::AdRequested);
  EXPECT_EQ(shop->AddNitro(NitroShop::kAdCharges, 13), NitroShopResult::Added);
  EXPECT_EQ(Stock(), 10);
  EXPECT_EQ(shop->RequestAdNitro(*tag), NitroShopResult::StockFull);
  EXPECT_EQ(shop->AddNitro(NitroShop::kAdCharges, 13), NitroShopResult::StockFull);
  // With 9 charges only one of the two would fit, so the request is turned down with its own
  // result, distinct from the one for a full stock.
  Given(9, 0);
  EXPECT_EQ(shop->RequestAdNitro(*tag), NitroShopResult::OneChargeLeft);
}

// The labels follow the one stored stock, whoever changes it: here the race's nitro button.
TEST_F(NitroShopTest, TheLabelsFollowTheStoredStock) {
  Given(7, 10);
  EXPECT_EQ(count->GetText(), "7/10");
  EXPECT_EQ(refill->GetText(), "3 gold");
  // Goes past the shop and runs no frame, so the label must react to the stock change itself and
  // not to a purchase or an update.
  NitroStock::Instance().Change(-1);
  EXPECT_EQ(count->GetText(), "6/10");
  shop->BuyRemainingNitro();
  EXPECT_EQ(count->GetText(), "10/10");
  EXPECT_EQ(refill->GetText(), Texts::Get(GarageTexts::kNitroFullMessage));
}

TEST_F(NitroShopTest, APurchaseIsInTheStoreWhenItReturns) {
  Given(4, 6);
  // Writes out what Given changed. Without it, the pending check below could not tell those
  // changes from the ones the purchase makes.
  KeyValueStore::Instance().Save();
  shop->BuyRemainingNitro();
  EXPECT_FALSE(KeyValueStore::Instance().HasPendingChanges()) << "nothing waits for the frame end";
  // Stock and Gold read the singletons afresh, so after this they show what was stored: 4 + 6
  // charges, and 6 gold less the price of 6.
  Relaunch();
  EXPECT_EQ(Stock(), 10);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(NitroShopTest, AddingToAnEmptyGaugeRefillsIt) {
  Given(2, 0);
  // The gauge's fill is kept apart from the number of charges, so it can be empty while two
  // charges remain. Adding one must set it back to full.
  NitroStock::Instance().SetSavedFill(0.f);
  shop->AddNitro(1, 14);
  EXPECT_FLOAT_EQ(NitroStock::Instance().SavedFill(), 1.f);
}

// The panel slides in real time, so a paused game does not stop it, and the input blocker is
// gone once it is open.
TEST_F(NitroShopTest, ThePanelSlidesWhileTheGameIsPaused) {
  GameObject* panelObject = GameObject::Create("panel");
  RectTransform* panel = panelObject->AddComponent<RectTransform>();
  panelObject->SetActive(false);
  GameObject* blocker = GameObject::Create("blocker");
  shop->nitroPanel = Ref<RectTransform>(panel);
  shop->emptyPanel = Ref<GameObject>(blocker);
  Time::SetTimeScale(0.f);
  shop->OpenNitroShop();
  // The blocker is up as soon as the call returns, before any frame has run, so no input gets in
  // between opening and the slide.
  EXPECT_TRUE(blocker->IsActiveSelf());
  runtime.RunFrames(30);
  EXPECT_TRUE(panelObject->IsActiveSelf());
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 0.f);
  EXPECT_FALSE(blocker->IsActiveSelf());
  shop->CloseNitroShop();
  runtime.RunFrames(30);
  EXPECT_FALSE(panelObject->IsActiveSelf());
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, NitroShop::kClosedX);
  EXPECT_FALSE(blocker->IsActiveSelf());
  Time::SetTimeScale(1.f);
}

// The icons only show charges already in the stock: they fly while the game is paused, and
// closing the shop mid-flight clears them and keeps the charges.
TEST_F(NitroShopTest, IconsFlyFromTheCardAndLeavingClearsThem) {
  GameObject* strip = GameObject::Create("strip");
  strip->AddComponent<RectTransform>();
  // The slots must exist before one is assigned by index. Only the card used here is set; the
  // other entries stay empty references.
  shop->nitroSlots.resize(16);
  RectTransform* card = GameObject::Create("card")->AddComponent<RectTransform>();
  card->GetTransform().SetParent(&strip->GetTransform(), false);
  shop->nitroSlots[NitroShop::kMenuOneCard] = Ref<RectTransform>(card);
  GameObject* icon = GameObject::Create("icon");
  icon->AddComponent<RectTransform>();
  icon->SetActive(false);
  shop->iconTemplate = Ref<GameObject>(icon);
  Given(3, 5);
  Time::SetTimeScale(0.f);
  shop->BuyOneNitro();
  EXPECT_EQ(Stock(), 4) << "in the stock before any icon flies";
  runtime.RunFrames(2);
  // One charge bought gives one icon, created as a child of the card it starts from.
  EXPECT_EQ(card->GetTransform().ChildCount(), 1u);
  // Deactivating the shop's object stands for leaving the screen in mid-flight. The icons are
  // checked one step later.
  shop->GetGameObject().SetActive(false);
  runtime.Step();
  EXPECT_EQ(card->GetTransform().ChildCount(), 0u);
  // Counting the card's children alone would miss an icon that had been moved up to the strip.
  EXPECT_EQ(strip->GetTransform().ChildCount(), 1u) << "only the card is left";
  EXPECT_EQ(Stock(), 4);
  Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace vex

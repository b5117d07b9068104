/*
 * Drives the workshop screen through its button handlers and checks the result in four places: the
 * balance, the car's record, the stored keys and the tuning of the shown model. The usual path is
 * Given for the money, Show for the car, a button press, then the checks; the handlers act on the
 * shown car, so Show comes first. Several tests also check that no store change is pending after a
 * press, because purchases, rewards and tuning must reach the file at once. Timed effects such as
 * confetti, the reward wait and the rating measurement need the runtime to be run forward.
 */
#include "game/garage/car_work_shop_ui.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_system.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/garage/confetti_burst.hpp"
#include "game/garage/garage_reward_targets.hpp"
#include "tests/game/garage/workshop_fixture.hpp"

namespace vex::testing {
namespace {

using namespace WorkshopTexts;

class CarWorkShopUiTest : public WorkshopTest {};

// Roster 1 is a cash car of 5000, roster 4 a gold car of 310.
TEST_F(CarWorkShopUiTest, BuyingACarTakesTheBalanceOnlyWhenItCovers) {
  struct Case {
    int rosterIndex, cash, gold;
    bool bought;
    int cashAfter, goldAfter;
    bool shopOpened;
  };
  const Case cases[] = {
      {1, 5000, 0, true, 0, 0, false},  // as much cash as the price buys the car
      {1, 4999, 0, false, 4999, 0, false},
      {4, 0, 310, false, 0, 310, true},  // a gold car needs more gold than its price
      {4, 0, 311, true, 0, 1, false},
  };
  int spent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "car " << c.rosterIndex << " cash " << c.cash << " gold " << c.gold);
    // Ownership lives both in the record and under the unlocked key. Both are reset because car 1
    // is bought in the first row and must be for sale again in the second; car 4 repeats too.
    Record(c.rosterIndex).SetOwned(false);
    KeyValueStore::Instance().DeleteKey(Texts::Get(GarageTexts::kCarUnlockedKeyPrefix) +
                                        std::to_string(c.rosterIndex));
    navigation.shopOpened = 0;
    Given(c.cash, c.gold);
    Show(c.rosterIndex);
    screen->OnPurchaseVehicleButtonClicked();
    EXPECT_EQ(Record(c.rosterIndex).IsOwned(), c.bought);
    EXPECT_EQ(StoredInt(GarageTexts::kCarUnlockedKeyPrefix, c.rosterIndex), c.bought ? 1 : 0);
    EXPECT_EQ(Cash(), c.cashAfter);
    EXPECT_EQ(Gold(), c.goldAfter);
    // The spent total is not reset between rows, so it is compared with a running sum: 5000 after
    // the first row, still 5000 after the two refusals, 5310 after the gold car. Cash and gold
    // prices go into the same total.
    spent += c.bought ? Record(c.rosterIndex).GetPrice() : 0;
    EXPECT_EQ(Spent(), spent);
    EXPECT_EQ(navigation.shopOpened, c.shopOpened ? 1 : 0);
    EXPECT_EQ(BuyAnimationShown(), c.bought);
    if (c.bought) {
      EXPECT_FALSE(KeyValueStore::Instance().HasPendingChanges())
          << "a purchase is in the file when it returns";
    }
    // The animation is hidden so that the next row's check sees its own purchase, and the model is
    // destroyed because the next row shows another one.
    screen->HideBuyAnimation();
    Object::DestroyImmediate(&car->GetGameObject());
  }
}

TEST_F(CarWorkShopUiTest, ABoughtCarAndItsPriceAreBothInTheFileAtOnce) {
  Given(6000, 0);
  Show(1);
  screen->OnPurchaseVehicleButtonClicked();
  // From here on the values come from the reopened store, so a purchase that had changed nothing
  // but memory would fail. The price is 5000, which leaves 1000 of the 6000.
  ReopenCopyOfStoreFile();
  EXPECT_TRUE(Record(1).IsOwned());
  EXPECT_EQ(Cash(), 1000);
  EXPECT_EQ(Spent(), 5000);
  EXPECT_EQ(StoredInt(GarageTexts::kCarUnlockedKeyPrefix, 1), 1);
}

TEST_F(CarWorkShopUiTest, EngineLevelsCostMoreEachTimeUpToTheCap) {
  Given(100000, 0);
  Show(0);
  ASSERT_EQ(screen->MaxLevel(UpgradeRow::Engine), 6);
  const float base = car->GetTuning().EngineBase();
  int cash = Cash();
  // The price of a level is 500 times its number, so the six cost 500 + 1000 + ... + 3000 = 10500
  // and the cash ends at 89500.
  for (int level = 1; level <= 6; ++level) {
    EXPECT_FALSE(screen->IsMaxed(UpgradeRow::Engine));
    EXPECT_EQ(screen->NextPrice(UpgradeRow::Engine), 500 * level);
    screen->OnEngineUpgradeButtonClicked();
    cash -= 500 * level;
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(screen->Level(UpgradeRow::Engine), level);
    // The record holds five points per level, not the level itself: level 3 is stored as 15 and
    // the cap of six as 30. The same points are added to the model's base engine value.
    EXPECT_EQ(Record(0).GetEngineLevel(), 5 * level) << "stored as the bonus";
    EXPECT_FLOAT_EQ(car->GetTuning().EngineValue(), base + 5.f * level);
    // The maxed flag is written with the sixth level and not before.
    EXPECT_EQ(StoredInt(kEngineMaxedKey, 0), level == 6 ? 1 : 0);
  }
  EXPECT_TRUE(screen->IsMaxed(UpgradeRow::Engine));
  // One press beyond the cap must leave the balance alone, although plenty of cash is left.
  screen->OnEngineUpgradeButtonClicked();
  EXPECT_EQ(Cash(), cash) << "a maxed row sells nothing";
  EXPECT_EQ(Spent(), 100000 - cash);
  EXPECT_FALSE(screen->CanAffordAnUpgrade() && screen->IsMaxed(UpgradeRow::Brake));
}

// Each upgrade throws the first free piece of confetti; a piece hides itself once its burst
// is over and serves again.
TEST_F(CarWorkShopUiTest, UpgradesThrowConfettiFromAPoolThatRefills) {
  std::vector<GameObject*> pieces;
  for (int i = 0; i < 2; ++i) {
    GameObject* piece = GameObject::Create("Confetti");
    auto* particles = piece->AddComponent<ParticleSystem>();
    // Without looping, a burst can end: 0.2 s of emission plus a lifetime of 1 s is over after
    // about 1.2 s, so the 1.5 s run below outlasts both pieces.
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.duration = 0.2f;
    particles->main.startLifetime = 1.f;
    piece->AddComponent<ConfettiBurst>()->particles = Ref<ParticleSystem>(particles);
    // An inactive piece counts as free, so the pool must start out hidden.
    piece->SetActive(false);
    screen->confetti.emplace_back(piece);
    pieces.push_back(piece);
  }
  Given(100000, 0);
  Show(0);
  screen->OnEngineUpgradeButtonClicked();
  // The particles are counted after a step, which gives the burst a frame in which to emit.
  runtime.Step();
  EXPECT_TRUE(pieces[0]->IsActiveSelf());
  EXPECT_GT(pieces[0]->GetComponent<ParticleSystem>()->ParticleCount(), 0);
  screen->OnBrakeUpgradeButtonClicked();
  EXPECT_TRUE(pieces[1]->IsActiveSelf()) << "the first piece is still in the air";
  runtime.RunSeconds(1.5f);
  EXPECT_FALSE(pieces[0]->IsActiveSelf());
  EXPECT_FALSE(pieces[1]->IsActiveSelf());
  // Both pieces are free again, so the search returns the first one.
  screen->OnEngineUpgradeButtonClicked();
  EXPECT_TRUE(pieces[0]->IsActiveSelf());
}

TEST_F(CarWorkShopUiTest, RowLevelsPricesAndAffordability) {
  Show(0);
  CarTuning& tuning = car->GetTuning();
  struct Case {
    int engineBonus;
    float handlingBonus;
    int engineLevel, handlingLevel;
  };
  // Engine levels divide whole numbers; handling levels round halves to even.
  const Case cases[] = {{12, 12.5f, 2, 2}, {5, 17.5f, 1, 4}, {29, 2.4f, 5, 0}, {30, 30.f, 6, 6}};
  // Five points make a level. Engine: 12 / 5 gives 2 and 29 / 5 gives 5, the rest being dropped.
  // Handling: 12.5 / 5 = 2.5 rounds to 2, 17.5 / 5 = 3.5 rounds to 4, and 2.4 / 5 = 0.48 rounds to
  // 0.
  for (const Case& c : cases) {
    tuning.SetEngineLevel(c.engineBonus);
    tuning.SetGripLevel(c.handlingBonus);
    EXPECT_EQ(screen->Level(UpgradeRow::Engine), c.engineLevel) << c.engineBonus;
    EXPECT_EQ(screen->Level(UpgradeRow::Handling), c.handlingLevel) << c.handlingBonus;
  }
  tuning.SetEngineLevel(10);  // level 2: the next level costs 1500
  // Brakes and handling are put at their cap of 30 points so that the engine row alone decides
  // whether an upgrade is affordable.
  tuning.SetBrakeLevel(30);
  tuning.SetGripLevel(30.f);
  Given(1500, 0);
  EXPECT_FALSE(screen->CanAffordAnUpgrade()) << "the cash must be above the price";
  Given(1501, 0);
  EXPECT_TRUE(screen->CanAffordAnUpgrade());
  Given(1499, 0);
  // One coin short of 1500: the press must change neither the level, the cash nor the spent total.
  screen->OnEngineUpgradeButtonClicked();
  EXPECT_EQ(screen->Level(UpgradeRow::Engine), 2);
  EXPECT_EQ(Cash(), 1499);
  EXPECT_EQ(Spent(), 0);
}

TEST_F(CarWorkShopUiTest, ARewardedAdGivesALevelAtOnceAndShowsItAfterASecond) {
  auto* ads = GameObject::Create("Ads")->AddComponent<RewardedAdsManager>();
  GarageRewardTargets targets;
  targets.workshop = Ref<CarWorkShopUi>(screen);
  // The manager keeps a plain pointer to this local, so the targets must live as long as rewards
  // are being given.
  ads->targets = &targets;
  Given(0, 0);
  Show(0);
  ads->BrakeUpgrade();
  // No time has run since the reward, so the level, its record and the save do not depend on the
  // wait.
  EXPECT_EQ(screen->Level(UpgradeRow::Brake), 1);
  EXPECT_EQ(Record(0).GetBrakeLevel(), 5);
  EXPECT_FALSE(KeyValueStore::Instance().HasPendingChanges());
  EXPECT_EQ(Cash(), 0);
  EXPECT_TRUE(blocker->IsActiveSelf()) << "input waits while the level is shown";
  // Just past the one second wait, after which input must be free again.
  runtime.RunSeconds(1.1f);
  EXPECT_FALSE(blocker->IsActiveSelf());
  // Eight rewards against six levels: the last two arrive at a full row. No time passes between
  // them, so rewards must also work while an earlier wait is still running.
  for (int i = 0; i < 8; ++i) ads->HandlingUpgrade();
  EXPECT_EQ(screen->Level(UpgradeRow::Handling), 6) << "a maxed row ignores its reward";
  EXPECT_EQ(StoredInt(kHandlingMaxedKey, 0), 1);
  // Leaving the garage in the middle of the wait leaves no blocker behind.
  ads->EngineUpgrade();
  // Deactivating the screen cuts the wait short. The blocker has to be cleared on that path too,
  // and the level stays because it was given before the wait began.
  screen->GetGameObject().SetActive(false);
  EXPECT_FALSE(blocker->IsActiveSelf());
  EXPECT_EQ(screen->Level(UpgradeRow::Engine), 1);
}

TEST_F(CarWorkShopUiTest, TuningButtonsStepWithinTheirLimitsAndAreStored) {
  Show(0);
  CarTuning& tuning = car->GetTuning();
  // The presses outnumber the steps available, so the value stops at the limit: -35 at the bottom
  // and 20 at the top.
  for (int i = 0; i < 12; ++i) screen->OnDecreaseRideHeightButtonClicked();
  EXPECT_EQ(tuning.RideHeight(), -35);
  for (int i = 0; i < 20; ++i) screen->OnIncreaseRideHeightButtonClicked();
  EXPECT_EQ(tuning.RideHeight(), 20);
  EXPECT_EQ(Record(0).GetRideHeight(), 20);
  // Zero is the floor for front camber; a second press at the floor must not push it negative.
  screen->OnDecreaseFrontCamberButtonClicked();
  EXPECT_FLOAT_EQ(tuning.FrontCamber(), 0.f);
  screen->OnDecreaseFrontCamberButtonClicked();
  EXPECT_FLOAT_EQ(tuning.FrontCamber(), 0.f);
  EXPECT_FLOAT_EQ(Record(0).GetFrontCamber(), 0.f);
  // Rear camber and gear setting both stop at 10, well before the presses run out.
  for (int i = 0; i < 30; ++i) screen->OnIncreaseRearCamberButtonClicked();
  EXPECT_FLOAT_EQ(tuning.RearCamber(), 10.f);
  for (int i = 0; i < 12; ++i) screen->OnIncreaseGearRatioButtonClicked();
  EXPECT_EQ(tuning.GearSetting(), 10);
  EXPECT_EQ(Record(0).GetGearRatio(), 10);
  EXPECT_FALSE(KeyValueStore::Instance().HasPendingChanges());
}

TEST_F(CarWorkShopUiTest, TheMeasuredRatingIsShownStoredAndPublished) {
  Show(5);
  runtime.RunSeconds(0.3f);  // the measurement is scheduled after the car is shown
  const PerformanceRating& rating = screen->LastRating();
  EXPECT_GT(rating.rating, 0);
  // The shown number is the measured one times 1.2, rounded with halves to even: 52 gives 62.4 and
  // is shown as 62. That shown number is what is stored, under the plain car name.
  EXPECT_EQ(rating.shownRating, RoundHalfEven(rating.rating * 1.2));
  EXPECT_EQ(KeyValueStore::Instance().GetInt(CarName(5)), rating.shownRating);
  // The performance data is static, so it can be read without a screen object; a later measurement
  // replaces it.
  EXPECT_GT(CarWorkShopUi::CurrentCarPerformance.topSpeed, 100.f);
  EXPECT_GE(browser.lockRedraws, 1);
}

TEST_F(CarWorkShopUiTest, AGrantedCarIsOwnedAndUnlockedAtOnceAndCelebrated) {
  Show(0);
  // Car 3 is granted while car 0 is on show, so the screen must ask the browser to select it and
  // the navigation to open the garage.
  screen->GrantCar(3);
  EXPECT_TRUE(Record(3).IsOwned());
  EXPECT_EQ(StoredInt(GarageTexts::kCarUnlockedKeyPrefix, 3), 1);
  EXPECT_FALSE(KeyValueStore::Instance().HasPendingChanges());
  // This must stop the test when it fails, because front() on an empty list is undefined.
  ASSERT_FALSE(browser.selected.empty());
  EXPECT_EQ(browser.selected.front(), 3);
  EXPECT_EQ(navigation.garageOpened, 1);
  EXPECT_TRUE(blocker->IsActiveSelf());
  EXPECT_FALSE(CarWorkShopUi::OwnCar(23)) << "an index outside the roster gives nothing";
}

// The browser destroys the shown model whenever it moves to another car: the screen then has
// no car, and its scheduled measurement and its buttons do nothing.
TEST_F(CarWorkShopUiTest, AModelTakenAwayLeavesTheScreenWithoutACar) {
  Given(5000, 0);
  Show(0);
  // The model goes before the scheduled measurement is due, so that measurement fires during the
  // run below with no car to measure.
  Object::DestroyImmediate(&car->GetGameObject());
  runtime.RunSeconds(0.3f);
  // Cash 5000 would cover the first engine level at 500, so an unchanged balance is down to the
  // missing car and not to a lack of money.
  screen->OnEngineUpgradeButtonClicked();
  screen->OnIncreaseRideHeightButtonClicked();
  EXPECT_EQ(Cash(), 5000);
  EXPECT_EQ(Record(0).GetEngineLevel(), 0);
  EXPECT_EQ(screen->Tuning(), nullptr);
}

// Closing a detail panel moves it out of sight; opening it again brings it back, however often.
TEST_F(CarWorkShopUiTest, DetailPanelsComeBackWhereTheyWereAfterEveryClose) {
  GameObject* detail = GameObject::Create("EngineDetail");
  RectTransform* rect = detail->AddComponent<RectTransform>();
  rect->SetAnchoredPosition({80, 200});
  detail->SetActive(false);
  screen->engineRow.imageRect = Ref<RectTransform>(rect);
  // The same button opens and closes the panel. Several rounds are needed to catch drift: if the
  // lowered place were ever taken as the rest place, y would sink further with each round instead
  // of returning to 200.
  for (int round = 0; round < 3; ++round) {
    screen->OnEngineButtonClicked();
    EXPECT_TRUE(detail->IsActiveSelf());
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{80, 200})) << round;
    screen->OnEngineButtonClicked();
    // The closing move takes time, so the hidden position is checked after half a second.
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(rect->AnchoredPosition().y, 200.f - CarWorkShopUi::kPanelHiddenDrop);
  }
}

}  // namespace
}  // namespace vex::testing

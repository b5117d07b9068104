/*
 * Tests the daily reward screen: opening by itself, drawing its slots, paying a claim, and
 * cleaning up after the coin flight. MakeScreen wires a screen to small fakes for the panels and
 * the garage and runs the first step, so a test that needs a certain day or claim time must store
 * it before that call. GetDayBonus pays at once and leaves the animation to later frames. The
 * tests therefore check money and ownership right after the call, and the blocker, badge and shown
 * car after running the runtime.
 */
#include "game/garage/daily_reward_manager.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// Counts the requests and opens nothing, so the tests can tell whether the screen asked for the
// panel.
class Panels : public DailyRewardPanels {
 public:
  void OpenDailyRewards() override { ++opened; }
  void CloseDailyRewards() override { ++closed; }
  int opened = 0, closed = 0;
};

// Granting and showing are recorded separately, which lets a test see that the car is owned while
// shown is still -1, meaning that no car has been presented.
class Garage : public DailyRewardGarage {
 public:
  bool IsCarOwned(int rosterIndex) const override { return owned.count(rosterIndex) > 0; }
  void GrantCar(int rosterIndex) override { owned.insert(rosterIndex); }
  void ShowGrantedCar(int rosterIndex) override { shown = rosterIndex; }
  std::set<int> owned;
  int shown = -1;
};

class DailyRewardManagerTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // A fixed time keeps the due check repeatable. It has to be in place before MakeScreen runs
    // the first step.
    LocalDateTime::SetNowForTests(LocalDateTime(2026, 5, 4, 8, 0, 0));
    PlayerProgress::Instance().SetCoins(0);
    PlayerProgress::Instance().SetGold(0);
  }
  void TearDown() override {
    LocalDateTime::SetNowForTests(std::nullopt);
    DataTest::TearDown();
  }
  // Fills in the lists and references before the first step, so the screen does not begin work
  // half wired. Call it once per test, as it overwrites the fixture's pointers.
  DailyRewardManager& MakeScreen() {
    screen = GameObject::Create("daily")->AddComponent<DailyRewardManager>();
    screen->calendar.coinList = {100, 200, 300, 400, 500, 600, 700};
    screen->calendar.goldList = {1, 0, 0, 0, 0, 0, 9};
    // The slot lists run in parallel and are indexed by day, so they need one entry for each of
    // the calendar's days.
    for (int i = 0; i < DailyRewardCalendar::kDays; ++i) {
      screen->slotButtons.emplace_back(GameObject::Create("slot")->AddComponent<Button>());
      GameObject* image = GameObject::Create("image");
      screen->slotImages.emplace_back(image->AddComponent<RectTransform>());
      // The image sits on the same object as the rect transform in slotImages; the border colour
      // is looked up through that object.
      image->AddComponent<Image>();
      screen->bottomText.emplace_back(GameObject::Create("status")->AddComponent<Text>());
      screen->dayImage.emplace_back(GameObject::Create("badge")->AddComponent<Image>());
      screen->backStripImage.emplace_back(GameObject::Create("strip"));
    }
    GameObject* coin = GameObject::Create("coin");
    coin->AddComponent<RectTransform>();
    // One inactive coin serves as the template for both currencies.
    coin->SetActive(false);
    screen->cashCoinTemplate = Ref<GameObject>(coin);
    screen->goldCoinTemplate = Ref<GameObject>(coin);
    blocker = GameObject::Create("blocker");
    blocker->SetActive(false);
    badge = GameObject::Create("badge");
    badge->SetActive(false);
    screen->emptyPanel = Ref<GameObject>(blocker);
    screen->dailyBonusNotification = Ref<GameObject>(badge);
    screen->panels = &panels;
    screen->garage = &garage;
    // Counts claims that went through; a refused press must not raise the count.
    screen->RewardClaimed.Add([this](int, int, int, bool) { ++claims; });
    runtime.Step();
    return *screen;
  }
  bool SlotTakesPress(int slot) const { return screen->slotButtons[slot]->Interactable(); }
  static int Coins() { return PlayerProgress::Instance().GetCoins(); }

  // Declared first, so the runtime exists before SetUp creates game objects in it.
  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  DailyRewardManager* screen = nullptr;
  GameObject* blocker = nullptr;
  GameObject* badge = nullptr;
  Panels panels;
  Garage garage;
  int claims = 0;
};

TEST_F(DailyRewardManagerTest, ADueRewardOpensThePanelAndTheClaimPaysBeforeTheFlight) {
  DailyRewardManager& daily = MakeScreen();
  EXPECT_TRUE(badge->IsActiveSelf());
  EXPECT_TRUE(SlotTakesPress(0));
  EXPECT_FALSE(SlotTakesPress(1));
  runtime.RunFrames(30);
  EXPECT_EQ(panels.opened, 1) << "the panel opens by itself half a second in";

  daily.GetDayBonus();
  EXPECT_EQ(Coins(), 100) << "paid when claimed, not when the coins land";
  EXPECT_EQ(PlayerProgress::Instance().GetGold(), 1);
  EXPECT_TRUE(blocker->IsActiveSelf());
  EXPECT_FALSE(SlotTakesPress(0));
  // The first press has stored its claim time, so the second is refused even though the flight is
  // still running.
  daily.GetDayBonus();
  EXPECT_EQ(claims, 1) << "a second press is not due";
  EXPECT_EQ(Coins(), 100);

  // Long enough for the flight to end, after which the screen frees input, drops the badge and
  // closes the panel.
  runtime.RunFrames(200);
  EXPECT_FALSE(blocker->IsActiveSelf());
  EXPECT_FALSE(badge->IsActiveSelf());
  EXPECT_GE(panels.closed, 1);
}

// Leaving the menu during the flight must neither lose the reward nor leave input blocked.
TEST_F(DailyRewardManagerTest, LeavingDuringTheFlightKeepsTheRewardAndUnblocksInput) {
  DailyRewardManager& daily = MakeScreen();
  daily.GetDayBonus();
  runtime.RunFrames(45);  // past the 0.75 s wait: coins are up
  // Deactivating the object ends the flight early, so the blocker must be released on this path as
  // well. The coins and the next day's index were settled when the claim was made.
  daily.GetGameObject().SetActive(false);
  runtime.Step();
  EXPECT_FALSE(blocker->IsActiveSelf());
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(daily.calendar.DayIndex(), 1);
}

TEST_F(DailyRewardManagerTest, NothingIsOfferedBeforeTheDayHasPassed) {
  // The last claim is put one hour back, far short of a day, in the text form the calendar reads.
  KeyValueStore::Instance().SetString(Texts::Get(GarageTexts::kDailyLastClaimKey),
                                      LocalDateTime::Now().AddSeconds(-3600).ToInvariantString());
  MakeScreen();
  runtime.RunFrames(30);
  EXPECT_FALSE(badge->IsActiveSelf());
  EXPECT_EQ(panels.opened, 0);
  EXPECT_FALSE(SlotTakesPress(0)) << "the current slot takes no press while nothing is due";
}

TEST_F(DailyRewardManagerTest, TheSeventhDayCarIsOwnedAtOnceAndShownAfterThePanelCloses) {
  // Day indexes start at 0, so 6 is the seventh day. The garage owns nothing yet, which makes the
  // reward the car and not the 700 coins.
  KeyValueStore::Instance().SetInt(Texts::Get(GarageTexts::kDailyDayIndexKey), 6);
  DailyRewardManager& daily = MakeScreen();
  daily.GetDayBonus();
  EXPECT_TRUE(garage.IsCarOwned(DailyRewardCalendar::kCarRosterIndex));
  EXPECT_EQ(Coins(), 0);
  // Already owned but not yet shown: the presentation waits for frames to run.
  EXPECT_EQ(garage.shown, -1);
  runtime.RunFrames(30);
  EXPECT_EQ(garage.shown, DailyRewardCalendar::kCarRosterIndex);
  EXPECT_FALSE(blocker->IsActiveSelf());
}

TEST_F(DailyRewardManagerTest, SlotsAreDrawnClaimedCurrentAndLocked) {
  // With index 2 current, slots 0 and 1 are claimed and slots 3 to 6 are locked.
  KeyValueStore::Instance().SetInt(Texts::Get(GarageTexts::kDailyDayIndexKey), 2);
  DailyRewardManager& daily = MakeScreen();
  const auto status = [&](int slot) { return daily.bottomText[slot]->GetText(); };
  const auto badgeColour = [&](int slot) { return daily.dayImage[slot]->GetColor(); };
  EXPECT_EQ(status(1), Texts::Get(GarageTexts::kDailyClaimedText));
  EXPECT_EQ(daily.bottomText[1]->GetColor(), daily.colorGray);
  EXPECT_EQ(badgeColour(1), daily.dayImageColor);
  EXPECT_EQ(badgeColour(2), DailyRewardManager::kCurrentDayBadge);
  EXPECT_EQ(daily.slotImages[2]->GetGameObject().GetComponent<Image>()->GetColor(),
            daily.borderCurrentColor);
  EXPECT_EQ(status(3), Texts::Get(GarageTexts::kDailyLockedText));
  EXPECT_EQ(badgeColour(6), daily.dayImageColorLock);
  // The strips are created active, so the screen itself has hidden this one; it comes back after a
  // delay, while a locked day's strip stays hidden.
  EXPECT_FALSE(daily.backStripImage[2]->IsActiveSelf());
  runtime.RunSeconds(1.6f);
  EXPECT_TRUE(daily.backStripImage[2]->IsActiveSelf()) << "the current day's strip comes later";
  EXPECT_FALSE(daily.backStripImage[3]->IsActiveSelf());
}

}  // namespace
}  // namespace vex

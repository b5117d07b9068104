/*
 * Separates the two halves of a cash reward: the money, which PlayCashReward credits before it
 * returns, and the coins, which fly over the following frames. Each test calls Make with a menu or
 * race scene, and the result shows in the stored balance, the run's money, the label and the
 * number of coins under the button.
 */
#include "game/garage/rewarded_coin_animation.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// Stands in for the race's own total. It starts at 40 so that a reward of 60 gives 100, a sum that
// neither the reward nor the start could be mistaken for, and it returns the new total as the
// interface asks.
class RunMoney : public RunMoneyTotal {
 public:
  int AddRunMoney(int amount) override { return total += amount; }
  int total = 40;
};

class RewardedCoinAnimationTest : public testing::DataTest {
 protected:
  static constexpr int kMenu = 1;
  static constexpr int kRace = 2;

  void SetUp() override {
    DataTest::SetUp();
    SceneManager::Register(kMenu, Texts::Get(DataTexts::kMenuScene), [](Scene&) {});
    SceneManager::Register(kRace, "Race", [](Scene&) {});
  }
  // The scene is loaded before the component exists, so the component starts in the chosen one.
  // All references are set before the step that runs its first frame.
  RewardedCoinAnimation& Make(int scene) {
    SceneManager::LoadSceneNow(scene);
    animation = GameObject::Create("coins")->AddComponent<RewardedCoinAnimation>();
    button = GameObject::Create("button")->AddComponent<RectTransform>();
    GameObject* coin = GameObject::Create("coin");
    coin->AddComponent<RectTransform>();
    coin->SetActive(false);
    label = GameObject::Create("label")->AddComponent<Text>();
    animation->buttonList = {Ref<RectTransform>(button)};
    animation->coinTemplate = Ref<GameObject>(coin);
    animation->endPosition =
        Ref<RectTransform>(GameObject::Create("end")->AddComponent<RectTransform>());
    animation->coinText = {Ref<Text>(label)};
    animation->runMoney = &runMoney;
    runtime.Step();
    return *animation;
  }
  // Flying coins are created as children of the button, so its child count is the number in the
  // air. The template is a separate object and is not counted.
  int FlyingCoins() const { return static_cast<int>(button->GetTransform().ChildCount()); }
  static int Coins() { return PlayerProgress::Instance().GetCoins(); }

  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  RewardedCoinAnimation* animation = nullptr;
  RectTransform* button = nullptr;
  Text* label = nullptr;
  RunMoney runMoney;
};

// The reward comes from a remote value: a negative one takes nothing, a huge one pays the cap,
// and the balance never wraps past the largest integer.
TEST_F(RewardedCoinAnimationTest, TheRewardIsClampedAndTheBalanceSaturates) {
  RewardedCoinAnimation& coins = Make(kMenu);
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int balance, reward, paid, balanceAfter;
  };
  // The last row has room for only 10 more coins: the balance stops at the largest integer, yet
  // the call still reports the full 1000 as paid.
  const Case cases[] = {
      {100, 250, 250, 350},
      {100, 0, 0, 100},
      {100, -500, 0, 100},
      {100, kMax, RewardedCoinAnimation::kMaxReward, 100 + RewardedCoinAnimation::kMaxReward},
      {kMax - 10, 1000, 1000, kMax},
  };
  for (const Case& c : cases) {
    PlayerProgress::Instance().SetCoins(c.balance);
    EXPECT_EQ(coins.PlayCashReward(c.reward), c.paid) << c.reward;
    EXPECT_EQ(Coins(), c.balanceAfter) << "credited at once, before any coin flies";
  }
  // Two rows ask for an amount that is not paid as given, -500 and the largest integer. The lower
  // bound leaves room for further lines.
  EXPECT_GE(WarningsContaining("cash reward"), 2);
}

// In the race the reward also raises the run's money, and the flight is only a picture: it runs
// while the game is paused, and leaving the screen during it clears the coins and keeps the cash.
TEST_F(RewardedCoinAnimationTest, InTheRaceTheRunsMoneyGrowsAndTheFlightIsOnlyAPicture) {
  RewardedCoinAnimation& coins = Make(kRace);
  PlayerProgress::Instance().SetCoins(0);
  Time::SetTimeScale(0.f);
  coins.PlayCashReward(60);
  EXPECT_EQ(runMoney.total, 100);
  // Read before any frame runs, so the label must be set within the call, from the run's total and
  // not from the reward or the balance.
  EXPECT_EQ(label->GetText(), "100" + Texts::Get(GarageTexts::kCashSuffix));
  runtime.RunFrames(10);
  EXPECT_GT(FlyingCoins(), 0) << "coins pop up with the game paused";
  runtime.RunFrames(100);
  EXPECT_EQ(FlyingCoins(), 0);

  // Starts a second flight so that there are coins to clear; the ASSERT keeps the later zero from
  // passing merely because none had appeared.
  coins.PlayCashReward(5);
  runtime.RunFrames(10);
  ASSERT_GT(FlyingCoins(), 0);
  coins.GetGameObject().SetActive(false);
  runtime.Step();
  EXPECT_EQ(FlyingCoins(), 0);
  // Both rewards stay credited, 60 + 5, although the second flight was cut off.
  EXPECT_EQ(Coins(), 65);
  Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace vex

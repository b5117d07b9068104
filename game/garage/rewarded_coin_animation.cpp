/*
 * Credits the cash of a rewarded ad and plays the coins that picture it. PlayCashReward clamps the
 * amount, raises the stored coins, updates the counter of the current scene, saves, and only then
 * starts FlyCoins. OnClick has to come before the reward for the coins to rise from the right
 * button, since the flight starts at the last one reported.
 */
#include "game/garage/rewarded_coin_animation.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/wallet.hpp"
#include "game/menus/menu_view.hpp"

namespace vex {
void RewardedCoinAnimation::Awake() {
  current = this;
}

void RewardedCoinAnimation::OnDestroy() {
  // Another instance may have taken the slot since, and it must stay registered.
  if (current == this) current = nullptr;
}

void RewardedCoinAnimation::Start() {
  // Clamped to the same bounds as the payment, so the label does not promise more than
  // PlayCashReward pays.
  const int reward = std::clamp(AdSettings::Current().RewardCash, 0, kMaxReward);
  for (const Ref<Text>& label : coinText) {
    if (Text* text = label.Get()) {
      text->SetText(std::to_string(reward) + Texts::Get(GarageTexts::kCashSuffix));
    }
  }
}

void RewardedCoinAnimation::OnDisable() {
  flight_.Clear();
}

bool RewardedCoinAnimation::InMenuScene() const {
  return SceneManager::GetActiveScene().GetName() == Texts::Get(DataTexts::kMenuScene);
}

void RewardedCoinAnimation::OnClick(int index) {
  // An index outside the list is ignored and the previous button stays the origin.
  if (index >= 0 && index < static_cast<int>(buttonList.size())) lastPressed_ = index;
}

int RewardedCoinAnimation::PlayCashReward(int amount) {
  const int paid = std::clamp(amount, 0, kMaxReward);
  if (paid != amount) {
    Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(GarageTexts::kCashRewardClamped)),
                                   amount, kMaxReward, paid));
  }
  PlayerProgress& progress = PlayerProgress::Instance();
  // The sum saturates, so a very large balance stops at the limit instead of wrapping to a
  // negative one.
  progress.SetCoins(SaturatingAdd(progress.GetCoins(), paid));
  if (InMenuScene()) {
    if (menuView) menuView->ShowCash(progress.GetCoins(), true, true, 1.f);
  } else if (runMoney) {
    // In a race the reward raises both the stored coins and the run's own total; the first label
    // then shows the run's total, not the balance.
    const int total = runMoney->AddRunMoney(paid);
    if (!coinText.empty()) {
      if (Text* text = coinText.front().Get()) {
        text->SetText(std::to_string(total) + Texts::Get(GarageTexts::kCashSuffix));
      }
    }
  }
  AdAndAnalyticsManager::EarnVirtualCurrency(Texts::Get(GarageTexts::kCashCurrency), paid,
                                             Texts::Get(GarageTexts::kRewardedCashItemType),
                                             Texts::Get(DataTexts::kMenuScene));
  // Saved before the flight starts, so the cash does not depend on the animation reaching its end.
  KeyValueStore::Instance().Save();
  if (GetGameObject().IsActiveInHierarchy()) StartRoutine(FlyCoins());
  return paid;
}

Routine RewardedCoinAnimation::FlyCoins() {
  flight_.Clear();
  GameObject* original = coinTemplate.Get();
  // The first button is the origin until one reports a press. With an empty list there is no
  // origin and no flight.
  RectTransform* origin =
      lastPressed_ < static_cast<int>(buttonList.size()) ? buttonList[lastPressed_].Get() : nullptr;
  if (!original || !origin) co_return;
  // Coins scatter over a smaller range outside the menu scene.
  const int spread = InMenuScene() ? 100 : 10;
  for (int i = 0; i < CoinFlight::kCoins; ++i) {
    flight_.Pop(*original, origin->GetTransform(), spread, true);
    co_await WaitRealSeconds{CoinFlight::kGapSeconds};
  }
  co_await WaitRealSeconds{CoinFlight::kPopSeconds};
  RectTransform* target = endPosition.Get();
  for (const Ref<GameObject>& ref : flight_.Coins()) {
    GameObject* coin = ref.Get();
    // A coin destroyed during the waits is skipped.
    if (!coin) continue;
    Transform& t = coin->GetTransform();
    // Under the root a coin no longer depends on the button's own branch of the scene. The move
    // below uses world positions, so the coin and the counter need not share a parent.
    t.SetParent(&t.Root(), true);
    if (target) {
      Tweens::Move(t, target->GetTransform().GetPosition(), CoinFlight::kPopSeconds).SetRealtime();
    }
    co_await WaitRealSeconds{CoinFlight::kGapSeconds};
  }
  co_await WaitRealSeconds{CoinFlight::kGapSeconds};
  flight_.Clear();
}

void RewardedCoinAnimation::RegisterHandlers() {
  HandlerRegistry::Register<RewardedCoinAnimation>("RewardedCoinAnimation", "OnClick",
                                                   &RewardedCoinAnimation::OnClick);
}

}  // namespace vex
